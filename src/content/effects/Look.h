// A look is a stack of emitters, back to front, that play as one effect. Looks are added up from the presets
// in Presets.h, moved and timed, and then put on an object:
//
//   fx::Attach(crate, fx::Dust(3) + fx::Sparkles(fx::kGold, 4).At({0, 2}).After(0.1f))->Play();
//
// Lengths are world units at scale 1.
#pragma once

#include <string>
#include <vector>

#include "engine/particles/Emitter.h"
#include "engine/render/Renderer.h"

class FXDeactiveSelf;
class FXDestroySelf;

namespace engine {
class ParticleSystem;
}

namespace content::fx {

struct Look {
  Look() = default;
  // An emitter that only bursts need not say how long it lasts.
  Look(engine::Emitter emitter);

  Look At(Vec2 offset) const;
  // Each particle starts anywhere in a box of that size.
  Look Over(Vec2 area) const;
  Look After(float seconds) const;
  // Ten times as large suits a canvas.
  Look Scaled(float factor) const;
  // Repeats the bursts.
  Look Times(int count, float period) const;
  // Repeats the bursts and keeps the streams running, until it is stopped.
  Look Looped(float period = 0.1f) const;
  // Particles stay where they were born when the object moves on.
  Look LeftBehind() const;
  // Drawn first and, if the rest is on the Effect layer, on the ground behind the actors.
  Look Behind() const;

  std::vector<engine::Emitter> Emitters;
  std::vector<engine::Emitter> Backdrop;
};

Look operator+(Look back, const Look& front);

struct Staging {
  engine::SortingLayer layer = engine::SortingLayer::Effect;
  int order = 0;
  bool playsOnEnable = true;
};

inline constexpr Staging kUnderfoot{.layer = engine::SortingLayer::Ground, .order = 100};

// The returned system is on `host`. It plays and stops the whole look, and lasts as long as all of it.
Ref<engine::ParticleSystem> Attach(Ref<Object> host, const Look& look, const Staging& staging = {});

// Templates that end by themselves: one for a pool, and one to clone for each showing.
Ref<FXDeactiveSelf> Pooled(std::string name, const Look& look, const Staging& staging = {});
Ref<FXDestroySelf> OneOff(std::string name, const Look& look, const Staging& staging = {});

}  // namespace content::fx
