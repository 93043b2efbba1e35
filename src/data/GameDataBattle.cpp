// What a stage is built from: templates, wrecks, bosses, troops, support fire and the supply box.
#include <algorithm>
#include <cmath>

#include "data/ContentIDs.h"
#include "data/FloorsAbove.h"
#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/UserProperty.h"
#include "engine/base/Random.h"

using engine::Random;
using engine::RoundHalfEven;

namespace {

// The last two main bosses are tougher than the rest.
constexpr int64_t kNinthBossStage = 1800;
constexpr int64_t kLastBossStage = 2000;

// A boss fires a quarter as hard as the troops behind the wrecks.
constexpr float kBossShareOfTroops = 0.25f;

int64_t WholeGold(double gold) { return engine::Saturate<int64_t>(RoundHalfEven(gold)); }

}  // namespace

Ref<Object> GameData::FindWreckTemplateByID(int id) const {
  using namespace content_id;
  switch (id / kKindBlock) {
    case kWreck / kKindBlock:
      return WreckDic.At(id);
    case kBollard / kKindBlock:
      return BollardDic.At(id);
    case kTroop / kKindBlock:
      return TroopDBDic.At(id).Template;
    case kProb / kKindBlock:
      return ProbDic.At(id);
    case kBoss / kKindBlock:
      return BossDic.At(id);
    default:
      return nullptr;
  }
}

// The fifth digit from the left is the region's.
eMapType GameData::GetMapTypeById(int mapID) {
  const std::string digits = std::to_string(mapID);
  if (digits.size() < 5 || digits[4] < '1' || digits[4] > '4') return eMapType::AnyWhere;
  return static_cast<eMapType>(digits[4] - '1');
}

float GameData::GetSupportDropFirePower() const {
  return BattleStatusDic.At(eBattleStatus::AddSupportPowerA);
}

float GameData::GetSupportHealPower() const {
  constexpr float kHealPerPower = 30;
  return BattleStatusDic.At(eBattleStatus::AddSupportPowerB) * kHealPerPower;
}

float GameData::GetSupportAttackerPower() const {
  return BattleStatusDic.At(eBattleStatus::AddSupportPowerC);
}

TimeSpan GameData::GetBattleSupportFireCoolTime(eCoolTime type) const {
  float reduction = 0;
  if (type == eCoolTime::BattleAssistA) reduction = GetInventionValue(eInvent::ReduceSupportSkillCooltimeA);
  if (type == eCoolTime::BattleAssistB) reduction = GetInventionValue(eInvent::ReduceSupportSkillCooltimeB);
  if (type == eCoolTime::BattleAssistC) reduction = GetInventionValue(eInvent::ReduceSupportSkillCooltimeC);
  return toMilliseconds(CoolTimeDic.At(type).TotalSeconds() * (1 - reduction));
}

float GameData::GetSupplyBoxMeteoDamageAmount(int affectCount) const {
  const std::optional<float> maxHP = floors_above::Battle->LeftmostLiveWreckMaxHP();
  return maxHP ? *maxHP * SupplyBoxMeteorPower / affectCount : 0;
}

int GameData::GetSupplyBoxADCandy() const {
  constexpr int kMostCandy = 200;
  // A base of 51 to 65 candy, and 9 to 19 more for every refusal.
  const int base = Random::Range(51, 66);
  const int forEachRefusal = Random::Range(9, 20);
  return std::min(base + SupplyBoxADCancelCount * forEachRefusal, kMostCandy);
}

// The hit points grow as a power of the stage, a power that itself grows by one for every thousand stages.
// assets/tables/curves.txt copies this as WreckHP, by which the beasts are tuned.
WreckStatus GameData::GetRelevantWreckStatus(int id, int64_t stage) const {
  constexpr float kPower = 1.9f;
  constexpr float kStagesForAnotherPower = 1000;
  constexpr float kLeastHP = 5;
  constexpr float kSpread = 0.15f;
  constexpr float kDefencePerStage = 0.001f;
  // Every building of a row shares the row of its tens.
  const BuildingStatusDB& building = BuildingDic.At(id / 10 * 10);
  const float s = static_cast<float>(stage);
  const float growth = std::pow(std::pow(s, kPower), s / kStagesForAnotherPower + 1);
  const float variation = (Random::Value() - 0.5f) * -2 * kSpread + 1;

  WreckStatus wreck{.ID = id};
  wreck.MaxHP = (growth * s + kLeastHP) * building.HPSeed * variation;
  wreck.Def = s * kDefencePerStage + 1;
  wreck.CrackTotalGold = WholeGold(building.GoldSeed * wreck.MaxHP);
  wreck.RemainGold = engine::SaturatingAdd(wreck.CrackTotalGold, wreck.CrackTotalGold);
  wreck.GoldPerDamage = building.GoldSeed;
  return wreck;
}

