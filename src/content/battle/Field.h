// The measures and drawing orders that everything on the battle field agrees on.
#pragma once

namespace content::field {

// World x. The view shows -18 to 18 as a stage begins. The skill spots lie at 5 and at 40 and 18 before each
// wreck, and must ascend: so the first wreck stands beyond 23, and the gap is above 40.
inline constexpr float kFirstWreckX = 26;
inline constexpr float kWreckGap = 45;
inline constexpr int kZoneCount = 4;
inline constexpr float kBossX = kFirstWreckX + kZoneCount * kWreckGap;
// The team marches on after its last victory, until the curtain has closed.
inline constexpr float kCameraReach = kBossX + 80;

// Above the bottom of the battle band. The road is 4 high, and the lanes run from 1.2 to 3.1.
inline constexpr float kWreckY = 3.8f;

// Orders in the ground's sorting layer. What sinks is drawn before the road, which then hides it.
inline constexpr int kTownOrder = 0;
inline constexpr int kWreckOrder = 10;
inline constexpr int kRoadOrder = 80;
inline constexpr int kDebrisOrder = 90;

// Orders in the effects' layer. The supply box is in front of the fight's effects, for it is there to be
// touched, and a wreck's gauge, with a boss's frame, in front of both, for it is there to be read.
inline constexpr int kSupplyBoxOrder = 50;
inline constexpr int kGaugeOrder = 60;

// Orders in the foreground's.
inline constexpr int kVergeOrder = 0;
inline constexpr int kWeatherOrder = 10;
inline constexpr int kCurtainOrder = 100;

}  // namespace content::field
