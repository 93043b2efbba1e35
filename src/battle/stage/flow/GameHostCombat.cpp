// How blows and heals find their targets.
#include "battle/actors/Beast.h"
#include "battle/actors/Prob.h"
#include "battle/actors/Troop.h"
#include "battle/actors/TroopRoutineProxy.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/field/BattleProbGenerator.h"
#include "battle/stage/field/BattleTroopGenerator.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "core/App.h"
#include "core/fx/DeactiveFXPool.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "engine/physics/Collider.h"

using engine::Random;

namespace GameHost {
namespace {

// Turns a range or a named target, with a power, into blows and heals. Beast hits run from a
// lookup in the generator's Finder through strike to damageToBeast, which divides by defense and
// calls for an escape check when ReciveDamage returns false. Wreck hits use the leftmost live
// wreck unless the caller names one, then pass through sendDamageToTargetWreck for the damage
// spread, the popup and a loot roll. No state is held here between calls; the generators, pools
// and StageChanger own it, so they must exist before a call comes in.
const BattleBeastFinder& finder() { return *BattleBeastGenerator->Finder; }

bool attemptAttack(Ref<Beast> attacker, float tolerance) {
  const Ref<Wreck> wreck = BattleWreckGenerator->FindMostLeftSideLiveWreck();
  // Reach is measured against the left edge of the wreck's collider. With a reach of 4.995 and an
  // edge at 5, a plain attack fails, while the rush tolerance of 0.01 lifts it to 5.005 and lets
  // it through. On failure the attacker keeps whatever TargetWreck it had.
  if (!wreck || attacker->AttackRangeWithPos() + tolerance < wreck->Coll2D()->Bounds().min.x) return false;
  attacker->TargetWreck = wreck;
  return true;
}

Vec2 strike(Ref<Beast> beast, float power) {
  // A zero vector stands for "no target"; the SendDamageToClosest functions hand it straight to
  // their callers.
  if (!beast) return Vec2(0);
  const Vec2 hitPos = beast->RandomHitPos();
  SendDamageToBeast(beast, power, hitPos, true, eTroopFire::Normal);
  return hitPos;
}

Vec2 strike(Ref<Beast> beast, float power, const std::function<void(Vec2)>& playExpFX) {
  if (!beast) return Vec2(0);
  const Vec2 hitPos = beast->RandomHitPos();
  // The effect waits for damageToBeast to accept the blow, so a beast already out of stamina shows
  // none. The overload above plays its effect before the damage, whatever the outcome.
  if (damageToBeast(beast, power)) engine::Call(playExpFX, beast->RandomHitPos());
  return hitPos;
}

float sendDamageToTargetWreck(Ref<Wreck> targetWreck, Vec3 hitPos, float damageAmount, float criRatio,
                              bool isSupportFireAttack) {
  constexpr float kWeakest = 0.875f, kStrongest = 1.0625f;

  // Defense is applied before the random spread: 100 left after defense lands between 87.5 and
  // 106.25.
  float damage =
      targetWreck->CalculateDamageFromDefensive(damageAmount) * Random::Range(kWeakest, kStrongest);
  const Ref<UIService> ui = App::Instance()->UI;
  // Support fire ignores criRatio even if one is given. Otherwise a ratio of 0 or less means a
  // plain blow and is not multiplied in. The ratio is applied before the popup, so 100 at a ratio
  // of 2 both shows and deals 200.
  if (isSupportFireAttack) {
    ui->ShowSkillDmgPopMsg(damage, hitPos);
  } else if (criRatio > 0) {
    damage *= criRatio;
    ui->ShowCriDmgPopMsg(damage, hitPos);
  } else {
    ui->ShowDmgPopMsg(damage, hitPos);
  }

  // One loot roll per blow that gets this far, whether or not it finishes the wreck.
  TryLootEquipItem(kLootByWreckHit);
  targetWreck->ReceiveDamage(damage);
  return damage;
}

// Handed to HealByHealer as a callback, so the number shown is the amount it is called with.
void showHealPopMsg(float amount, Vec2 beastPos) {
  constexpr Vec2 kOverHead{0, 5};
  App::Instance()->UI->ShowHealPopMsg(amount, Vec3(beastPos + kOverHead, 0));
}

}  // namespace

bool IsWreckInRange(RangeXInfo range) {
  return BattleWreckGenerator->IsWreckInRange(range.StartX, range.EndX);
}

bool IsBeastInsideScreen() { return !finder().ClosestBeastsInScreen().empty(); }

bool hasAliveBeast() { return finder().FindAliveBeast() != nullptr; }

bool AttemptAttackToWreck(Ref<Beast> attacker) { return attemptAttack(attacker, 0); }

bool AttemptAttackToWreckByRushSkill(Ref<Beast> attacker) {
  // A rush stops exactly at the edge, which rounding may put a hair out of reach.
  constexpr float kTolerance = 0.01f;
  return attemptAttack(attacker, kTolerance);
}

// Only answers whether a beast is in range. Unlike the wreck attempts above, it stores no target
// on the attacker.
bool AttemptAttackToBeast(Ref<Troop> attacker) { return IsFoundClosestBeastInRange(attacker->TargetRange()); }

bool IsFoundClosestBeastInRange(RangeXInfo range) {
  return finder().FindClosestBeast(range.StartX, range.EndX) != nullptr;
}

bool IsFoundClosestGroundBeastInRange(RangeXInfo range) {
  return finder().FindClosestGroundBeast(range.StartX, range.EndX) != nullptr;
}

bool IsHitSuccessByTroop() { return Random::Value() < GameData::GetTroopNormalAttackHitProbability(); }

WreckStatus CreateWreckStatus(int id) { return {.ID = id, .MaxHP = 1, .HP = 1, .Power = 1}; }

// Mind the argument order: the ratio comes before the position here, and after it in the overload
// that takes a wreck. That overload also deals with a search that found nothing, by returning 0.
float SendDamageToWreck(float damageAmount, float criRatio, Vec3 hitPos, bool isSubAttack) {
  return SendDamageToWreck(BattleWreckGenerator->FindMostLeftSideLiveWreck(), hitPos, damageAmount, criRatio,
                           isSubAttack);
}

float SendDamageToWreck(Ref<Wreck> targetWreck, Vec3 hitPos, float damageAmount, float criRatio,
                        bool isSupportFireAttack) {
  // The wreck may have died since the caller picked it, so it is checked again; a return of 0
  // means no popup and no loot roll either.
  if (!targetWreck || !targetWreck->IsWreckAlive()) return 0;
  return sendDamageToTargetWreck(targetWreck, hitPos, damageAmount, criRatio, isSupportFireAttack);
}

bool damageToBeast(Ref<Beast> to, float damage) {
  // The result tells whether the blow was accepted, not whether the beast withstood it: the blow
  // that drives it off still returns true. The beast must not be null, and its defense must not be
  // zero, as it divides the damage: 100 against a defense of 4 takes 25.
  if (to->Stat.Stamina() <= 0) return false;
  if (!to->ReciveDamage(damage / to->Stat.Defense())) {
    StageChanger->CheckStageChange(eBattleStageState::BeastEscape);
  }
  return true;
}

// The position serves only the effect, which plays before the damage and even if the beast has no
// stamina left to lose.
bool SendDamageToBeast(Ref<Beast> to, float damage, Vec2 hitPos, bool isPlayExpFX, eTroopFire fireType) {
  if (isPlayExpFX) PlayBeastDamagedEffect(hitPos, fireType);
  return damageToBeast(to, damage);
}

bool SendDamageToBeast(Ref<Beast> to, float damage, Vec2 hitPos, const std::function<void(Vec3)>& playFX) {
  engine::Call(playFX, Vec3(hitPos, 0));
  return damageToBeast(to, damage);
}

// Fire types other than Normal and Missile show nothing here.
void PlayBeastDamagedEffect(Vec2 hitPos, eTroopFire fireType) {
  if (fireType == eTroopFire::Normal) BeastDmgFXPool->PopObj(hitPos);
  if (fireType == eTroopFire::Missile) BeastDmgExpFXPool->PopObj(hitPos);
}

Vec2 SendDamageToClosestAnyRoleBeast(RangeXInfo range, float power) {
  return strike(finder().FindClosestBeast(range.StartX, range.EndX), power);
}

Vec2 SendDamageToClosestAnyRoleBeast(RangeXInfo range, float power,
                                     const std::function<void(Vec2)>& playExpFX) {
  return strike(finder().FindClosestBeast(range.StartX, range.EndX), power, playExpFX);
}

Vec2 SendDamageToClosestGroundBeast(RangeXInfo range, float power) {
  return strike(finder().FindClosestGroundBeast(range.StartX, range.EndX), power);
}

Vec2 SendDamageToClosestGroundBeast(RangeXInfo range, float power,
                                    const std::function<void(Vec2)>& playExpFX) {
  return strike(finder().FindClosestGroundBeast(range.StartX, range.EndX), power, playExpFX);
}

Vec2 SendDamageToRandomBeast(RangeXInfo range, float power) {
  const auto beasts = finder().FindBeastsInRange(range.StartX, range.EndX);
  if (beasts.empty()) return Vec2(0);
  // With three beasts this asks for Range(0, 3) and relies on the upper bound being excluded,
  // since at(3) would throw. The empty check has to come first, because an empty list has no valid
  // index.
  return strike(beasts.at(Random::Range(0, static_cast<int>(beasts.size()))), power);
}

// Every beast gets the full healValPer; it is not shared out among them.
void HealToWholeBeast(float healValPer, const HealFX& playFX) {
  for (const auto& beast : BattleBeastGenerator->GenerateBeasts)
    HealToBeast(beast, healValPer, playFX, false);
}

void HealToBeast(Ref<Beast> beast, float healAffect, const HealFX& playFX, bool fromSupportFire) {
  constexpr float kWeakest = 0.875f;

  if (fromSupportFire) {
    // Only support fire varies the heal and passes the popup along: 80 becomes something between
    // 70 and 80.
    beast->HealByHealer(healAffect * Random::Range(kWeakest, 1.f), showHealPopMsg);
  } else {
    beast->Heal(healAffect);
  }
  // Called directly, not through engine::Call as the damage effects are, so callers must pass
  // something callable.
  playFX(beast->Position(), beast->Host());
}

void BurstTroopInRange(RangeXInfo range, bool isDestroyGroundType, bool isDestroyFlyType,
                       bool isRequestReward) {
  for (const auto& troop : BattleTroopGenerator->FindTroopsInRange(range.StartX, range.EndX)) {
    const bool isAskedFor = troop->IsGroundRole() ? isDestroyGroundType : isDestroyFlyType;
    // The troop's role picks which of the two flags applies. The range is then tested again
    // against the collision point, so a troop the generator returned is spared if that point lies
    // outside.
    if (!isAskedFor || !range.Contains(troop->CollisionPoint())) continue;
    // Set before DestroyTroop, so that the flag is already in place when the troop enters its
    // death state.
    troop->IsRequestReward = isRequestReward;
    DestroyTroop(troop);
  }
}

void DestroyTroop(Ref<Troop> troop) { troop->SetCurrentState(ePawnState::Battle_Death); }

void BurstTroopInRangeByDelayTime(RangeXInfo range) { troopCorProxy->BurstTroopInRangeByDelayTime(range); }

void BurstProbInRange(RangeXInfo range, bool isExecutorByFlyType, bool isRequestReward) {
  constexpr float kLongestDelay = 0.15f;

  if (isExecutorByFlyType) return;
  for (const auto& prob : BattleProbGenerator->FindProbInRange(range.StartX, range.EndX)) {
    // The object is reserved at once because the burst itself comes after a random delay of up to
    // 0.15.
    BattleProbGenerator->ReserveDestroy(prob);
    BuildingDeathSmallFXPool->PopObjRandomDelay(prob->Host()->Position(), 0, kLongestDelay,
                                                [prob, isRequestReward] {
                                                  // The object may be gone by the time the delay is
                                                  // over; without this check it could burst and pay
                                                  // out after its destruction.
                                                  if (!prob || prob->IsDestroyed()) return;
                                                  prob->Burst();
                                                  if (isRequestReward)
                                                    RequestFieldObjBreakGold(prob->Host()->Position());
                                                });
  }
}

}  // namespace GameHost
