// A pool of clones of one template, handed out by their component. They stay children of the pool.
#pragma once

#include "core/ObjectPool.h"
#include "core/SceneObjectPool.h"

template <class T>
class PositionObjectPool : public engine::Component {
 public:
  void Initialize(Ref<T> original, int firstCount, int growthCount) {
    positionObjectPool = ObjectPool<Ref<T>>(firstCount, growthCount, [original, pool = Host()] {
      return ClonePoolStock(original->Host(), pool)->template Get<T>();
    });
  }

  // Switched on, at a world position. Rotation and scale are as they were when it came back.
  virtual Ref<T> PopObj(Vec2 position) {
    Ref<T> object = positionObjectPool.Pop();
    object->Host()->SetPosition(Vec3(position, 0));
    object->Host()->SetActive(true);
    return object;
  }

  virtual void PushObj(Ref<T> object) {
    object->Host()->SetActive(false);
    positionObjectPool.Push(object);
  }

  int AllCount() const { return positionObjectPool.AllCount(); }
  int ActiveCount() const { return positionObjectPool.ActiveCount(); }

 protected:
  engine::NotCloned<ObjectPool<Ref<T>>> positionObjectPool;
};
