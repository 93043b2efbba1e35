/*
 * Keeps switched-off clones under the pool's own object, and switches them on as they are popped
 * and off as they are pushed back.
 */
#include "core/SceneObjectPool.h"

Ref<Object> ClonePoolStock(Ref<Object> templateObject, Ref<Object> pool) {
  auto clone = templateObject->Clone();
  clone->SetParent(pool);
  clone->SetLocalPosition(pool->LocalPosition());
  clone->SetActive(false);
  return clone;
}

void SceneObjectPool::Initialize(Ref<Object> templateObject, int firstCount, int growthCount) {
  poolParent = Host();
  positionObjectPool = ObjectPool<Ref<Object>>(firstCount, growthCount, [templateObject, pool = poolParent] {
    return ClonePoolStock(templateObject, pool);
  });
}

Ref<Object> SceneObjectPool::PopObj(Vec2 position) {
  auto object = positionObjectPool.Pop();
  object->SetPosition(Vec3(position, 0));
  // A returned object keeps the rotation it was left with, so it is cleared here. Scale is not
  // reset.
  object->SetRotation(0);
  object->SetActive(true);
  return object;
}

void SceneObjectPool::PushObj(Ref<Object> object) {
  // The user may have hung the object elsewhere; back under the pool, it no longer shares that
  // parent's fate.
  object->SetParent(poolParent);
  object->SetActive(false);
  positionObjectPool.Push(object);
}
