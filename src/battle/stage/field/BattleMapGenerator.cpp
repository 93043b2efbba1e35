/*
 * Decides for each stage whether the standing map can stay, and otherwise destroys it and builds
 * another. The previous type and theme describe the map that stands, so they change only together
 * with it. Initialize sets the parent, and Prepare must have run before the methods that use the
 * map object.
 */
#include "battle/stage/field/BattleMapGenerator.h"

#include "battle/actors/boss/BossClearFXHandler.h"
#include "battle/actors/boss/BossWarningFXHandler.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/scenery/MapMultiScroll.h"
#include "core/GameScreen.h"
#include "core/IDFinder.h"
#include "core/SceneObjectCreator.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"

void BattleMapGenerator::Initialize() {
  mapParentTransform = GameHost::Bind->Battle->MapParent;
  // These values do not affect the first Prepare: with no map object yet, one is made in any case.
  prevStageMapType = eMapType::City;
  prevThemeID = IDFinder::ThemeID();
}

void BattleMapGenerator::Prepare() {
  const MapDB& map = GameHost::GameDB->MapDic.At(IDFinder::FindCurrentStageMapID());
  if (!needsNewMap(map)) return;

  engine::Destroy(currentStageMapObj);
  createMap(map);
  prevStageMapType = map.Type;
  prevThemeID = IDFinder::ThemeID();
}

bool BattleMapGenerator::needsNewMap(const MapDB& map) const {
  // A boss stage gets a new map even when theme and type are unchanged, so createMap can decide
  // afresh on the warning. A map that is kept also keeps its position and scale.
  return !currentStageMapObj || IDFinder::ThemeID() != prevThemeID || map.Type != prevStageMapType ||
         UserProperty::IsBossStage();
}

void BattleMapGenerator::createMap(const MapDB& map) {
  currentStageMapObj =
      SceneObjectCreator::Instantiate(map.Template, map.Template->Position(), mapParentTransform);
  currentStageMapObj->SetLocalScale(1);
  SetCurrentStageMapPos(Vec3(GameHost::GameScreen->BattleOffsetLeftBottom(), 0));

  if (UserProperty::CurStageType() == eStageType::MainBossStage &&
      !UserProperty::GetCurStageBeforeBossClearInfo()->IsClear) {
    // The handler sits on the map object and so goes when that map is destroyed.
    const auto warning = currentStageMapObj->Add<BossWarningFXHandler>();
    warning->Initialize();
    warning->DetectWarningFXPlay();
  }
}

void BattleMapGenerator::SetCurrentStageMapPos(Vec3 mapPos) { currentStageMapObj->SetPosition(mapPos); }

void BattleMapGenerator::StartBossClearFX(Action stageChange) {
  // Nothing here adds this handler, so the map must already have it on its own object, not on a
  // child.
  currentStageMapObj->Get<BossClearFXHandler>()->StartClearFireWork(std::move(stageChange));
}

eMapTheme BattleMapGenerator::GetCurrentStageMapTheme() const {
  return mapData.GetCurrentStageMapTheme(UserProperty::CurrentStage);
}

float BattleMapGenerator::MapLocalPosY() const { return currentStageMapObj->LocalPosition().y; }

std::vector<Ref<MapMultiScroll>> BattleMapGenerator::MapMultiScrolls() const {
  // Searched on each call, because a new map brings its own scrolls.
  return currentStageMapObj->GetAllInChildren<MapMultiScroll>(engine::Search::All);
}
