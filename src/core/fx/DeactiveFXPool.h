// Pools whose effects play as they are popped and come back by themselves.
#pragma once

#include "core/PositionObjectPool.h"
#include "core/fx/FXDeactiveSelf.h"
#include "core/fx/FXLobbyAutoUnion.h"

// Both ways of popping go through lend(); they differ only in when the effect starts to play.
class DeactiveFXPool : public PositionObjectPool<FXDeactiveSelf> {
 public:
  Ref<FXDeactiveSelf> PopObj(Vec2 spawnPos) override;
  Ref<FXDeactiveSelf> PopObjRandomDelay(Vec2 spawnPos, float minDelay, float maxDelay, Action onPlay = {});

  void OnDestroyed() override { engine::Call(canceler); }

 private:
  Ref<FXDeactiveSelf> lend(Vec2 spawnPos);

  Action canceler;
};

class DeactiveFXPool_AutoUnion : public PositionObjectPool<FXLobbyAutoUnion> {
 public:
  using PositionObjectPool::PopObj;
  // Places the effect with the inherited PopObj(finalPos), which the using-declaration keeps
  // visible beside this overload, then starts it and has it pushed back on completion.
  Ref<FXLobbyAutoUnion> PopObj(Vec2 posA, Vec2 posB, Vec2 finalPos);
};
