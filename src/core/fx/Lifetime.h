// How long an effect lasts.
#pragma once

#include "engine/particles/ParticleSystem.h"

// Game seconds from its start until its last particle is surely gone.
inline float EffectLifetime(const engine::ParticleSystem& particles) {
  constexpr float kMargin = 0.1f;
  return (particles.Main.duration + particles.Main.lifetime.max) * (1 / particles.SimulationSpeed) + kMargin;
}
