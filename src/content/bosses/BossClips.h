// How the bosses move. A clip names the parts it moves (docs/bosses.md), and leaves out those a figure lacks.
// None of these has events; the rigs add them.
#pragma once

#include "battle/actors/boss/BossGeneral.h"
#include "engine/animation/Controller.h"

namespace content::boss_clips {

// What never stops, beneath everything else.
engine::Clip Breathing();
engine::Clip Hovering();
engine::Clip Rumbling();
engine::Clip Dancing();
// Wings, flames, wheels and blinking.
engine::Clip Fidgets();

engine::Clip Flinch();
engine::Clip Sinking();
engine::Clip Sunk();
// The last boss stays on the road.
engine::Clip LastGasp();

// Both swings land their first and their second blow at these shares of their length.
inline constexpr float kFirstBlow = 0.36f, kSecondBlow = 0.74f;
engine::Clip MaceSwing(float length);
engine::Clip LeapingSwing(float length);

// The three pairs of guns fire at these seconds, and then the launchers.
inline constexpr float kVolleys[] = {0.45f, 0.85f, 1.25f};
inline constexpr float kSalvo = BossGeneral::kSalvo;
engine::Clip Broadside();
engine::Clip TowerVolley();

// An attack that lasts until the boss ends it.
struct Held {
  engine::Clip start, loop, end;
};
// `hand` is 'A' or 'B'.
Held Sawing(char hand);
Held RocketRain();
Held BassDrop();

// A skill winds up until `from`, hits until `to`, and is over at `end`.
struct Timing {
  float from, to, end;
};
engine::Clip EyeBeam(Timing timing);
engine::Clip Reaping(Timing timing);
engine::Clip Conjuring(Timing timing);
engine::Clip FireBreath(Timing timing);
engine::Clip Rampage(Timing timing);

}  // namespace content::boss_clips
