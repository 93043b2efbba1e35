// The family that every effect is made from. A `size` is roughly how wide the whole thing gets, in world
// units: a beast is 4 to 9 and a building 10. The shapes are in assets/art/effects/; those named Fx_ are
// white and take the tint.
#pragma once

#include "content/effects/Look.h"

namespace content::fx {

inline constexpr Color kSnow = Color::Hex(0xffffff), kCream = Color::Hex(0xfff4d6),
                       kYellow = Color::Hex(0xffe04d), kGold = Color::Hex(0xffc233),
                       kOrange = Color::Hex(0xff9436), kRed = Color::Hex(0xff5560),
                       kPink = Color::Hex(0xff8ad0), kViolet = Color::Hex(0xb478ff),
                       kBlue = Color::Hex(0x55aaff), kIce = Color::Hex(0x9beaff),
                       kTeal = Color::Hex(0x4fe8cf), kGreen = Color::Hex(0x78e566),
                       kLime = Color::Hex(0xcdf55a), kSand = Color::Hex(0xf0dfc8),
                       kStone = Color::Hex(0xb9b3cc), kClay = Color::Hex(0xe08a66),
                       kSoot = Color::Hex(0x7d7096);

// One colour, or two between which each particle draws its own.
using Tint = engine::Between<Color>;
using Span = engine::Between<float>;

// Single shapes

// Springs up, holds and shrinks away.
Look Pop(const char* sprite, Tint tint, float size, float seconds, Span rotation = 0);
// The comic-book star of a blow.
Look Pow(Color color, float size);
Look Flash(Color color, float size, float seconds = 0.25f);
Look Ring(Color color, float size, float seconds = 0.35f);
// A ring that runs along the ground.
Look Shockwave(Color color, float size);
Look Rays(Color color, float size, float seconds = 0.8f);
// A column of light standing on the origin.
Look Pillar(Color color, float width, float seconds = 0.8f);
// Strikes the origin from above.
Look Lightning(Color color, float height);
Look Cut(Color color, float size, Span rotation);

// Handfuls

// Flung out on all sides, pointing the way they fly.
Look Burst(const char* sprite, Tint tint, int count, float size, float pieceSize);
// Tossed up, to tumble down again.
Look Debris(const char* sprite, Tint tint, int count, float size, float pieceSize);
Look Sparks(Tint tint, int count, float size);
Look Stars(Tint tint, int count, float size);
Look Sparkles(Tint tint, float size, int count = 8);
Look Smoke(Tint tint, float size, int count = 6);
// Rolls out to both sides along the ground.
Look Dust(float size, int count = 6, Tint tint = {kSand, kSnow});
Look Confetti(float size, int count = 24);

// Streams, which run for `seconds` or are Looped()

// Drift up from a strip `width` wide.
Look Rising(const char* sprite, Tint tint, float width, float rate, float pieceSize, float seconds = 0.6f);
// Fall onto a strip `width` wide from above the battle's view, and take kRainFall to get there.
inline constexpr float kRainFall = 0.35f;
Look Rain(const char* sprite, Tint tint, float width, float rate, float pieceSize, float seconds,
          Span spin = 0);
// Dropped along the way of a moving object. It loops.
Look Trail(const char* sprite, Tint tint, float pieceSize, float perUnit = 1, float lifetime = 0.35f);

// Whole effects

Look Hit(Color color, float size);
Look Explosion(float size);
// An explosion in any colour.
Look Blast(Color color, float size);
Look Shock(Color color, float size);
// These three stand on the origin.
Look Healing(Color color, float size);
Look PowerUp(const char* sprite, Color color, float size);
Look Collapse(float size);
// The shell's burst, without its climb.
Look Firework(Color color, float size);
Look Celebration(Color color, float size);

}  // namespace content::fx
