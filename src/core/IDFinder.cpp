#include "core/IDFinder.h"

#include <algorithm>

#include "core/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"

namespace {

constexpr int kWreckBase = 2100000;
constexpr int kBollardBase = 2200000;
constexpr int kTroopBase = 2300000;
constexpr int kProbBase = 2400000;
constexpr int kMapBase = 3000000;
constexpr int kBossMapBase = 3100000;
constexpr int kBossBase = 4100000;

constexpr int kStagesPerTheme = 200;
constexpr int kThemeBlock = 1000;
constexpr int kRegionBlock = 100;

constexpr int kField = 100;
constexpr int kEnterCity = 200;
constexpr int kCity = 300;
constexpr int kLeaveCity = 400;

template <class Value>
std::vector<int> KeysInBlock(const Dictionary<int, Value>& templates, int64_t first, int size) {
  std::vector<int> ids = templates.Keys();
  std::erase_if(ids, [&](int id) { return id < first || id >= first + size; });
  return ids;
}

eMapType MapTypeOf(int64_t region) {
  switch (region) {
    case kField:
      return eMapType::Field;
    case kEnterCity:
      return eMapType::EnterCity;
    case kCity:
      return eMapType::City;
    case kLeaveCity:
      return eMapType::LeaveCity;
    default:
      return eMapType::AnyWhere;
  }
}

}  // namespace

int64_t IDFinder::ThemeID() {
  const int64_t theme = kThemeBlock * ((UserProperty::CurrentStage - 1) / kStagesPerTheme + 1);
  return theme == 10 * kThemeBlock ? 0 : theme;
}

int64_t IDFinder::RegionID() {
  const int index = GameHost::StagePeriodIndex;
  if (index < 1 || index > GameHost::STAGE_PERIOD) return 0;
  // The very first stage has no city behind it to leave.
  if (index == 1) return UserProperty::CurrentStage <= GameHost::STAGE_PERIOD ? kField : kLeaveCity;
  if (index <= 3) return kField;
  return index <= 5 ? kEnterCity : kCity;
}

int IDFinder::BossUniqueID() {
  const eStageType type = UserProperty::CurStageType();
  if (type == eStageType::NormalStage) return 0;
  return type == eStageType::MainBossStage ? 1 : 2;
}

int IDFinder::FindCurrentStageMapID() {
  const int base = UserProperty::IsBossStage() ? kBossMapBase : kMapBase;
  return static_cast<int>(base + ThemeID() + RegionID() + MapUniqueId);
}

int IDFinder::FindCurrentStageBossID(int64_t stage) {
  // The last theme has no sub-boss of its own and borrows the ninth's.
  const int64_t theme = stage == 1900 ? 9000 : ThemeID();
  return static_cast<int>(kBossBase + theme + RegionID() + BossUniqueID());
}

std::vector<int> IDFinder::FindCurrentStageWreckIDs() {
  return KeysInBlock(GameHost::GameDB->WreckDic, kWreckBase + ThemeID() + RegionID(), kRegionBlock);
}

std::vector<int> IDFinder::FindCurrentStageBollardIDs() {
  return KeysInBlock(GameHost::GameDB->BollardDic, kBollardBase + ThemeID() + RegionID(), kRegionBlock);
}

std::vector<int> IDFinder::FindCurrentStageProbIDs() {
  const int64_t common = kProbBase + getReprecentThemeID(ThemeID());
  std::vector<int> ids = KeysInBlock(GameHost::GameDB->ProbDic, common, kRegionBlock);
  const std::vector<int> regional = KeysInBlock(GameHost::GameDB->ProbDic, common + RegionID(), kRegionBlock);
  ids.insert(ids.end(), regional.begin(), regional.end());
  return ids;
}

std::vector<int> IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole role) {
  const auto& troops = GameHost::GameDB->TroopDBDic;
  const auto isHere = [here = MapTypeOf(RegionID())](eMapType type) {
    return type == here || type == eMapType::AnyWhere;
  };

  std::vector<int> ids = KeysInBlock(troops, kTroopBase + getReprecentThemeID(ThemeID()), kThemeBlock);
  std::erase_if(ids, [&](int id) {
    const TroopDB& troop = troops.At(id);
    return std::ranges::none_of(troop.CoverageRegion, isHere) || !troop.IsSameRole(role);
  });
  return ids;
}

std::vector<int> IDFinder::FindRockTypeWreckIDs() {
  const int theme = static_cast<int>(ThemeID());
  if (isSpaceTheme(theme)) return {};
  const int bollards = kBollardBase + theme;
  return {kWreckBase + theme + 101, bollards + 101, bollards + 102, bollards + 201, bollards + 202};
}

int64_t IDFinder::getReprecentThemeID(int64_t theme) {
  if (theme == 0) return 9000;
  if (theme < 1000 || theme > 10000) return theme;
  if (theme < 4000) return 1000;
  if (theme < 7000) return 4000;
  return theme < 9000 ? 7000 : 9000;
}

bool IDFinder::isSpaceTheme(int64_t theme) { return theme == 4000 || theme == 5000 || theme == 6000; }
