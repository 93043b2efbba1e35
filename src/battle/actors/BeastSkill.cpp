/*
 * Detaches the held beam before stopping it and calling OnActFinish, so a repeated release does
 * nothing.
 */
#include "battle/actors/BeastSkill.h"

#include "battle/stage/projectile/ProjectilePlayer.h"
#include "data/ProjectileAttr.h"

void BeastSkill::ForceRelease() {
  const auto beam = std::exchange(ProjectileAttr, nullptr);
  if (!beam) return;
  if (beam->Player) beam->Player->ForceInActive();
  engine::Call(beam->OnActFinish);
}
