/*
 * Picks layouts for the zones in front of and behind the wrecks, puts a random troop on each
 * chosen place, then sets every troop's power from the head count. Initialize must run first,
 * since createGroup reads the parent, zones and layouts it stores. A stage change empties both
 * lists and prepares again. In between, ReserveDestroy moves troops from the standing list to the
 * debris list, and range searches look at the standing list alone.
 */
#include "battle/stage/field/BattleTroopGenerator.h"

#include "battle/actors/Troop.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/field/MapElements.h"
#include "battle/stage/field/SpawnTemplate.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/IDFinder.h"
#include "core/Sorter.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/Engine.h"
#include "lobby/Scene_World.h"

// SpawnTemplateElements asks this too, so the extra layout behind the last wreck and the flyers
// that fill it start at the same stage.
bool BattleTroopGenerator::IsFlyTroopStage() {
  return UserProperty::CurrentStage >= FLY_TROOP_APPEAR_STAGE_NUM;
}

void BattleTroopGenerator::Initialize() {
  troopParentTransform = GameHost::Bind->Battle->TroopsParent;
  wreckSpawnZones = App::Instance()->MapElements->wreckSpawnZones;
  spawnElements = App::Instance()->SpawnElements;
}

void BattleTroopGenerator::PrepareTroops() {
  if (UserProperty::CurrentStage == 1) return;
  createGroup(eSpawnArea::FrontTroop);
  createGroup(eSpawnArea::BehindTroop);
  CurStageTotalTroopNum = std::ssize(GenerateTroops);

  // Both groups must be complete here, because each troop's share depends on the final count.
  // ReserveDestroy does not lower that count later.
  const float targetDPS = GameData::GetEachTroopDPS(CurStageTotalTroopNum, UserProperty::CurrentStage);
  for (const auto& troop : GenerateTroops) troop->InitializeStatusPower(targetDPS);
}

void BattleTroopGenerator::ListenToStageChangeEvent() {
  for (auto* troops : {&ReserveDestroyTroops, &GenerateTroops}) {
    // The exchange empties the member first, so the loop walks a detached list that ReserveDestroy
    // cannot change.
    for (const auto& troop : std::exchange(*troops, {})) engine::Destroy(troop->Host());
  }
  PrepareTroops();
}

void BattleTroopGenerator::createGroup(eSpawnArea where) {
  const auto layouts = spawnElements->FindTemplateByWreckCount(where, GameHost::CurStageWreckNum());
  for (int zone = 0; zone < std::ssize(layouts); ++zone) {
    const auto units = layouts[zone]->CreateRandomOrderSpawnUnits(UserProperty::CurrentStage, where);
    const int count = std::ssize(units);
    // Behind the main building only flyers can be seen, high over its roof.
    const bool isOverRoof =
        where == eSpawnArea::BehindTroop && zone == std::ssize(layouts) - 1 && IsFlyTroopStage();
    const std::vector<int> ids =
        isOverRoof ? Sorter::RandomPicks(IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Fly), count)
                   : pickMixedIDs(where, count);

    const SpawnArea area = wreckSpawnZones->GetSpawnArea(static_cast<eBattleZone>(zone), where);
    // The shorter list ends the loop: if too few ids were drawn, the remaining places stay empty.
    for (int i = 0; i < std::min<int>(count, std::ssize(ids)); ++i) {
      const auto troop = Troop::Create(ids[i], units[i]->OwnerLane, troopParentTransform);
      troop->InitializeTransform(*units[i], area, isOverRoof);
      GenerateTroops.push_back(troop);
    }
  }
}

// Flyers come first and ground troops fill the rest: of 10 places with 2 flyers, 8 go to ground
// troops. The ids need no shuffling, because createGroup pairs them with places that are already
// in random order.
std::vector<int> BattleTroopGenerator::pickMixedIDs(eSpawnArea where, int count) {
  std::vector<int> ids;
  if (IsFlyTroopStage()) {
    ids = Sorter::RandomPicks(IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Fly),
                              getFlyTroopCreateCount(where));
  }
  const auto onFoot = Sorter::RandomPicks(IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Ground),
                                          count - std::ssize(ids));
  ids.insert(ids.end(), onFoot.begin(), onFoot.end());
  return ids;
}

int BattleTroopGenerator::getFlyTroopCreateCount(eSpawnArea where) {
  // The upper bound is exclusive, so this gives 1 or 2 behind a wreck and 0 to 2 in front.
  return engine::Random::Range(where == eSpawnArea::BehindTroop ? 1 : 0, 3);
}

std::vector<Ref<Troop>> BattleTroopGenerator::FindTroopsInRange(float startX, float endX) const {
  std::vector<Ref<Troop>> found;
  for (const auto& troop : GenerateTroops) {
    if (troop->IsWreckAlive() && RangeXInfo{startX, endX}.Contains(troop->Position().x))
      found.push_back(troop);
  }
  return found;
}

// The handle is taken by value, so it outlives the list entry erased here. A second call for the
// same troop changes nothing.
void BattleTroopGenerator::ReserveDestroy(Ref<Troop> troop) {
  std::erase(GenerateTroops, troop);
  if (std::ranges::count(ReserveDestroyTroops, troop) == 0) ReserveDestroyTroops.push_back(troop);
}
