/*
 * Turns clip events into calls on the nearest Beast among the object's parents. Hits and skills
 * carry the position of a contactor, and a landing foot brings up a step effect before the beast
 * is told.
 */
#include "battle/actors/BeastAnimationEvent.h"

#include "battle/actors/Beast.h"
#include "battle/actors/ClipEvents.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/fx/DeactiveFXPool.h"

void BeastAnimationEvent::OnMessage(const engine::Message& message) {
  // A figure that is only on show has nobody to tell.
  const Ref<Beast> beast = Host()->GetInParents<Beast>();
  if (!beast) return;

  const std::string_view event = message.name;
  // The feet and contactors must be set for the events that a clip sends, because they are used
  // without a check. Their positions are read as the event arrives, so they match the pose at that
  // moment.
  if (event == clip_event::kBeastStepAStart) landFoot(*beast, *FootA);
  if (event == clip_event::kBeastStepBStart) landFoot(*beast, *FootB);
  // The end of either foot's step lets the beast walk on, which its landing had stopped.
  if (event == clip_event::kBeastStepAEnd || event == clip_event::kBeastStepBEnd) beast->OnStepDepart();
  if (event == clip_event::kBeastWingFlap) beast->OnWingFlap();
  if (event == clip_event::kAttack1HitEvent) beast->OnAttackA(ContactorA->Position());
  if (event == clip_event::kAttack2HitEvent) beast->OnAttackB(ContactorB->Position());
  if (event == clip_event::kSkillStartEvent1) beast->OnActiveSkill(ContactorA->Position());
  if (event == clip_event::kSkillStartEvent2) beast->OnActiveSkill(ContactorB->Position());
  if (event == clip_event::kEnableAutoFace) beast->SetEnableAutoFaceMotion(true);
  if (event == clip_event::kDisableAutoFace) beast->SetDisableAutoFaceMotion();
}

void BeastAnimationEvent::landFoot(Beast& beast, const Object& foot) {
  // The effect takes the foot's full position, while the beast needs only the x, around which it
  // clears the ground.
  GameHost::BeastStepFXPool->PopObj(foot.Position());
  beast.OnStepLand(foot.Position().x);
}