// A boss is a dozen of its city's buildings, with less gold.
WreckStatus GameData::GetRelevantBossStatus(int id, int64_t stage) const {
  constexpr int kBuildings = 12, kNinthBossBuildings = 13, kLastBossBuildings = 14;
  constexpr double kGoldShare = 0.25;
  WreckStatus boss = GetRelevantWreckStatus(WreckBaseID + id % WreckBaseID, stage);
  boss.ID = id;
  boss.MaxHP *= stage == kLastBossStage    ? kLastBossBuildings
                : stage == kNinthBossStage ? kNinthBossBuildings
                                           : kBuildings;
  boss.CrackTotalGold = boss.RemainGold = WholeGold(static_cast<double>(boss.CrackTotalGold) * kGoldShare);
  return boss;
}

// A part that grows a little faster than the stage, and from stage 100 a part that grows with its logarithm,
// by a fierceness that rises in steps.
float GameData::GetRelevantTroopTotalDPS(int64_t stage) {
  constexpr float kDivisor = 4.3f, kDivisorFallPerStage = 0.001f;
  constexpr std::pair<int, float> kFierceness[] = {{1800, 0.45f}, {1200, 0.42f}, {600, 0.395f},
                                                   {300, 0.35f},  {200, 0.2f},   {100, 0.15f}};
  const float s = static_cast<float>(stage);
  const float base = s / ((s * -kDivisorFallPerStage + kDivisor) * s) * s;
  for (const auto& [fromStage, fierceness] : kFierceness) {
    if (stage >= fromStage) return base + std::log10(s) * s * fierceness;
  }
  return base;
}

float GameData::GetEachTroopDPS(float troopCount, int64_t stage) {
  return GetRelevantTroopTotalDPS(stage) / troopCount;
}

float GameData::GetDamageByDPS(float targetDPS, float shotCount, float attackDelay) {
  constexpr float kShotGap = 0.1f;
  return targetDPS / shotCount * ((shotCount - 1) * kShotGap + attackDelay);
}

int GameData::GetRelevantTroopCount(int64_t stage, eSpawnArea area) {
  constexpr int kTroopsPerPlace = 3;
  const int64_t place =
      stage % GameHost::STAGE_PERIOD == 0 ? GameHost::STAGE_PERIOD : stage % GameHost::STAGE_PERIOD;
  const float share =
      area == eSpawnArea::FrontTroop ? 1 - BattleTroopBehindWreckRatio : BattleTroopBehindWreckRatio;
  return engine::RoundToInt(static_cast<float>(kTroopsPerPlace * place) * share);
}

float GameData::GetBossPower() {
  constexpr float kNinthBossFactor = 1.125f, kLastBossFactor = 1.275f;
  const float power = GetParkingTowerBossPower();
  if (UserProperty::CurrentStage == kNinthBossStage) return power * kNinthBossFactor;
  if (UserProperty::CurrentStage == kLastBossStage) return power * kLastBossFactor;
  return power;
}

float GameData::GetParkingTowerBossPower() {
  return GetRelevantTroopTotalDPS(UserProperty::CurrentStage) * BattleTroopBehindWreckRatio *
         kBossShareOfTroops;
}

int64_t GameData::GetTroopBreakGold() {
  constexpr float kPower = 1.8f;
  return engine::RoundToInt(std::pow(static_cast<float>(UserProperty::CurrentStage), kPower));
}

float GameData::GetTroopAttackDelay() { return Random::Range(1.5f, 2.5f); }

float GameData::GetBeastSpawnDelay() { return Random::Range(0.f, 1.5f); }
