// The cage in which a summoned beast falls into the pen.
#pragma once

#include <functional>

#include "core/PositionObjectPool.h"
#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

class BeastSpirit;

class ItemBeastCage : public engine::Component {
 public:
  // Beasts land at once.
  static inline bool IsCheatMode = false;

  Ref<Object> CageObj;
  Ref<engine::ParticleSystem> LandingFX;

  std::function<void(Ref<ItemBeastCage>)> OnFinish;
  Ref<BeastSpirit> Beast;
  float LandingY = 0;

  // The beast comes hidden and locked, and is neither once it has landed.
  void DropCage(Ref<BeastSpirit> beast, Vec2 landingPos);

  void OnDisabled() override;

 private:
  engine::Routine Drop();
  void releaseBeast(Vec2 position);
};

// Its cages come back by themselves.
class BeastCagePool : public PositionObjectPool<ItemBeastCage> {
 public:
  Ref<ItemBeastCage> PopObj(Vec2 spawnPos) override {
    auto cage = PositionObjectPool::PopObj(spawnPos);
    cage->OnFinish = [pool = Ref(this)](Ref<ItemBeastCage> finished) { pool->PushObj(finished); };
    return cage;
  }
};
