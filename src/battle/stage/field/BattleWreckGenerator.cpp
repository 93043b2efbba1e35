/*
 * Builds the bollards and the main building in order from the left, then answers range, collision
 * and death queries from that one ordered list. A wreck's place in the list is also its zone, so
 * the order of creation decides where it stands. The leftmost live wreck is cached and looked up
 * again only once it has died. Initialize must come before PrepareWrecks, which needs the parent
 * it stores.
 */
#include "battle/stage/field/BattleWreckGenerator.h"

#include "battle/actors/Wreck.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleCamera.h"
#include "battle/stage/field/MapElements.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/RangeCreator.h"
#include "core/App.h"
#include "core/IDFinder.h"
#include "core/SceneObjectCreator.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"

namespace {

int BollardCount() {
  constexpr int kByPeriodIndex[GameHost::STAGE_PERIOD] = {1, 0, 1, 1, 2, 1, 2, 2, 3, 3};

  // The period index counts from 1: index 5 reads entry 4 and gives 2 bollards. The highest count,
  // 3, plus the main building fills the four battle zones.
  const int index = GameHost::StagePeriodIndex;
  if (index < 1 || index > GameHost::STAGE_PERIOD || UserProperty::CurrentStage == 1) return 0;
  return kByPeriodIndex[index - 1];
}

}  // namespace

void BattleWreckGenerator::Initialize() { wrecksParentTransform = GameHost::Bind->Battle->WrecksParent; }

// Appends to the list, so the list must be empty on entry or the zones would not start from the
// left. The main building is added on every stage, which is why front() is valid.
void BattleWreckGenerator::PrepareWrecks() {
  const std::vector<int> bollardIDs = IDFinder::FindCurrentStageBollardIDs();
  for (int left = BollardCount(); left > 0; --left) addWreck(bollardIDs);
  addWreck(IDFinder::FindCurrentStageWreckIDs());
  mostLeftSideLiveWreck = GenerateWrecks.front();
}

void BattleWreckGenerator::addWreck(const std::vector<int>& candidateIDs) {
  // The upper bound is exclusive, so each candidate can be drawn; at() throws if there are none.
  const int id = candidateIDs.at(engine::Random::Range(0, static_cast<int>(candidateIDs.size())));
  const WreckStatus status = GameHost::GameDB->GetRelevantWreckStatus(id, UserProperty::CurrentStage);
  // Read before the push: with two bollards already listed, the main building gets index 2, the
  // third zone.
  const auto zone = static_cast<eBattleZone>(GenerateWrecks.size());

  const Ref<Wreck> wreck =
      SceneObjectCreator::Instantiate(status.Template(), Vec3(0), wrecksParentTransform)->Add<Wreck>();
  wreck->InitizlieWholeInfo(status);
  wreck->SetPositionAndScale(
      App::Instance()->MapElements->wreckSpawnZones->GetSpawnPosition(zone, eSpawnArea::Wreck));
  GenerateWrecks.push_back(wreck);
  // The lambda captures nothing and looks the camera director up at each report.
  wreck->OnBehaviorScoreBroadcaster().Subscribe(
      [](const ScorePeriod& report) { GameHost::battleCamDirector->ListenToBehaviorState(report); });
}

void BattleWreckGenerator::ListenToStageChangeEvent() {
  for (const auto& wreck : GenerateWrecks) engine::Destroy(wreck->Host());
  // PrepareWrecks takes zones from the list's size, so the destroyed wrecks must leave it first.
  GenerateWrecks.clear();
  PrepareWrecks();
}

// The list runs from left to right, so the first live entry is the leftmost. Once the result is
// null it stays null until PrepareWrecks sets it again.
Ref<Wreck> BattleWreckGenerator::FindMostLeftSideLiveWreck() {
  if (mostLeftSideLiveWreck && !mostLeftSideLiveWreck->IsWreckAlive()) {
    const auto next = std::ranges::find_if(GenerateWrecks, &Wreck::IsWreckAlive);
    mostLeftSideLiveWreck = next == GenerateWrecks.end() ? nullptr : *next;
  }
  return mostLeftSideLiveWreck;
}

Ref<Wreck> BattleWreckGenerator::FindWreckInRange(float startX, float endX) const {
  for (const auto& wreck : GenerateWrecks) {
    if (wreck->IsWreckAlive() && RangeXInfo{startX, endX}.Contains(wreck->Position().x)) return wreck;
  }
  return nullptr;
}

bool BattleWreckGenerator::IsWreckInRange(float rangeStartX, float rangeEndX) const {
  return FindWreckInRange(rangeStartX, rangeEndX) != nullptr;
}

// There is no lower limit: an attacker at 4 with range 1.5 reaches a wreck at 5.2, and one already
// past the wreck collides too.
bool BattleWreckGenerator::IsCollisionWreck(float attackerPosX, float range) {
  const Ref<Wreck> wreck = FindMostLeftSideLiveWreck();
  return wreck && attackerPosX + range >= wreck->Position().x;
}

// This turns true before IsAllDeathState does, while the last wreck is still sinking. Both are
// true for an empty list.
bool BattleWreckGenerator::IsAllDeath() const {
  return std::ranges::none_of(GenerateWrecks, [](const auto& wreck) { return wreck->Stat.HP > 0; });
}

bool BattleWreckGenerator::IsAllDeathState() const {
  return std::ranges::none_of(GenerateWrecks, &Wreck::IsWreckAlive);
}

// A negative index passes the test, and at() then throws.
Ref<Wreck> BattleWreckGenerator::Item(int index) const {
  return index < std::ssize(GenerateWrecks) ? GenerateWrecks.at(index) : nullptr;
}

// On a boss stage the boss must already be listed: two bollards, the main building and the boss
// give 4 - 1 = 3.
int BattleWreckGenerator::WreckCount() const {
  return static_cast<int>(GenerateWrecks.size()) - (UserProperty::IsBossStage() ? 1 : 0);
}

// Reads the leftmost entry, dead or alive, and throws if the list is empty.
int64_t BattleWreckGenerator::GetCrackTotalGoldByWreck() const {
  return GenerateWrecks.at(0)->Stat.CrackTotalGold;
}
