/*
 * Makes pools of projectiles and fires shots from them. The two create methods look up the shared
 * descriptor of a type, give it the beast's look where one is asked for, and pass it to MakePool,
 * which sets up the pool from its template. A firing PopObj takes a projectile out, hooks its
 * return onto the attribute's death handler, and only then initialises and plays it.
 */
#include "battle/stage/projectile/ProjectilePool.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectileResFactory.h"
#include "core/SceneObjectCreator.h"
#include "data/GameData.h"

namespace {

Ref<ProjectilePool> MakePool(ProjectileRes* res, std::string name, Ref<Object> parent, int firstCount,
                             int growthCount) {
  // The pool gets an empty object of its own under the parent.
  auto pool =
      SceneObjectCreator::MakeEmptySceneObject(std::move(name), parent, Vec3(0))->Add<ProjectilePool>();
  pool->Initialize(res->ProjectileTemplate, firstCount, growthCount);
  pool->InitializeRes(res);
  return pool;
}

}  // namespace

// The type needs a descriptor in the factory, because MakePool reads the template through the
// pointer.
Ref<ProjectilePool> ProjectilePool::CreatePool(eProjectileType type, std::string poolName,
                                               Ref<Object> poolParentTrans, int firstCnt, int allocCnt) {
  return MakePool((*GameHost::ProjectileResFactory)[type], std::move(poolName), poolParentTrans, firstCnt,
                  allocCnt);
}

Ref<ProjectilePool> ProjectilePool::CreatePoolByBeastID(int beastID, std::string poolName,
                                                        Ref<Object> poolParentTrans, int firstCnt,
                                                        int allocCnt) {
  const eProjectileType type = GameHost::GameDB->GetProjectileTypeByBeastID(beastID);
  ::ProjectileRes* res = GameHost::ProjectileResFactory->GetProjectileResByBeastID(type, beastID);
  // Only normal attacks take a look and sounds from the beast tables; a skill has already been
  // switched by the lookup above. Both must be done before MakePool reads the template.
  if (auto* attack = dynamic_cast<ProjectileRes_Beast*>(res)) {
    attack->SetProjectileTemplateByBeastID(beastID);
    attack->SetSoundFileNameByBeastID(beastID);
  }
  return MakePool(res, std::move(poolName), poolParentTrans, firstCnt, allocCnt);
}

Ref<ProjectilePlayer> ProjectilePool::PopObj(Vec2 spawnPos, std::shared_ptr<ProjectileAttr> attr) {
  return PopObj(spawnPos, ProjectileRes, std::move(attr));
}

Ref<ProjectilePlayer> ProjectilePool::PopObj(Vec2 spawnPos, ::ProjectileRes* res,
                                             std::shared_ptr<ProjectileAttr> attr) {
  const Ref<ProjectilePlayer> player = PopObj(spawnPos);
  // The capture takes the old handler before the assignment replaces it, so the caller's handler
  // runs before the push. Use a fresh attribute for each shot: a second pop with the same one
  // would wrap this handler again and push twice.
  attr->OnProjectilePlayerDeath = [earlier = attr->OnProjectilePlayerDeath,
                                   pool = Ref(this)](Ref<ProjectilePlayer> spent) {
    engine::Call(earlier, spent);
    pool->PushObj(spent);
  };
  player->Initialize(res, std::move(attr));
  player->Play();
  return player;
}

void ProjectilePool::ForcePushWholeProjectile() {
  // Walks the direct children of the pool's object, so a projectile moved under another parent is
  // not reached.
  for (const auto& child : Host()->Children()) {
    if (child->ActiveSelf()) child->Send({"forceClear"});
  }
}

void ProjectilePool::OnMessage(const engine::Message& message) {
  if (message.name == "ForcePushWholeProjectile") ForcePushWholeProjectile();
}
