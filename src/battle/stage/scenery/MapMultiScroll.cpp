/*
 * Places each layer at its own start plus a share of the distance the camera has gone since the
 * stage began. A share of 1 keeps pace with the camera, 0 stays put in the world, and a negative
 * one moves against it.
 */
#include "battle/stage/scenery/MapMultiScroll.h"

#include "battle/stage/field/BattleMapGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "engine/render/Camera.h"

float MapMultiScroll::Parallax(eMapDistanceType distance) {
  switch (distance) {
    case eMapDistanceType::Closest:
      return -0.75f;
    case eMapDistanceType::BattleMap:
      return 0;
    case eMapDistanceType::BehindBattleMap:
      return 0.6f;
    case eMapDistanceType::Far:
      return 0.95f;
    case eMapDistanceType::Farthest:
      return 1;
  }
  return 0;
}

void MapMultiScroll::OnStageStart() {
  battleCam = App::Instance()->BattleCamera->Host();
  Host()->SetLocalPosition(Vec3(0));
  battleCamBasisPos = battleCam->Position().x;
  targetPos = Host()->Position();
  geometryBasisPos = targetPos.x;
}

void MapMultiScroll::OnLateUpdate() {
  if (!battleCam || DistanceType == eMapDistanceType::BattleMap) return;
  // With the camera 10 past its start, a Far layer has gone 9.5 and slips back 0.5 in the view,
  // while a Closest one has gone -7.5.
  const float x = geometryBasisPos + (battleCam->Position().x - battleCamBasisPos) * Parallax(DistanceType);
  if (x == targetPos.x) return;
  targetPos.x = x;
  Host()->SetPosition(Vec3(targetPos, 0));
}

void MapMultiScrollHandler::ListenToStageChangeEvent() {
  const Vec2 corner = GameHost::GameScreen->BattleOffsetLeftBottom();
  // The map goes first, because OnStageStart takes each layer's world position as its base.
  GameHost::BattleMapGenerator->SetCurrentStageMapPos({corner.x - kMapOverhang, corner.y, 0});
  for (const auto& layer : GameHost::BattleMapGenerator->MapMultiScrolls()) layer->OnStageStart();
}
