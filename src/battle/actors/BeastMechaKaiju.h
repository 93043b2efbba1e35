// The last species, whose second attack is a breath. It keeps one breath projectile for life.
#pragma once

#include <memory>

#include "battle/actors/Beast.h"

class ProjectilePlayer;

class BeastMechaKaiju : public Beast {
 public:
  void Initialize() override;
  void OnAttackB(Vec3 contact) override { BreathHitToTarget(contact.x, contact.y); }

  void OnDestroyed() override;

 private:
  void InitializeBreathProjectile();
  void BreathHitToTarget(float x, float y);

  Ref<ProjectilePlayer> m_kMechaKaijuBreathProjectile;
  std::shared_ptr<ProjectileAttr> m_kProjectileAttr;
};
