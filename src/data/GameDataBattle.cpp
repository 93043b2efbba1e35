// What a stage is built from: templates, wrecks, bosses, troops, support fire and the supply box.
#include <algorithm>
#include <cmath>

#include "battle/actors/Wreck.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "core/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/base/Random.h"

using engine::Random;
using engine::RoundHalfEven;

namespace {

// The last two main bosses are tougher than the rest.
constexpr int64_t kNinthBossStage = 1800;
constexpr int64_t kLastBossStage = 2000;

int64_t WholeGold(double gold) { return engine::Saturate<int64_t>(RoundHalfEven(gold)); }

}  // namespace

Ref<Object> GameData::FindWreckTemplateByID(int id) const {
  switch (id / 100000) {
    case 21:
      return WreckDic.At(id);
    case 22:
      return BollardDic.At(id);
    case 23:
      return TroopDBDic.At(id).Template;
    case 24:
      return ProbDic.At(id);
    case 41:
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
  return BattleStatusDic.At(eBattleStatus::AddSupportPowerB) * 30;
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
  const Ref<Wreck> target = GameHost::BattleWreckGenerator->FindMostLeftSideLiveWreck();
  return target ? target->Stat.MaxHP * SupplyBoxMeteorPower / affectCount : 0;
}

int GameData::GetSupplyBoxADCandy() const {
  constexpr int kMostCandy = 200;
  const int base = Random::Range(51, 66);
  const int forEachRefusal = Random::Range(9, 20);
  return std::min(base + SupplyBoxADCancelCount * forEachRefusal, kMostCandy);
}

WreckStatus GameData::GetRelevantWreckStatus(int id, int64_t stage) const {
  constexpr float kSpread = 0.15f;
  const BuildingStatusDB& building = BuildingDic.At(id / 10 * 10);
  const float s = static_cast<float>(stage);
  const float growth = std::pow(std::pow(s, 1.9f), s / 1000 + 1);
  const float variation = (Random::Value() - 0.5f) * -2 * kSpread + 1;

  WreckStatus wreck{.ID = id};
  wreck.MaxHP = (growth * s + 5) * building.HPSeed * variation;
  wreck.Def = s * 0.001f + 1;
  wreck.CrackTotalGold = WholeGold(building.GoldSeed * wreck.MaxHP);
  wreck.RemainGold = engine::SaturatingAdd(wreck.CrackTotalGold, wreck.CrackTotalGold);
  wreck.GoldPerDamage = building.GoldSeed;
  return wreck;
}

// A boss is a dozen of its city's buildings, with less gold.
WreckStatus GameData::GetRelevantBossStatus(int id, int64_t stage) const {
  WreckStatus boss = GetRelevantWreckStatus(WreckBaseID + id % WreckBaseID, stage);
  boss.ID = id;
  boss.MaxHP *= stage == kLastBossStage ? 14 : stage == kNinthBossStage ? 13 : 12;
  boss.CrackTotalGold = boss.RemainGold = WholeGold(static_cast<double>(boss.CrackTotalGold) * 0.25);
  return boss;
}

float GameData::GetRelevantTroopTotalDPS(int64_t stage) {
  constexpr std::pair<int, float> kFierceness[] = {{1800, 0.45f}, {1200, 0.42f}, {600, 0.395f},
                                                   {300, 0.35f},  {200, 0.2f},   {100, 0.15f}};
  const float s = static_cast<float>(stage);
  const float base = s / ((s * -0.001f + 4.3f) * s) * s;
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
  const int64_t place = stage % 10 == 0 ? 10 : stage % 10;
  const float share =
      area == eSpawnArea::FrontTroop ? 1 - BattleTroopBehindWreckRatio : BattleTroopBehindWreckRatio;
  return engine::RoundToInt(static_cast<float>(3 * place) * share);
}

float GameData::GetBossPower() {
  const float power = GetParkingTowerBossPower();
  if (UserProperty::CurrentStage == kNinthBossStage) return power * 1.125f;
  if (UserProperty::CurrentStage == kLastBossStage) return power * 1.275f;
  return power;
}

float GameData::GetParkingTowerBossPower() {
  return GetRelevantTroopTotalDPS(UserProperty::CurrentStage) * BattleTroopBehindWreckRatio * 0.25f;
}

int64_t GameData::GetTroopBreakGold() {
  return engine::RoundToInt(std::pow(static_cast<float>(UserProperty::CurrentStage), 1.8f));
}

float GameData::GetTroopAttackDelay() { return Random::Range(1.5f, 2.5f); }

float GameData::GetBeastSpawnDelay() { return Random::Range(0.f, 1.5f); }
