// The screens that an account level opens. Their locks and the level-up window both go by these.
#pragma once

struct Feature {
  // The string id of its name.
  int word;
  int level;
};

inline constexpr Feature kRewardsTab{40000104, 2};
inline constexpr Feature kCreateTab{50300000, 2};
inline constexpr Feature kBattleTab{50400000, 3};
inline constexpr Feature kShopTab{40000105, 3};
inline constexpr Feature kEquipTab{40000102, 20};
inline constexpr Feature kInventTab{50500000, 35};
