/*
 * Turns two named clip events into onAttackA and onAttackB on the Boss among its parents, passing
 * the contactor's position at that moment; without such a boss the blow is dropped.
 */
#include "battle/actors/boss/BossAnimationEvent.h"

#include "battle/actors/ClipEvents.h"
#include "battle/actors/boss/Boss.h"

void BossAnimationEvent::Attack1HitEvent() {
  if (const auto boss = Host()->GetInParents<Boss>()) boss->onAttackA(ContactorA->Position());
}

void BossAnimationEvent::Attack2HitEvent() {
  if (const auto boss = Host()->GetInParents<Boss>()) boss->onAttackB(ContactorB->Position());
}

void BossAnimationEvent::OnMessage(const engine::Message& message) {
  if (message.name == clip_event::kAttack1HitEvent) Attack1HitEvent();
  if (message.name == clip_event::kAttack2HitEvent) Attack2HitEvent();
}
