/*
 * Sets up a wreck, takes its damage and reports blows to the battle camera. Damage lowers the hit
 * points until a blow uses them up, and then the state machine takes over with Battle_Destroying.
 * The states do the sinking and the loot.
 */
#include "battle/actors/Wreck.h"

#include "battle/actors/GaugeBar.h"
#include "battle/actors/Markers.h"
#include "battle/actors/WreckStates.h"
#include "battle/stage/BehaviorScore.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/IDFinder.h"
#include "engine/animation/Animator.h"

using enum ePawnState;

// The order matters: the states must be registered before Battle_Spawn can be entered, and the ID
// that decides the rock type is known only once the status has been copied.
void Wreck::InitizlieWholeInfo(const WreckStatus& wreckStatus) {
  Initialize();
  InitializeFSMStates();
  InitializeState(Battle_Spawn);
  InitializeWreckInfo(wreckStatus);
  findPivotAndDebris();
  const std::vector<int> rocks = IDFinder::FindRockTypeWreckIDs();
  AreYouRockType = std::ranges::find(rocks, Stat.ID) != rocks.end();
}

void Wreck::Initialize() {
  constexpr float kGaugeLift = 1.27f, kGaugeScale = 0.25f;

  Pawn::Initialize();
  MainGauge()->Host()->SetPosition(Vec3(TopCenter() + Vec2(0, kGaugeLift), 0));
  MainGauge()->Host()->SetLocalScale(kGaugeScale);
  MainGauge()->SetGaugeColor({1, 0, 0, 1});
}

void Wreck::InitializeFSMStates() {
  StateList.Add(Battle_Spawn, std::make_unique<WreckStateBattle_Spawn>(this));
  StateList.Add(Battle_Idle, std::make_unique<WreckStateBattle_Idle>(this));
  StateList.Add(Battle_Destroying, std::make_unique<WreckStateBattle_Destroying>(this));
  StateList.Add(Battle_Death, std::make_unique<WreckStateBattle_Death>(this));
}

void Wreck::InitializeWreckInfo(const WreckStatus& stat) {
  Stat = stat;
  // Whatever hit points the caller passed are overwritten, so a wreck starts at full health.
  Stat.HP = Stat.MaxHP;
}

// Both markers are used without a check, so a template must have them.
void Wreck::findPivotAndDebris() {
  PivotTrans = Host()->GetInChildren<PivotMarker>(engine::Search::All)->Host();
  DebrisObj = Host()->GetInChildren<DebrisMarker>(engine::Search::All)->Host();
  DebrisObj->SetActive(false);
}

void Wreck::SetPositionAndScale(Vec3 wreckPos) {
  Host()->SetLocalPosition(wreckPos);
  Host()->SetLocalScale(10);
}

Vec2 Wreck::TopCenter() const { return {Position().x, PosWithOffset().y}; }

// Grows in steps with the height of the hit above the foot. At 4.5 a building gives 0.4 * 5 = 2
// and a bollard 0.2 * 5 = 1; a height of exactly 4 still belongs to the step below, with factor 3.
float Wreck::GetHitPosOffsetX(Vec3 hitPos) const {
  const float base = IsBollard() ? 0.2f : 0.4f;
  const float height = hitPos.y - Position().y;
  if (height > 5) return base * 6;
  if (height > 4) return base * 5;
  if (height > 3) return base * 3;
  return height > 2 ? base * 2 : base;
}

void Wreck::ReceiveDamage(float damage) {
  // Damage equal to the remaining hit points is already fatal: with 10 left, 9.9 wounds and 10
  // destroys.
  if (damage < Stat.HP) {
    Stat.HP -= damage;
    MainGauge()->SetValue(Stat.HPRate());
    SayWreckDestroyToCamera(0, eBehaviorState::ToMove_WreckDamage);
    Animator->SetTrigger("Damaged");
    return;
  }

  Stat.HP = 0;
  MainGauge()->SetValue(0);
  // A sinking wreck can still be hit. Without this test a late hit would report the destruction
  // again and ask for Battle_Destroying once more.
  if (currentState == Battle_Destroying || currentState == Battle_Death) return;
  SayWreckDestroyToCamera(0, eBehaviorState::ToMove_WreckDestroy);
  SetCurrentState(Battle_Destroying);
}

void Wreck::SayWreckDestroyToCamera(float offsetX, eBehaviorState behavior) {
  const BehaviorScore& scores = *GameHost::BehaviorScore;
  OnBehaviorScoreMic.Say(scores.Report(eCameraActType::Move, behavior, Position() + Vec3(offsetX, 0, 0)));
  OnBehaviorScoreMic.Say(scores.ZoomInOutScorePeriods.At(eBehaviorState::ToZoom_Attack));
}

void Wreck::SetAnimatorByDeath(bool isInactiveGauge) {
  Animator->SetBool("Death", true);
  if (isInactiveGauge) SetActiveMainGaugeBar(false);
}
