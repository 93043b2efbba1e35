// The projectiles of one type that are fired too often to be cloned each time.
#pragma once

#include <memory>
#include <string>

#include "battle/stage/projectile/ProjectilePlayer.h"
#include "core/PositionObjectPool.h"
#include "data/eProjectileType.h"

class ProjectilePool : public PositionObjectPool<ProjectilePlayer> {
 public:
  static Ref<ProjectilePool> CreatePool(eProjectileType type, std::string poolName,
                                        Ref<Object> poolParentTrans, int firstCnt, int allocCnt);
  // For that beast's normal attack.
  static Ref<ProjectilePool> CreatePoolByBeastID(int beastID, std::string poolName,
                                                 Ref<Object> poolParentTrans, int firstCnt, int allocCnt);

  ::ProjectileRes* ProjectileRes = nullptr;

  void InitializeRes(::ProjectileRes* resInfo) { ProjectileRes = resInfo; }

  // With a position alone, the projectile is the caller's to initialise, play and keep.
  using PositionObjectPool::PopObj;
  // These two fire it, and it comes back by itself.
  Ref<ProjectilePlayer> PopObj(Vec2 spawnPos, std::shared_ptr<ProjectileAttr> attr);
  Ref<ProjectilePlayer> PopObj(Vec2 spawnPos, ::ProjectileRes* res, std::shared_ptr<ProjectileAttr> attr);

  // Calls back everything in the air. Also reached by a message of this name.
  void ForcePushWholeProjectile();

  void OnMessage(const engine::Message& message) override;
};
