/*
 * Builds each effect as a Look value and plays nothing itself; a caller hands the result to
 * Attach, Pooled or OneOff. The simple presets fill in one Emitter, which turns into a Look on
 * return, while the larger ones join presets with +, where the left side is drawn behind the
 * right. Many speeds and spreads are multiples of `size` while lifetimes are plain seconds, which
 * keeps the pace as an effect grows. Some presets change Emitters[0] of another's result, so Ring
 * and Burst must go on returning their emitter there.
 */
#include "content/effects/Presets.h"

namespace content::fx {

using engine::Emitter;

namespace {

constexpr Span kAnyAngle{0, 360};

// Goes 60% of the way to white: a channel at 0.5 ends at 0.8, and white stays white. The whole
// effects use it to get a second tone out of their one colour.
Color Paler(Color color) { return engine::Lerp(color, kSnow, 0.6f); }

}  // namespace

// Overshoots to 1.1 times its size, settles, then shrinks to a tenth. The shrinking is what ends
// it, so there is no fade; a curve that stayed at 1 would make the piece vanish at full size.
Look Pop(const char* sprite, Tint tint, float size, float seconds, Span rotation) {
  return Emitter{.sprite = sprite,
                 .burst = 1,
                 .lifetime = seconds,
                 .size = size,
                 .sizeOverLife = {0.45f, 1.1f, 1, 0.95f, 0.75f, 0.1f},
                 .rotation = rotation,
                 .color = tint,
                 .fadeOut = 0};
}

Look Pow(Color color, float size) {
  return Pop("Fx_Pow", color, size, 0.24f, kAnyAngle) +
         Pop("Fx_PowCore", kSnow, size * 0.45f, 0.2f, kAnyAngle);
}

Look Flash(Color color, float size, float seconds) {
  return Emitter{.sprite = "Fx_Glow",
                 .burst = 1,
                 .lifetime = seconds,
                 .size = size,
                 .sizeOverLife = {0.7f, 1, 1},
                 .color = color,
                 .fadeOut = 0.7f};
}

Look Ring(Color color, float size, float seconds) {
  return Emitter{.sprite = "Fx_Ring",
                 .burst = 1,
                 .lifetime = seconds,
                 .size = size,
                 .sizeOverLife = {0.2f, 0.65f, 0.88f, 1},
                 .color = color,
                 .fadeOut = 0.55f};
}

Look Shockwave(Color color, float size) {
  Look ring = Ring(color, size, 0.45f);
  // Flattens the circle so that it seems to lie on the ground. This is the one emitter that Ring
  // makes.
  ring.Emitters[0].aspect = 0.28f;
  return ring;
}

Look Rays(Color color, float size, float seconds) {
  return Emitter{.sprite = "Fx_Rays",
                 .burst = 1,
                 .lifetime = seconds,
                 .size = size,
                 .sizeOverLife = {0.3f, 1, 1, 1, 1},
                 .spin = 70,
                 .color = color.WithAlpha(0.7f),
                 .fadeOut = 0.5f};
}

Look Pillar(Color color, float width, float seconds) {
  return Emitter{.sprite = "Fx_Pillar",
                 .burst = 1,
                 .lifetime = seconds,
                 .size = width,
                 .sizeOverLife = {0.5f, 1, 1, 1, 1},
                 .color = color.WithAlpha(0.7f),
                 .fadeOut = 0.6f};
}

Look Lightning(Color color, float height) {
  // The emitter's size is a width, so the wanted height is converted: 11 high gives 3 wide. A
  // sprite of other proportions needs another ratio here.
  constexpr float kWidthToHeight = 30.f / 110;
  return Emitter{.sprite = "Fx_Lightning",
                 .burst = 1,
                 .lifetime = 0.26f,
                 .size = height * kWidthToHeight,
                 .rotation = {-7, 7},
                 .colorOverLife = {kSnow, color, color, color},
                 .fadeOut = 0.2f};
}

// The spin turns the slash by about 45 degrees over its life (160 a second for 0.28 seconds),
// starting from the angle drawn from `rotation`. A longer lifetime widens that sweep too.
Look Cut(Color color, float size, Span rotation) {
  return Emitter{.sprite = "Fx_Slash",
                 .burst = 1,
                 .lifetime = 0.28f,
                 .size = size * 0.63f,
                 .sizeOverLife = {0.6f, 1, 1.05f, 1.1f},
                 .rotation = rotation,
                 .spin = -160,
                 .color = color};
}

// Start radius and speed grow with `size`, while the pieces have a size of their own. At size 5
// they start 0.6 from the middle at 8 to 14 units a second, and the drag then brakes them.
Look Burst(const char* sprite, Tint tint, int count, float size, float pieceSize) {
  return Emitter{.sprite = sprite,
                 .burst = count,
                 .radius = size * 0.12f,
                 .lifetime = {0.35f, 0.55f},
                 .fansOut = true,
                 .speed = {size * 1.6f, size * 2.8f},
                 .drag = 5,
                 .size = {pieceSize * 0.75f, pieceSize * 1.1f},
                 .sizeOverLife = {0.8f, 1, 0.85f, 0},
                 .alignsToVelocity = true,
                 .color = tint,
                 .fadeOut = 0};
}

// Speed and gravity both scale with `size`, so the time in the air does not depend on it. A piece
// thrown straight up peaks after 1.2 / 5.5 to 2.3 / 5.5 seconds, about 0.22 to 0.42, which is
// before the shortest lifetime of 0.55. Each piece is thus seen falling; scaling just one of the
// two would break that.
Look Debris(const char* sprite, Tint tint, int count, float size, float pieceSize) {
  return Emitter{.sprite = sprite,
                 .burst = count,
                 .radius = size * 0.1f,
                 .lifetime = {0.55f, 0.8f},
                 .direction = {35, 145},
                 .fansOut = true,
                 .speed = {size * 1.2f, size * 2.3f},
                 .gravity = size * 5.5f,
                 .size = {pieceSize * 0.7f, pieceSize * 1.15f},
                 .sizeOverLife = {0.8f, 1, 1, 1, 1, 0},
                 .rotation = kAnyAngle,
                 .spin = {-400, 400},
                 .color = tint,
                 .fadeOut = 0};
}

Look Sparks(Tint tint, int count, float size) {
  Look sparks = Burst("Fx_Streak", tint, count, size * 1.15f, 0.7f + size * 0.16f);
  sparks.Emitters[0].lifetime = {0.22f, 0.36f};
  return sparks;
}

Look Stars(Tint tint, int count, float size) {
  Look stars = Burst("Fx_Star", tint, count, size, 0.9f + size * 0.09f);
  stars.Emitters[0].lifetime = {0.5f, 0.75f};
  stars.Emitters[0].spin = {-300, 300};
  return stars;
}

// A short trickle, not a burst: 8 sparkles over 0.35 seconds is a rate of about 23 a second. The
// count comes last here but before the size in Sparks and Stars, and numbers convert silently, so
// swapped arguments still compile.
Look Sparkles(Tint tint, float size, int count) {
  constexpr float kSpell = 0.35f;
  return Emitter{.sprite = "Fx_Twinkle",
                 .duration = kSpell,
                 .rate = count / kSpell,
                 .radius = {size * 0.15f, size * 0.5f},
                 .lifetime = {0.35f, 0.55f},
                 .speed = size * 0.1f,
                 .size = {0.6f + size * 0.06f, 1 + size * 0.12f},
                 .sizeOverLife = {0, 1, 0.6f, 0},
                 .color = tint,
                 .fadeOut = 0};
}

// Gravity is negative, so the puffs drift upwards once the drag has slowed their first push.
Look Smoke(Tint tint, float size, int count) {
  return Emitter{.sprite = "Fx_Puff",
                 .burst = count,
                 .radius = size * 0.14f,
                 .lifetime = {0.5f, 0.8f},
                 .fansOut = true,
                 .speed = {size * 0.5f, size * 1.1f},
                 .gravity = -size * 1.1f,
                 .drag = 4,
                 .size = {size * 0.32f, size * 0.5f},
                 .sizeOverLife = {0.5f, 1, 0.95f, 0.7f, 0},
                 .rotation = {-30, 30},
                 .spin = {-40, 40},
                 .color = tint,
                 .fadeOut = 0};
}

// Each side gets half the count, rounded up: 6 puffs make 3 and 3, but 5 also make 3 and 3.
Look Dust(float size, int count, Tint tint) {
  Emitter right{.sprite = "Fx_Puff",
                .burst = (count + 1) / 2,
                .radius = {0, size * 0.15f},
                .lifetime = {0.4f, 0.7f},
                .direction = {0, 28},
                .speed = {size * 0.5f, size * 1.7f},
                .drag = 4,
                .size = {size * 0.2f, size * 0.34f},
                .sizeOverLife = {0.5f, 1, 0.9f, 0.6f, 0},
                .rotation = {-30, 30},
                .color = tint,
                .fadeOut = 0};
  Emitter left = right;
  // The mirror image of 0 to 28 degrees, so the two ranges must change together.
  left.direction = {152, 180};
  return Look(left) + right;
}

// A tint blends between its two colours, so two emitters are used to keep pink to yellow apart
// from blue to green. Each gets half the count, rounded down: 25 gives 24 pieces.
Look Confetti(float size, int count) {
  Look confetti;
  for (Tint tint : {Tint{kPink, kYellow}, Tint{kBlue, kGreen}}) {
    confetti = confetti + Emitter{.sprite = "Fx_Confetti",
                                  .burst = count / 2,
                                  .lifetime = {0.9f, 1.4f},
                                  .direction = {20, 160},
                                  .fansOut = true,
                                  .speed = {size * 1.2f, size * 3},
                                  .gravity = size * 1.6f,
                                  .drag = 3.5f,
                                  .sway = size * 0.03f,
                                  .swayRate = 1.5f,
                                  .size = 0.45f + size * 0.04f,
                                  .rotation = kAnyAngle,
                                  .spin = {-500, 500},
                                  .color = tint};
  }
  return confetti;
}

// The box is 0.4 of the width high and raised by half of that, so its lower edge is at the origin
// when it is centred on the offset. Climbing speed does not follow the width: a piece rises
// between 2.2 and 5.6 units in its life. `rate` is per second, so 12 over 0.6 seconds gives about
// 7 pieces.
Look Rising(const char* sprite, Tint tint, float width, float rate, float pieceSize, float seconds) {
  return Emitter{.sprite = sprite,
                 .duration = seconds,
                 .rate = rate,
                 .offset = {0, width * 0.2f},
                 .area = {width, width * 0.4f},
                 .lifetime = {0.55f, 0.8f},
                 .direction = 90,
                 .speed = {4, 7},
                 .size = {pieceSize * 0.75f, pieceSize * 1.15f},
                 .sizeOverLife = {0.2f, 1, 1, 0.9f, 0},
                 .color = tint,
                 .fadeOut = 0};
}

// Pieces start up in the sky and fly along the reverse of that offset, so they come down around
// the origin. The way is about 19.9 units, which in 0.35 seconds needs a speed of about 57. The
// lifetime equals the fall, so a piece is gone on landing; drag or gravity added here would make
// it miss its mark.
Look Rain(const char* sprite, Tint tint, float width, float rate, float pieceSize, float seconds, Span spin) {
  constexpr Vec2 kSky{-6, 19};
  return Emitter{.sprite = sprite,
                 .duration = seconds,
                 .rate = rate,
                 .offset = kSky,
                 .area = {width, 3},
                 .lifetime = kRainFall,
                 .direction = engine::AngleOf(-kSky),
                 .speed = glm::length(kSky) / kRainFall,
                 .size = {pieceSize * 0.8f, pieceSize * 1.15f},
                 .spin = spin,
                 .alignsToVelocity = true,
                 .color = tint,
                 .fadeIn = 0.1f,
                 .fadeOut = 0};
}

// Pieces are dropped by distance travelled, so a host at rest drops none and a move of 5 units at
// `perUnit` 1 drops about five. World space keeps them where they fell; otherwise they would be
// carried along and leave no trail.
Look Trail(const char* sprite, Tint tint, float pieceSize, float perUnit, float lifetime) {
  return Emitter{.sprite = sprite,
                 .loops = true,
                 .ratePerDistance = perUnit,
                 .radius = {0, pieceSize * 0.25f},
                 .worldSpace = true,
                 .lifetime = {lifetime * 0.7f, lifetime},
                 .speed = {0, 1.2f},
                 .size = {pieceSize * 0.7f, pieceSize},
                 .sizeOverLife = {0.9f, 1, 0.6f, 0},
                 .rotation = kAnyAngle,
                 .color = tint,
                 .fadeOut = 0};
}

Look Hit(Color color, float size) { return Sparks({color, kSnow}, 6, size) + Pow(color, size); }

Look Explosion(float size) {
  Emitter balls{.sprite = "Fx_Blast",
                .burst = 4,
                .radius = size * 0.15f,
                .lifetime = {0.3f, 0.45f},
                .fansOut = true,
                .speed = {size * 0.5f, size},
                .drag = 5,
                .size = {size * 0.35f, size * 0.5f},
                .sizeOverLife = {0.4f, 1, 0.9f, 0},
                .rotation = kAnyAngle,
                .fadeOut = 0};
  // The smoke is both rearmost and 0.08 seconds late, so it shows as the fire above it dies down.
  return Smoke({kSoot, kStone}, size * 0.9f, 5).After(0.08f) + Sparks({kYellow, kOrange}, 7, size) + balls +
         Pop("Fx_Blast", kSnow, size * 0.8f, 0.34f, kAnyAngle);
}

Look Blast(Color color, float size) {
  return Ring(Paler(color), size * 1.4f) + Smoke({color, Paler(color)}, size, 6) + Pow(color, size * 0.85f);
}

Look Shock(Color color, float size) {
  return Flash(Paler(color), size * 1.4f) + Burst("Fx_Zap", {color, Paler(color)}, 5, size, 1 + size * 0.3f) +
         Pow(color, size * 0.65f);
}

Look Healing(Color color, float size) {
  // The brackets matter: Behind() must take in both ring and pillar, or the ring would be drawn
  // with the front part. The sparkles are raised by half the size because the effect stands on the
  // origin.
  return (Shockwave(Paler(color), size * 1.4f) + Pillar(color, size, 1)).Behind() +
         Sparkles({kSnow, Paler(color)}, size).At({0, size / 2}) +
         Rising("Fx_Plus", {color, Paler(color)}, size * 0.8f, 12, 1.5f);
}

Look PowerUp(const char* sprite, Color color, float size) {
  // The second ring starts at 0.2 seconds and is over at 0.65, within the pillar's 0.8.
  return (Shockwave(color, size * 1.7f).Times(2, 0.2f) + Pillar(color, size)).Behind() +
         Sparks({color, kSnow}, 10, size).At({0, size * 0.4f}) + Rising(sprite, color, size * 0.9f, 13, 1.8f);
}

Look Collapse(float size) {
  // Three layers repeat at different periods, so that after the first moment they no longer strike
  // together: bricks at 0, 0.3 and 0.6, smoke every 0.22 up to 0.88, dust every 0.28 up to 0.84.
  // The last puffs are gone by about 1.7 seconds.
  return Debris("Fx_Brick", {kClay, kCream}, 5, size * 0.8f, 1.4f).Over({size * 0.6f, 0}).Times(3, 0.3f) +
         Smoke({kStone, kSand}, size * 0.75f, 4).Over({size * 0.6f, 1}).At({0, 1}).Times(5, 0.22f) +
         Dust(size * 1.1f, 6).Times(4, 0.28f);
}

Look Firework(Color color, float size) {
  Emitter shell{.sprite = "Fx_Streak",
                .burst = 26,
                .lifetime = {0.7f, 0.9f},
                .fansOut = true,
                .speed = {size * 1.6f, size * 1.8f},
                .gravity = size * 0.35f,
                .drag = 3.5f,
                .size = size * 0.16f,
                .sizeOverLife = {1, 1, 0.8f, 0},
                .alignsToVelocity = true,
                .color = {color, Paler(color)},
                .fadeOut = 0};
  // The sparkles wait 0.4 seconds and then appear until 0.75, so they take over as the streaks,
  // which live 0.7 to 0.9, burn out.
  return Flash(Paler(color), size, 0.4f) + shell + Stars(color, 9, size * 0.55f) +
         Sparkles({kSnow, Paler(color)}, size, 14).After(0.4f);
}

Look Celebration(Color color, float size) {
  return Rays(Paler(color), size * 1.7f) + Ring(kSnow, size * 1.4f, 0.45f) +
         Stars({color, kYellow}, 9, size) + Sparkles(kSnow, size * 1.2f);
}

}  // namespace content::fx
