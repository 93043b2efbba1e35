/*
 * Builds the ids of the current stage's content by adding a base for the kind, a theme in
 * thousands, a region in hundreds and a number within the region. The theme comes from the
 * player's current stage and the region from GameHost::StagePeriodIndex, so that index has to be
 * brought up to date whenever the stage changes. Maps, bosses and rocks get ids by arithmetic
 * alone; the other finders pick the ids that exist in the game data's dictionaries.
 */
#include "core/IDFinder.h"

#include <algorithm>

#include "core/GameHost.h"
#include "data/ContentIDs.h"
#include "data/GameData.h"
#include "data/UserProperty.h"

namespace {

using namespace content_id;

constexpr int kStagesPerTheme = 200;
constexpr int kThemeBlock = 1000;
constexpr int kRegionBlock = 100;
constexpr int kThemeCount = 10;

// The id of the nth theme, counted from 1; the tenth is called 0.
constexpr int64_t Theme(int n) { return n * kThemeBlock; }

constexpr int kField = 100;
constexpr int kEnterCity = 200;
constexpr int kCity = 300;
constexpr int kLeaveCity = 400;

// Keeps the keys from `first` up to but not including `first + size`: 1100 and 100 keep 1100 to
// 1199. Nothing in the block gives an empty list.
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

// Stages 1 to 200 give 1000 and stage 201 gives 2000; the subtraction keeps stage 200 in the first
// theme. Stages 1801 to 2000 reach 10000, which is written as 0.
int64_t IDFinder::ThemeID() {
  const int64_t theme = kThemeBlock * ((UserProperty::CurrentStage - 1) / kStagesPerTheme + 1);
  return theme == Theme(kThemeCount) ? 0 : theme;
}

// Places 2 and 3 are field, 4 and 5 the way into the city, and later ones the city. Place 1 leaves
// the city of the period before. An index outside the period, such as the initial 0, gives 0.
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
  const int base = UserProperty::IsBossStage() ? kBossMap : kMap;
  return static_cast<int>(base + ThemeID() + RegionID() + MapUniqueId);
}

// `stage` only decides whether the ninth theme is borrowed; region and boss number still follow
// the current stage.
int IDFinder::FindCurrentStageBossID(int64_t stage) {
  // The last theme has no sub-boss of its own and borrows the ninth's.
  constexpr int64_t kLastSubBossStage = 1900;
  const int64_t theme = stage == kLastSubBossStage ? Theme(9) : ThemeID();
  return static_cast<int>(kBoss + theme + RegionID() + BossUniqueID());
}

std::vector<int> IDFinder::FindCurrentStageWreckIDs() {
  return KeysInBlock(GameHost::GameDB->WreckDic, kWreck + ThemeID() + RegionID(), kRegionBlock);
}

std::vector<int> IDFinder::FindCurrentStageBollardIDs() {
  return KeysInBlock(GameHost::GameDB->BollardDic, kBollard + ThemeID() + RegionID(), kRegionBlock);
}

std::vector<int> IDFinder::FindCurrentStageProbIDs() {
  // Props are shared by a group of themes. The block right at the theme's id serves all its
  // regions, and the region's own block is added after it.
  const int64_t common = kProb + getReprecentThemeID(ThemeID());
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

  // Takes the whole block of the group's theme, since a troop's regions are listed in its data and
  // not read from its id.
  std::vector<int> ids = KeysInBlock(troops, kTroop + getReprecentThemeID(ThemeID()), kThemeBlock);
  std::erase_if(ids, [&](int id) {
    const TroopDB& troop = troops.At(id);
    return std::ranges::none_of(troop.CoverageRegion, isHere) || !troop.IsSameRole(role);
  });
  return ids;
}

std::vector<int> IDFinder::FindRockTypeWreckIDs() {
  const int theme = static_cast<int>(ThemeID());
  if (isSpaceTheme(theme)) return {};
  // The first building of the fields, and the first two bollards of the fields and of the way into the city.
  const int wrecks = kWreck + theme, bollards = kBollard + theme;
  // These ids are composed and not looked up. Theme 2000 gives wreck 2101 and bollards 2101, 2102,
  // 2201 and 2202, each on top of its base.
  return {wrecks + kField + 1, bollards + kField + 1, bollards + kField + 2, bollards + kEnterCity + 1,
          bollards + kEnterCity + 2};
}

// Themes 1000 to 3000 share 1000, 4000 to 6000 share 4000, 7000 and 8000 share 7000, and 9000 and
// the tenth, 0, share 9000.
int64_t IDFinder::getReprecentThemeID(int64_t theme) {
  if (theme == 0) return Theme(9);
  if (theme < Theme(1) || theme > Theme(kThemeCount)) return theme;
  if (theme < Theme(4)) return Theme(1);
  if (theme < Theme(7)) return Theme(4);
  return theme < Theme(9) ? Theme(7) : Theme(9);
}

bool IDFinder::isSpaceTheme(int64_t theme) {
  return theme == Theme(4) || theme == Theme(5) || theme == Theme(6);
}
