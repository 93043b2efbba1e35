#include "battle/actors/BeastAnimationEvent.h"

#include "battle/actors/Beast.h"
#include "core/GameHost.h"
#include "core/fx/DeactiveFXPool.h"

void BeastAnimationEvent::OnMessage(const engine::Message& message) {
  // A figure that is only on show has nobody to tell.
  const Ref<Beast> beast = Host()->GetInParents<Beast>();
  if (!beast) return;

  const std::string_view event = message.name;
  if (event == "BeastStepAStart") landFoot(*beast, *FootA);
  if (event == "BeastStepBStart") landFoot(*beast, *FootB);
  if (event == "BeastStepAEnd" || event == "BeastStepBEnd") beast->OnStepDepart();
  if (event == "BeastWingFlap") beast->OnWingFlap();
  if (event == "Attack1HitEvent") beast->OnAttackA(ContactorA->Position());
  if (event == "Attack2HitEvent") beast->OnAttackB(ContactorB->Position());
  if (event == "SkillStartEvent1") beast->OnActiveSkill(ContactorA->Position());
  if (event == "SkillStartEvent2") beast->OnActiveSkill(ContactorB->Position());
  if (event == "EnableAutoFace") beast->SetEnableAutoFaceMotion(true);
  if (event == "DisableAutoFace") beast->SetDisableAutoFaceMotion();
}

void BeastAnimationEvent::landFoot(Beast& beast, const Object& foot) {
  GameHost::BeastStepFXPool->PopObj(foot.Position());
  beast.OnStepLand(foot.Position().x);
}
