#include "battle/actors/boss/BossAnimationEvent.h"

#include "battle/actors/boss/Boss.h"

void BossAnimationEvent::Attack1HitEvent() {
  if (const auto boss = Host()->GetInParents<Boss>()) boss->onAttackA(ContactorA->Position());
}

void BossAnimationEvent::Attack2HitEvent() {
  if (const auto boss = Host()->GetInParents<Boss>()) boss->onAttackB(ContactorB->Position());
}

void BossAnimationEvent::OnMessage(const engine::Message& message) {
  if (message.name == "Attack1HitEvent") Attack1HitEvent();
  if (message.name == "Attack2HitEvent") Attack2HitEvent();
}

void BossGeneralAnimationEvent::OnMessage(const engine::Message& message) {
  if (message.name == "FireMainArmament1") Host()->SendUp({"FirstFire"});
  if (message.name == "FireMainArmament2") Host()->SendUp({"SecondFire"});
  if (message.name == "FireMainArmament3") Host()->SendUp({"ThirdFire"});
  if (message.name == "FireMissile") Host()->SendUp({"OnMissileLauncher"});
}
