/*
 * Fires the second attack through one projectile and one attribute record, both taken in
 * Initialize and used again for each breath. A hit aims the shared record, places the projectile
 * at the contact point, initializes it with that record and only then plays it. OnDestroyed hands
 * the projectile back to its pool before the base class cleans up.
 */
#include "battle/actors/BeastMechaKaiju.h"

#include "battle/actors/BeastSound.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "battle/stage/projectile/ProjectilePool.h"
#include "battle/stage/projectile/ProjectileResFactory.h"
#include "data/GameData.h"
#include "data/ProjectileAttr.h"

namespace {

constexpr eProjectileType kBreath = eProjectileType::Beast_MechaKaijuBreath;

}  // namespace

void BeastMechaKaiju::Initialize() {
  Beast::Initialize();
  InitializeBreathProjectile();
}

void BeastMechaKaiju::InitializeBreathProjectile() {
  m_kMechaKaijuBreathProjectile = GameHost::MechaKaijuBreathProjectilePool->PopObj(Vec2(0));
  m_kProjectileAttr = GameHost::GameDB->GetProjectileAttr(kBreath, Host(), SkillPower());
  // A spent breath stays with the beast.
  m_kProjectileAttr->OnProjectilePlayerDeath = [](Ref<ProjectilePlayer>) {};
}

void BeastMechaKaiju::BreathHitToTarget(float x, float y) {
  if (isOutOfAction()) return;
  if (TargetWreck) {
    // The attack power is split over AffectCount: 120 over a count of 4 leaves 30.
    aimAtTarget(*m_kProjectileAttr, GetAttackPower() / m_kProjectileAttr->AffectCount);
    m_kMechaKaijuBreathProjectile->Host()->SetPosition({x, y, 0});
    m_kMechaKaijuBreathProjectile->Initialize((*GameHost::ProjectileResFactory)[kBreath], m_kProjectileAttr);
    m_kMechaKaijuBreathProjectile->Play();
    GameHost::BeastSound->PlayAttackSFX(Stat.ID(), eAttackHand::OnAttackB);
  }
  finishHit();
}

void BeastMechaKaiju::OnDestroyed() {
  if (m_kMechaKaijuBreathProjectile)
    GameHost::MechaKaijuBreathProjectilePool->PushObj(m_kMechaKaijuBreathProjectile);
  Beast::OnDestroyed();
}
