// The components of the battle camera.
#pragma once

#include "battle/stage/ScorePeriod.h"
#include "engine/Engine.h"

namespace engine {
class Camera;
}

// Glides along x to the best-scored report, and never left of the stage's start.
class BattleCameraDirector : public engine::Component {
 public:
  static float GetStageStartPositionX() { return 0; }

  void ListenToBehaviorState(const ScorePeriod& scorePeriod);
  void ListenToStageChangeEvent();

  void OnStart() override { setPositionAtStageStart(); }

 private:
  void setPositionAtStageStart();
  void setX(float x);
  engine::Routine moveCam();

  Vec3 targetPosition{0};
  int curBehaviorScore = 0;
  float moveSpeed = 0, accel = 0;
  // Negative when the last move had nowhere to go.
  float currentVector = 1;
  bool isMoving = false;
};

// Widens the view for long shots, bosses and big skills. The view's bottom edge stays where it is.
class BattleCameraZoomInOut : public engine::Component {
 public:
  enum class eZoomState { ZoomIn, ZoomOut };

  void Initialize();
  void ListenToBehaviorState(const ScorePeriod& scorePeriod);
  void ListenToStageChangeEvent();

  void StartZoomOut();
  void StartZoomIn();

 private:
  static constexpr float zoomSpeed = 2.5f;
  static constexpr float limitZoomOutCamSizeFactor = 3.5f;

  static float zoomVal() { return engine::Clock::Delta() * zoomSpeed; }
  void widen(float amount);
  engine::Routine zoomOut();
  engine::Routine zoomIn();

  Ref<engine::Camera> cameraScript;
  eZoomState zoomState = eZoomState::ZoomIn;
  float originCamSize = 0, limitZoomOutCamSize = 0;
  float originPosY = 0;
};

// Shows a tall screen as much of the road as a 9:16 one.
class BattleCameraSizeInitializer : public engine::Component {
 public:
  void Initialize();
};

// Stands a mesh against the left or right edge of a map's picture, once.
class SideBoundaryInfo : public engine::Component {
 public:
  bool isLeftSide = false;
  Ref<Object> cityRootObj, mapObj;

  void OnStart() override;
};
