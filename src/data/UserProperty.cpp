/*
 * Fills the player's containers with starting entries, and works out stage types, beast levels and
 * the creator's stack from them. The state is static and shared, and the lookups by beast id count
 * on the entries made by InitializeUserProperty, so that has to run first. Beast levels are
 * written here through setSpeciesLevel, which keeps a species and its mutant equal.
 */
#include "data/UserProperty.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameHostData.h"
#include "engine/base/Clock.h"
#include "engine/base/Math.h"

using engine::EnumValues;
using GameHost::GameDB;

void UserProperty::InitializeUserProperty() {
  for (int id : GameDB->BeastKeyIDList) {
    BeastLevel.Add(id, 0);
    BeastKnownDic.Add(id, false);
    // An id that is its own species is not a mutant's, so mutants get no book reward of their own.
    if (id == SpeciesOf(id)) BeastBookRewardPayRecord.Add(id, false);
  }
  for (auto type : EnumValues<eLobbyStatus>()) LobbyFuncLevel.Add(type, 0);
  for (auto type : EnumValues<eBattleItem>()) BattleFuncLevel.Add(type, 0);
  for (auto type : EnumValues<eInvent>()) InventLevel.Add(type, UserInventData(type));
  for (auto quest : EnumValues<eQuest>()) QuestLevel.Add(quest, 0);
  // A finish time in the distant past means that each cool time starts out ended.
  for (auto type : EnumValues<eCoolTime>()) CoolTimeFinishDic.Add(type, LongAgo());
  BossClearInfos = BossClear::CreateBossClearContainer();
  for (int id : GameDB->BossKeyIDList) BossRewardPayRecord.Add(id, false);
}

eStageType UserProperty::CurStageType() {
  constexpr int kThemeStages = 200;
  // Stage 400 leaves 0 and is a main boss, 300 leaves 100 and is a sub boss, and 250 leaves 50 and
  // is normal.
  switch (CurrentStage % kThemeStages) {
    case 0:
      return eStageType::MainBossStage;
    case kThemeStages / 2:
      return eStageType::SubBossStage;
    default:
      return eStageType::NormalStage;
  }
}

// The pointer leads into BossClearInfos, so it must not be kept once that vector is refilled. It
// is null only when there are no records.
BossClear* UserProperty::GetCurStageBeforeBossClearInfo() {
  for (BossClear& boss : BossClearInfos) {
    if (boss.Stage == CurrentStage) return &boss;
  }
  return BossClearInfos.empty() ? nullptr : &BossClearInfos.back();
}

void UserProperty::SetBeastKnownMaxID() {
  for (auto [id, isKnown] : BeastKnownDic) {
    if (isKnown) BeastKnownMaxID = std::max(BeastKnownMaxID, id);
  }
}

bool UserProperty::SetBeastDiscovery(int beastID) {
  if (BeastKnownDic.At(beastID)) return false;

  // The level is shared, so a beast whose species or mutant was raised earlier keeps that level
  // instead of falling back to 1.
  if (BeastLevel.At(beastID) == 0) setSpeciesLevel(beastID, 1);
  BeastKnownDic.Set(beastID, true);
  BeastKnownMaxID = std::max(BeastKnownMaxID, beastID);
  return true;
}

void UserProperty::setSpeciesLevel(int beastID, int level) {
  BeastLevel.Set(SpeciesOf(beastID), level);
  BeastLevel.Set(MutantOf(beastID), level);
}

bool UserProperty::IsSkillUseLevel(int beastID) {
  return BeastLevel.At(beastID) >= GameDB->BeastSkillUseLevel;
}

int UserProperty::GetSumBeastLevel() {
  int sum = 0;
  for (auto [id, level] : BeastLevel) {
    // Mutants are left out because their entries mirror the species: a pair at level 5 adds 5, not
    // 10.
    if (id != MutantOf(id) && level > 0) sum = engine::SaturatingAdd(sum, level);
  }
  return sum;
}

int UserProperty::GetQuestKnownMutantCount() {
  int count = 0;
  for (auto [id, isKnown] : BeastKnownDic) {
    if (isKnown && id == MutantOf(id)) ++count;
  }
  return count;
}

void UserProperty::AddBeastStack(int count) {
  // With a maximum of 10 and a stack of 8, adding 5 gives 10 and adding -20 gives 0. A stack
  // already above the maximum is cut even when the count is 0.
  CreatorStack = std::min(std::max(engine::SaturatingAdd(CreatorStack, count), 0), GameDB->CreatorMaxStack());
}

void UserProperty::AddBeastStackForTime(TimeSpan duration) {
  // CreatorTime is the seconds one beast takes: 600 seconds at 30 each add 20 beasts.
  AddBeastStack(engine::RoundToInt(duration.TotalSeconds() / GameDB->CreatorTime()));
}

// The time away since the last save, as App::LeaveTime counts it. A clock that was set back makes it
// negative, and takes beasts from the stack.
void UserProperty::AddBeastStackForSleepTime() {
  AddBeastStackForTime(engine::Clock::UtcNow() - LastSavedTime);
}
