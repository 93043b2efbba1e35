// The beast's set-up, its walk and its face. Fighting is in BeastCombat.cpp.
#include "battle/actors/Beast.h"

#include "battle/actors/BattleBeastScaler.h"
#include "battle/actors/BeastSound.h"
#include "battle/actors/BeastStates.h"
#include "battle/actors/ClipEvents.h"
#include "battle/actors/GaugeBar.h"
#include "battle/actors/Markers.h"
#include "battle/actors/PawnOutline.h"
#include "battle/stage/BehaviorScore.h"
#include "battle/stage/LaneInfo.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleSkillTrySpotGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePool.h"
#include "battle/stage/projectile/RangeCreator.h"
#include "battle/stage/scenery/TimeColorChanger.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDeactiveSelf.h"
#include "core/fx/FXDestroySelf.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "lobby/Scene_World.h"

using engine::Random;
using enum ePawnState;

namespace {

constexpr Vec3 kRight{1, 0, 0};
// The animator layer that holds the face. Its weight is raised to play a motion and set to 0 when
// automatic motion is turned off.
constexpr int kFaceLayer = 2;
constexpr int kRushAttackerID = 1000351;

// The role's basic reach. standBack measures the body against it, and SetPlayStatusByLane varies
// it to get the actual attack range.
float UsualReach(eBeastRole role) {
  switch (role) {
    case eBeastRole::Tank:
      return 2;
    case eBeastRole::Close:
      return 2.5f;
    case eBeastRole::Long:
      return 20;
    case eBeastRole::Fly:
      return 16;
  }
  return 1;
}

}  // namespace

// Set-up

void Beast::InitializeWholeInfo(BeastDataPtr beastData, BeastStatus beastStatus, ePawnState initState) {
  // The order matters. Stat comes first because the steps below look things up by its id, and the
  // states must be in StateList before InitializeState can pick one. The projectile pool and the
  // shield are made only after that.
  Stat = std::move(beastStatus);
  Initialize();
  InitializeBeastData(std::move(beastData));
  InitializeBeastSkill();
  InitializeBattleFSMStates();
  InitializeState(initState);
  InitializeBeastProjectilePool();
  InitializeInvincibilityObject();
}

void Beast::Initialize() {
  constexpr float kGaugeDrop = 0.04f;
  constexpr Color kStaminaColor = Color::Hex(0xffeb04);

  Pawn::Initialize();
  OriginScale = GameHost::BattleBeastScaler->FindBeastScale(Stat.ID());
  Host()->SetLocalScale(OriginScale);

  const Ref<Object> gauge = MainGauge()->Host();
  gaugeOriginScale = GameHost::BattleBeastScaler->FindBeastGaugeScale(Stat.ID());
  gauge->SetLocalPosition(gauge->LocalPosition() - Vec3(0, kGaugeDrop, 0));
  gauge->SetLocalScale(gaugeOriginScale);
  MainGauge()->SetGaugeColor(kStaminaColor);

  // Must follow the scaling above, because it compares world positions, and those depend on the
  // beast's scale.
  standBack();

  const auto outline = Host()->Add<PawnOutline>();
  outline->OutColor = engine::kWhite;
  outline->Initialize();

  SetSpriteColor(GameHost::Bind->Battle->TimeColorChanger->GetCurrentPawnAddColor(TimeColorChanger::kBeast));
  SetFaceDir(kRight);
  if (const auto shadow = Host()->GetInChildren<ShadowMarker>()) shadowTransform = shadow->Host();
}

// A reach counts from the beast's origin whatever its size, so a giant would stand inside the wall that it
// strikes. It is drawn further back instead.
void Beast::standBack() {
  const auto fist = Host()->GetInChildren<ContactorMarker>();
  if (!fist) return;
  // How far the fist reaches beyond the role's usual reach. For a Close beast with its fist 4
  // ahead of the origin this is 4 - 2.5 = 1.5, and every part moves back by 1.5.
  const float excess = fist->Host()->Position().x - Position().x - UsualReach(Stat.Role());
  if (excess <= 0) return;
  // Moves the children and not the host, so that Position(), from which the attack range is
  // counted, stays where it was.
  for (const auto& part : Host()->Children()) part->SetPosition(part->Position() - Vec3(excess, 0, 0));
}

