// One owned beast standing in the lobby. It idles and strolls (BeastLobbyStates.h), is dragged about, and
// toggles its lock when held still. The book of beasts also uses it, as a still picture.
#pragma once

#include "battle/actors/Beast.h"
#include "engine/render/Renderer.h"

namespace engine {
class CircleCollider;
}

class BeastSpirit : public Beast {
 public:
  // In the lobby a sprite's colour counts double, so that it can also be made brighter than it was drawn.
  static constexpr Color kPlainColor{0.5f, 0.5f, 0.5f, 1};
  // How far the finger moves before a press becomes a drag.
  static constexpr float LockDragThreshold = 1;

  Ref<Object> Pivot;
  bool IsDrag = false;
  // While it is in the mutant machine, whatever windows come and go.
  bool IgnoresTouch = false;
  // Real seconds for which it has been held still.
  float TouchTime = 0;

  int ID() const { return SelfData->ID; }
  // Unlocked, not in the hand, and neither in a lane slot nor on its way back from one.
  bool IsFreeToMerge() const;

  // One or the other, after InitializeBeastData. A book beast has no states, no gauge and no touch.
  void InitializeBeastSpirit(ePawnState startState);
  void InitializeBookBeast();

  // Looks

  void SetSpriteColor(Color color) override;
  void SetBeastSize(float size);
  void SetMoveState(bool isMove);
  void FaceEitherWay() { SetFaceDir({engine::Random::Value() - 0.5f, 0, 0}); }
  // Lifts it above the lobby's widgets, and puts it back among the other beasts.
  void SetSortLayerToUI();
  void ResetSortLayer();
  void DisplayLockInfo();
  static void ChangeBeastLayer(Ref<Object> target, int layer) { target->SetLayerDeep(layer); }
  void ChangeBeastMaterial(const engine::Material& mat);

  // Notes its place in its record.
  void SetLobbyGrid();
  void DropOnLobby();

  void RecoveryStamina();
  void RecoveryFullStamina();

  void OnStepLand(float /*footPosX*/) override { IsHoldMoving = true; }
  void OnStepDepart() override { IsHoldMoving = false; }

  void OnEnabled() override;
  void OnLateUpdate() override;
  void OnMessage(const engine::Message& message) override;
  void OnApplicationPause(bool paused) override;
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

 private:
  void findParts();
  void enlargeIfSmall();
  void dressForLobby();
  Vec2 touchPoint() const;
  void followFinger(Vec2 touch, float moved);
  void countHold();
  void onLock();
  void displayLockInfo();

  Ref<Object> lockObj;
  Ref<engine::CircleCollider> circleColl;
  Ref<engine::SortingGroup> sortGroup;
  engine::SortingLayer sortDefaultLayer = engine::SortingLayer::Default;
  bool isBookSpirit = false;

  // The finger holds the beast by its middle, which is this far above its feet.
  float touchAdjust = 0;
  Vec2 firstTouchPos{0}, dragStartTouchPos{0}, dragStartBeastPos{0}, currentTouchWorldPos{0};
  bool firstTouched = false;
  // This press has toggled the lock, and does nothing more.
  bool touchForLock = false;
};
