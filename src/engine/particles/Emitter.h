// What a particle effect looks like, as plain data:
//
//   object->Add<ParticleSystem>(Emitter{.sprite = "Spark", .duration = 0.1f, .burst = 12, .lifetime = {0.3f,
//   0.5f},
//                                       .speed = {6, 10}, .drag = 4, .size = 0.8f, .sizeOverLife = {1, 0}});
//
// Lengths are in the object's local units and angles in degrees, counter-clockwise from its x axis.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// One value, or two between which each particle draws its own.
template <class T>
struct Between {
  constexpr Between(T value) : min(value), max(value) {}
  constexpr Between(T min, T max) : min(min), max(max) {}

  T min, max;
};

struct Emitter {
  struct Burst {
    float time;
    int count;
  };

  // Empty for plain squares.
  std::string sprite;

  // When. It emits for `duration` seconds after `delay`, and then again and again if it loops.
  float duration = 1;
  float delay = 0;
  bool loops = false;
  // A loop that starts as if it had long been running, as weather must.
  bool prewarms = false;
  bool playsOnEnable = true;
  bool realTime = false;

  // How many: at the start, at later moments, each second, and along each world unit that the object moves.
  int burst = 0;
  std::vector<Burst> bursts;
  float rate = 0;
  float ratePerDistance = 0;

  // Where: anywhere in a box of size `area`, plus anywhere between two radii, around `offset`.
  Vec2 offset{0};
  Vec2 area{0};
  Between<float> radius = 0;
  // Particles stay where they were born when the object moves on.
  bool worldSpace = false;

  // Motion. A particle that starts at a radius lies in its `direction` from the middle, so it flies outwards,
  // or inwards at a negative speed.
  Between<float> lifetime = 1;
  Between<float> direction = {0, 360};
  // Those emitted together share the directions out among them, so that a handful does not clump.
  bool fansOut = false;
  Between<float> speed = 0;
  // Towards the bottom of the screen, however the object is turned.
  float gravity = 0;
  // Speed falls to 37% in 1 / drag seconds.
  float drag = 0;
  // How far it wanders from side to side, like a leaf, and how many times a second.
  float sway = 0, swayRate = 0.5f;

  // Shape. The size is the sprite's width, and `aspect` multiplies its height.
  Between<float> size = 1;
  float aspect = 1;
  // Factors spaced evenly from birth to death.
  std::vector<float> sizeOverLife;
  Between<float> rotation = 0;
  Between<float> spin = 0;
  // Points the sprite's x axis the way it flies or, at rest, the way the object moved.
  bool alignsToVelocity = false;
  // Aligns it, and lengthens it by the distance it flies in this many seconds.
  float stretch = 0;

  // Colour. The start colour; each particle keeps the one it was born with.
  Between<Color> color = kWhite;
  std::vector<Color> colorOverLife;
  // Shares of its life.
  float fadeIn = 0, fadeOut = 0.3f;
  bool additive = false;
};

}  // namespace engine
