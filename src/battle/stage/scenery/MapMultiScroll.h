// Parallax: the farther a map's layer, the more it travels with the camera.
#pragma once

#include "engine/Engine.h"

enum class eMapDistanceType { Closest, BattleMap, BehindBattleMap, Far, Farthest };

class MapMultiScroll : public engine::Component {
 public:
  eMapDistanceType DistanceType = eMapDistanceType::BattleMap;

  // The share of the camera's way that a layer goes along.
  static float Parallax(eMapDistanceType distance);

  // With the map in its place and the camera at the stage's start.
  void OnStageStart();

  // Late, so that it never trails the camera by a frame.
  void OnLateUpdate() override;

 private:
  Ref<Object> battleCam;
  float battleCamBasisPos = 0, geometryBasisPos = 0;
  Vec2 targetPos{0};
};

class MapMultiScrollHandler {
 public:
  // The map begins this far left of the view, to fill it when it is zoomed out.
  static constexpr float kMapOverhang = 7;

  void Initialize() {}
  void PrepareMapMultiScroll() { ListenToStageChangeEvent(); }
  void ListenToStageChangeEvent();
};
