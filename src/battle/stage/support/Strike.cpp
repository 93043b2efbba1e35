/*
 * Clones the type's template, and has the clone's object destroyed when the player reports its
 * death, as no pool takes it back.
 */
#include "battle/stage/support/Strike.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "battle/stage/projectile/ProjectileResFactory.h"
#include "core/SceneObjectCreator.h"

void LaunchStrike(eProjectileType type, Vec3 start, std::shared_ptr<ProjectileAttr> attr) {
  ProjectileRes* res = (*GameHost::ProjectileResFactory)[type];
  const auto player =
      SceneObjectCreator::Instantiate<ProjectilePlayer>(res->ProjectileTemplate->Host(), start);
  attr->Player = player;
  // Player and callback are filled in before attr is moved away.
  attr->OnProjectilePlayerDeath = [](Ref<ProjectilePlayer> spent) { engine::Destroy(spent->Host()); };
  player->Initialize(res, std::move(attr));
  player->Play();
}
