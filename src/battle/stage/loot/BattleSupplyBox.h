// The crate that drifts by under a balloon once in every stage. Touched, it offers its content for a video.
#pragma once

#include <memory>

#include "engine/base/Enum.h"
#include "engine/scene/Object.h"

class ISupplyBoxItem;

ENUM(eSupplyBoxState, NotAppear, NotActive, Active, Touched, ArrivedFinishPos);

class BattleSupplyBox : public engine::Component {
 public:
  using Item = std::shared_ptr<const ISupplyBoxItem>;

  // What is seen of it.
  Ref<Object> supplyBoxObj;
  // How near a touch must come, in world units.
  float boundRange = 3;

  eSupplyBoxState SupplyBoxState = eSupplyBoxState::NotAppear;

  void Initialize();
  // Waits for the camera to near one of the stage's wrecks. `fallback` stands in for `item` when there is no
  // network.
  void prepareAppear(Item item, Item fallback);

  void OnUpdate() override;

 private:
  enum class eSupplyBoxMoveDir { Left, Right };

  static constexpr float STAY_DURATION = 15;
  static constexpr float STAY_OFFSETX = 12;
  static constexpr float DEFAULT_SCALE = 3;
  static constexpr float DEFAULT_MOVE_SPEED = 10.5f;

  void hideAtDefaultPosition();
  void appear();
  void move();
  void fly(eSupplyBoxMoveDir dir, float speed);
  bool isTouched() const;
  bool isInBoundSize(Vec2 screenPoint) const;
  void performItemBox();
  void ShowADRewardPopup(Item item);
  void playVideo(Item item);
  void closeOffer();
  void refuseOffer();

  Item supplyBoxItemExecutor, subSupplyBoxItemExecutor;
  float curStageMaxPosX = 0;
  float supplyBoxActivePosX = 0;
  float stayElapsedTime = 0;
  eSupplyBoxMoveDir moveDir = eSupplyBoxMoveDir::Right, escapeDir = eSupplyBoxMoveDir::Right;
  bool isOffering = false;
};