void Beast::InitializeBeastData(BeastDataPtr beastData) {
  SelfData = std::move(beastData);
  PlayStat = {};
  if (MainGauge()) SetStaminaGauge();
}

void Beast::InitializeBeastSkill() {
  Skill = {.TrySpots = GameHost::SkillTrySpotGenerator->SkillTrySpotInfos(),
           .Attribute = GameHost::GameDB->GetSkillAttrByBeastID(Stat.ID())};
  // Built from the attribute that the statement above has just looked up, so it cannot come
  // earlier.
  m_kAttackSpeedUpEntity = {Stat.AfterAttack(), Skill.Attribute};
}

void Beast::InitializeBattleFSMStates() {
  const auto afterSkill = Stat.ID() == kRushAttackerID ? eAfterSkillType::RushAttack : eAfterSkillType::None;
  StateList.Add(Battle_Spawn, std::make_unique<BeastStateBattle_Spawn>(this));
  StateList.Add(Battle_Idle, std::make_unique<BeastStateBattle_Idle>(this));
  StateList.Add(Battle_Move, std::make_unique<BeastStateBattle_Move>(this));
  StateList.Add(Battle_Skill, std::make_unique<BeastStateBattle_Skill>(this));
  StateList.Add(Battle_Attack, std::make_unique<BeastStateBattle_Attack>(this));
  StateList.Add(Battle_AfterAttack, std::make_unique<BeastStateBattle_AfterAttack>(this));
  StateList.Add(Battle_ForceIdle, std::make_unique<BeastStateBattle_ForceIdle>(this));
  StateList.Add(Battle_Escape, std::make_unique<BeastStateBattle_Escape>(this));
  StateList.Add(Battle_AfterSkill, std::make_unique<BeastStateBattle_AfterSkill>(this, afterSkill));
}

void Beast::InitializeBeastProjectilePool() {
  ProjectilePool = ProjectilePool::CreatePoolByBeastID(Stat.ID(), "BeastProjectilePool",
                                                       GameHost::Bind->Battle->BeastsProjectilePool, 3, 1);
}

void Beast::InitializeInvincibilityObject() {
  // The shield is a copy of a shared effect, hung on this beast. It starts hidden until
  // Invincibility turns it on.
  m_kInvincibilityFXObject = App::Instance()->FXElements->supportFireShieldFX->Host()->Clone(Host());
  m_kInvincibilityFXObject->SetLocalPosition(Vec3(0));
  m_kInvincibilityFXObject->SetLocalScale(BattleBeastScaler::GAUGE_DEFAULT_SCALE);
  m_kInvincibilityFXObject->SetActive(false);
}

void Beast::SetPositionByLane(Vec3 spawnPos) {
  constexpr float kFlightHeight = 6;

  if (!IsRoleByFly()) return Host()->SetPosition(spawnPos);
  Host()->SetPosition(spawnPos + Vec3(0, kFlightHeight, 0));
  // Puts the shadow back at the spawn height: for a spawn at y 1 the flyer is at 7 and its shadow
  // at 1.
  setShadowPosition(-kFlightHeight);
}

// From the beast, not from where the shadow was: a flyer is placed anew at every stage.
void Beast::setShadowPosition(float offsetY) {
  if (shadowTransform) shadowTransform->SetPosition(Position() + Vec3(0, offsetY, 0));
}

void Beast::SetPlayStatusByLane(const LaneInfo& laneInfo) {
  // Reaches differ, so that a team fans out in front of a wreck.
  constexpr float kSpread = 0.15f, kReachPerLane = 0.6f;

  const float usual = UsualReach(Stat.Role());
  PlayStat.CurStageLaneIndex = laneInfo.LaneNumber;
  // The random part is at most 15% either way, so a Close beast's 2.5 becomes 2.125 to 2.875. Lane
  // 2 then adds 1.2, for 4.075 at the most.
  PlayStat.AttackRange =
      usual + usual * (2 * Random::Value() - 1) * kSpread + kReachPerLane * laneInfo.LaneNumber;
}

