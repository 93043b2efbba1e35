/*
 * Fills the battle zones with randomly picked probs and keeps them in two lists, those standing
 * and those waiting to be destroyed. ReserveDestroy moves a prob from the first to the second, and
 * a stage change empties both before it spawns the next set. Initialize must run first, since
 * spawning uses the parent, zones and templates it stores.
 */
#include "battle/stage/field/BattleProbGenerator.h"

#include "battle/actors/Prob.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/field/MapElements.h"
#include "battle/stage/field/SpawnTemplate.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/RangeCreator.h"
#include "core/App.h"
#include "core/IDFinder.h"
#include "core/SceneObjectCreator.h"
#include "core/Sorter.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"

void BattleProbGenerator::Initialize() {
  probParent = GameHost::Bind->Battle->ProbsParent;
  wreckSpawnZones = App::Instance()->MapElements->wreckSpawnZones;
  spawnElements = App::Instance()->SpawnElements;
}

void BattleProbGenerator::PrepareProbs() {
  const std::vector<int> candidates = IDFinder::FindCurrentStageProbIDs();
  const auto layouts =
      spawnElements->FindTemplateByWreckCount(eSpawnArea::Prob, GameHost::CurStageWreckNum());
  // The position in the list is the zone's number, so the layouts must come in the order of
  // eBattleZone.
  for (int zone = 0; zone < std::ssize(layouts); ++zone) {
    const SpawnArea area = wreckSpawnZones->GetSpawnArea(static_cast<eBattleZone>(zone), eSpawnArea::Prob);
    const auto units =
        layouts[zone]->CreateRandomOrderSpawnUnits(UserProperty::CurrentStage, eSpawnArea::Prob);
    const std::vector<int> ids = Sorter::RandomPicks(candidates, std::ssize(units));
    // Runs over the ids, so if fewer are picked than there are units, the spare units stay empty.
    // There must not be more ids than units.
    for (size_t i = 0; i < ids.size(); ++i) {
      const auto prob =
          SceneObjectCreator::Instantiate<Prob>(GameHost::GameDB->ProbDic.At(ids[i]), Vec3(0), probParent);
      prob->Initialize();
      prob->InitializeTransform(*units[i], area);
      GenerateProbs.push_back(prob);
    }
  }
}

void BattleProbGenerator::ListenToStageChangeEvent() {
  for (auto* probs : {&ReserveDestroyProbs, &GenerateProbs}) {
    // The exchange empties the member list before the loop starts, so a ReserveDestroy called
    // during the destruction cannot change the list being walked.
    for (const auto& prob : std::exchange(*probs, {})) prob->DestroyObject();
  }
  PrepareProbs();
}

std::vector<Ref<Prob>> BattleProbGenerator::FindProbInRange(float startX, float endX) const {
  std::vector<Ref<Prob>> found;
  for (const auto& prob : GenerateProbs) {
    if (!prob->IsDestroyed() && RangeXInfo{startX, endX}.Contains(prob->Host()->Position().x)) {
      found.push_back(prob);
    }
  }
  return found;
}

std::vector<Ref<Prob>> BattleProbGenerator::ClosestProbs() const {
  // A copy is sorted, which leaves the spawn order in GenerateProbs alone. The smallest x comes
  // first, and probs at the same x keep their order.
  auto probs = GenerateProbs;
  std::ranges::stable_sort(probs, {}, [](const Ref<Prob>& prob) { return prob->Host()->Position().x; });
  return probs;
}

void BattleProbGenerator::ReserveDestroy(Ref<Prob> prob) {
  // A second call for the same prob erases nothing and so adds nothing, which keeps it from being
  // destroyed twice at the stage change.
  if (std::erase(GenerateProbs, prob) > 0) ReserveDestroyProbs.push_back(prob);
}
