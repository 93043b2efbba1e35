// The blocks of the ids of what stands on a stage. An id is its kind's base, plus its theme (a thousand for
// every 200 stages), plus its region (a hundred), plus its number; IDFinder works them out for a stage.
#pragma once

namespace content_id {

inline constexpr int kWreck = 2100000;
inline constexpr int kBollard = 2200000;
inline constexpr int kTroop = 2300000;
inline constexpr int kProb = 2400000;
inline constexpr int kMap = 3000000;
inline constexpr int kBossMap = 3100000;
inline constexpr int kBoss = 4100000;
// A kind's ids lie below its base plus this.
inline constexpr int kKindBlock = 100000;

}  // namespace content_id