void Beast::ListenToStageChangeEvent() {
  // The pool is used without a check, so InitializeBeastProjectilePool must have run before the
  // first stage change.
  ProjectilePool->ForcePushWholeProjectile();
  IsHoldMoving = false;
  PlayStat.IsStandBy = true;
  TargetWreck = nullptr;
  // Drops the skill's two callbacks before the idle animation starts, so that nothing from the old
  // stage can go off in the new one.
  cancelPendingActions();
  Animator->Play("Beast_Idle");

  Skill.ProjectileAttr = nullptr;
  // Raised and then emptied, so each listener hears of one stage change only and must register
  // again for the next. IsSkillOn is still as the skill left it while they run.
  OnStageChange.Raise();
  OnStageChange.Clear();
  // Nothing else ends a skill that was cut short, or a buff whose caster has left the team.
  Skill.IsSkillOn = false;
  BackOriginScaleToBeast();
  Skill.TrySpots = GameHost::SkillTrySpotGenerator->SkillTrySpotInfos();

  // Searches all the children, because m_kCreatedAttackSpeedUpCircleFX can name only one circle.
  for (const auto& circle : Host()->GetAllInChildren<FXCircleMarker>()) {
    // Hidden first, so that its disappearance does not depend on when Destroy takes effect.
    circle->Host()->SetActive(false);
    engine::Destroy(circle->Host());
  }
  m_kCreatedAttackSpeedUpCircleFX = nullptr;
  m_kAttackSpeedUpEntity.ResetValue();
}

// Whatever it was about to do, it will not.
void Beast::cancelPendingActions() {
  OnShootSkill = nullptr;
  OnSkillAnimationFinish = nullptr;
  // A trigger that is still set could start the swing or the skill after it was called off.
  for (const char* trigger : {"Attack_1", "Attack_2", "Skill_A", "Skill_After"})
    Animator->ResetTrigger(trigger);
}

void Beast::OnMessage(const engine::Message& message) {
  // Handled here and not passed on. Every other message goes to Pawn.
  if (message.name == clip_event::kOnFinishSkillAnimation) return OnFinishSkillAnimation();
  Pawn::OnMessage(message);
}

void Beast::OnDestroyed() {
  // The pool is made with the battle's BeastsProjectilePool and not with this beast's object, so
  // it is destroyed by hand. A beast that skipped the battle set-up has none.
  if (ProjectilePool) engine::Destroy(ProjectilePool->Host());
  CancelInvoke();
  Pawn::OnDestroyed();
}

// Walking

void Beast::SetFaceDir(Vec3 dir) {
  Pawn::SetFaceDir(dir);
  // Gives the animator the same direction that Pawn has just been given, so that the two agree.
  Animator->SetFloat("HorizonVector", dir.x);
}

void Beast::SetEnterMoveState() {
  Animator->SetBool("IsMove", true);
  Stat.SetMoveSpeedCondition();
  SetFaceDir(kRight);
  // Releases a hold left by a foot that was down when the last state ended. Without this, Move
  // would stand still until the next step's end.
  OnStepDepart();
  // Blinks but does not open its mouth while walking. The call also cancels a mouth motion that
  // was already scheduled.
  SetEnableAutoFaceMotion(true, false);
}

void Beast::SetAnimatorByEscapeStart() {
  // Done before the walk starts, so that no attack or skill still waiting can break into the
  // escape.
  cancelPendingActions();
  Animator->SetBool("IsMove", true);
  Animator->Play("Beast_Walk");
}

void Beast::Move() {
  // The body stands still while a foot is planted, from OnStepLand to OnStepDepart, and covers
  // ground only in between.
  if (IsHoldMoving) return;
  Host()->Translate({engine::Clock::Delta() * Stat.MoveSpeed(), 0, 0});
  MoveScoreSay();
}

void Beast::MoveScoreSay() {
  using enum eBehaviorState;
  constexpr Vec3 kAhead{8, 0, 0};

  // A beast reports its walk to the camera only once it is past x 0.
  if (Position().x <= 0) return;
  // The point reported is 8 ahead of the beast, so a beast at x 10 names x 18.
  UpdateBehaviorScore(eCameraActType::Move, IsRoleByFlyOrLong() ? ToMove_LongMove : ToMove_CloseMove,
                      Position() + kAhead);
}

