// A pool of whole scene objects, which takes them back from wherever they have been hung.
#pragma once

#include "core/ObjectPool.h"
#include "engine/scene/Object.h"

// A switched-off clone under `pool`: one object of a pool's stock. Its creation hook has run if the template
// is switched on.
Ref<Object> ClonePoolStock(Ref<Object> templateObject, Ref<Object> pool);

class SceneObjectPool : public engine::Component {
 public:
  void Initialize(Ref<Object> templateObject, int firstCount, int growthCount);

  // Switched on and upright, at a world position.
  virtual Ref<Object> PopObj(Vec2 position);
  virtual void PushObj(Ref<Object> object);

 private:
  engine::NotCloned<ObjectPool<Ref<Object>>> positionObjectPool;
  Ref<Object> poolParent;
};
