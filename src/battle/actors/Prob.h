// A prop: a lamp post, a parked cart. It has no hit points, and bursts at the first touch.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}
class SpawnUnit;
struct SpawnArea;

class Prob : public engine::Component {
 public:
  // What is seen while it stands.
  Ref<Object> PivotObj;
  // Found by its DebrisMarker.
  Ref<Object> DebrisObj;

  void Initialize();
  void InitializeTransform(const SpawnUnit& spawnUnit, const SpawnArea& spawnArea);

  bool IsDestroyed() const { return isDestroyed; }
  // Only the first call counts.
  void Burst();
  void DestroyObject();

 private:
  Ref<engine::SpriteRenderer> debrisRenderer;
  bool isDestroyed = false;
};
