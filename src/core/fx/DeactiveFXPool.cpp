/*
 * Lends effects that play at once or after a delay, and takes them back when they announce their
 * end. The return is arranged before the effect starts, so a borrower never has to push it back.
 */
#include "core/fx/DeactiveFXPool.h"

Ref<FXDeactiveSelf> DeactiveFXPool::PopObj(Vec2 spawnPos) {
  auto effect = lend(spawnPos);
  effect->Play();
  return effect;
}

Ref<FXDeactiveSelf> DeactiveFXPool::PopObjRandomDelay(Vec2 spawnPos, float minDelay, float maxDelay,
                                                      Action onPlay) {
  auto effect = lend(spawnPos);
  effect->PlayRandomDelay(minDelay, maxDelay, std::move(onPlay));
  return effect;
}

Ref<FXDeactiveSelf> DeactiveFXPool::lend(Vec2 spawnPos) {
  auto effect = PositionObjectPool::PopObj(spawnPos);
  // Undoes any scale that the last borrower gave it.
  effect->Host()->SetLocalScale(1);
  // Listens for one finish only, because each lending subscribes anew. The effect may outlive the
  // pool, hence the test.
  canceler = effect->OnFinishFX().SubscribeOnce([pool = Ref(this), effect] {
    if (pool) pool->PushObj(effect);
  });
  return effect;
}

Ref<FXLobbyAutoUnion> DeactiveFXPool_AutoUnion::PopObj(Vec2 posA, Vec2 posB, Vec2 finalPos) {
  auto effect = PopObj(finalPos);
  effect->Host()->SetLocalScale(1);
  // Assigned rather than added, so a reused effect is pushed back once for each showing.
  effect->OnComplete = [pool = Ref(this), effect] { pool->PushObj(effect); };
  effect->Play(posA, posB, finalPos);
  return effect;
}