void Beast::OnStepLand(float footPosX) {
  constexpr float kStepWidth = 4;

  // Holds the walk until OnStepDepart. The stamp in OnStepLandForce sets no such hold.
  IsHoldMoving = true;
  BurstAroundTroopAndProb(footPosX, kStepWidth, false);
  GameHost::BeastSound->PlayFootStepSFX(SelfData->ID);
}

void Beast::OnWingFlap() { GameHost::BeastSound->PlayFootStepSFX(SelfData->ID); }

void Beast::OnStepLandForce() {
  constexpr float kStampWidth = 14;
  BurstAroundTroopAndProb(Position().x, kStampWidth, true);
}

void Beast::BurstAroundTroopAndProb(float footPosX, float burstRangeX, bool isWithoutMargin) {
  constexpr float kLightFootWidth = 2, kTrail = 6;

  // A Long beast clears a width of 2 whatever the caller asks for, even in a stamp that would
  // otherwise be 14 wide.
  const float width = Stat.Role() == eBeastRole::Long ? kLightFootWidth : burstRangeX;
  // A normal step adds a margin of 6 on one side of the range. A stamp has none, so its range
  // stays centred on the beast.
  const RangeXInfo range =
      RangeCreator::GetRangeX(eRangePivot::Center, footPosX, width, Margin(isWithoutMargin ? 0 : kTrail, 0));
  const bool flies = IsRoleByFly();
  GameHost::BurstProbInRange(range, flies, true);
  GameHost::BurstTroopInRange(range, !flies, flies, true);
}

void Beast::UpdateBehaviorScore(eCameraActType actType, eBehaviorState state, Vec3 targetPos) {
  // BehaviorScore turns the event into a score period, which goes straight on to those who listen
  // to this beast.
  OnBehaviorScoreMic.Say(GameHost::BehaviorScore->Report(actType, state, targetPos));
}

void Beast::SetAnimationSpeed() { GameHost::GameDB->SetGameSpeedBuff(false); }

// The face

void Beast::SetEnableAutoFaceMotion(bool autoBlink, bool autoMouth) {
  // Each call schedules the next, so an earlier series would go on beside the new one.
  CancelInvoke("SetFaceBlink");
  CancelInvoke("SetFaceOpenMouth");
  // Set whichever of the two is asked for, because the queued calls check it before they play and
  // schedule again.
  AutoFaceMotion = true;
  if (autoBlink) scheduleBlink();
  if (autoMouth) scheduleOpenMouth();
}

void Beast::SetDisableAutoFaceMotion() {
  // Calls already queued are left to run. Each finds the flag off and returns without scheduling
  // another, which ends its series.
  AutoFaceMotion = false;
  Animator->SetLayerWeight(kFaceLayer, 0);
}

void Beast::scheduleBlink() {
  // The next blink comes 0.5 to 3.5 seconds from now, drawn anew each time so that beasts do not
  // blink in step.
  Invoke("SetFaceBlink", 0.5f + 3 * Random::Value(), [this] { SetFaceBlink(); });
}

void Beast::scheduleOpenMouth() {
  // Opening the mouth is rarer, with 5 to 15 seconds between times.
  Invoke("SetFaceOpenMouth", 5 + 10 * Random::Value(), [this] { SetFaceOpenMouth(); });
}

void Beast::SetFaceBlink() {
  if (!AutoFaceMotion) return;
  playFace("Blink");
  scheduleBlink();
}

void Beast::SetFaceOpenMouth() {
  if (!AutoFaceMotion) return;
  playFace("OpenMouth");
  scheduleOpenMouth();
}

void Beast::playFace(std::string_view trigger) {
  // Only the motion is left out. The caller still schedules the next one, so the series goes on
  // once the animator is live again.
  if (!Animator->IsLive()) return;
  // SetDisableAutoFaceMotion leaves the layer at weight 0, where the triggered motion would not
  // show, so the weight is raised first.
  Animator->SetLayerWeight(kFaceLayer, 1);
  Animator->SetTrigger(trigger);
}
