// How the bosses move. A clip names the parts it moves (docs/bosses.md), and leaves out those a figure lacks.
// None of these has events; the rigs add them.
#pragma once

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

// The General's, on the timing of BossGeneral.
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
