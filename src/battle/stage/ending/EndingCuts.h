// The ending, picture by picture. Heights and speeds are in world units.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Slider;
}  // namespace engine

// Each step waits a frame unless a cut says otherwise.
class EndingCut : public engine::Component {
 public:
  virtual engine::Routine PrepareScene();
  virtual engine::Routine PlayScene();
  virtual engine::Routine ClearScene();
};

// The last boss flickers and dissolves into light.
class EndingCut01 : public EndingCut {
 public:
  Ref<engine::Image> EndingWhite, White, DeathLord01, DeathLord02, DeathLord03;

  engine::Routine PrepareScene() override;
  engine::Routine PlayScene() override;
  engine::Routine ClearScene() override;
};

// The beasts cheer. Far below them the creator, its work done, switches off.
class EndingCut02 : public EndingCut {
 public:
  Ref<engine::Image> BackBlack, FrontBlack, FrontWhite;
  Ref<engine::Image> BeastCreatorScreen, BeastCreatorScreenOffFX01, BeastCreatorScreenOffFX02;
  Ref<Object> BeastVictoryT, BeastCreatorT, CreatorTweenTarget;

  engine::Routine PrepareScene() override;
  engine::Routine PlayScene() override;
  engine::Routine ClearScene() override;
};

// In the night it starts up again by itself.
class EndingCut03 : public EndingCut {
 public:
  Ref<engine::Image> FrontBlack, BeastCreatorScreenOnFX;
  Ref<engine::Slider> BeastCreatorRebootScreen;
  Ref<Object> BeastCreatorT, CreatorTweenTarget;

  engine::Routine PrepareScene() override;
  engine::Routine PlayScene() override;
};

// It charges, and asks for one more summons.
class EndingCut04 : public EndingCut {
 public:
  Ref<engine::Image> FrontBlack, BeastCreatorText01, BeastCreatorText11;
  Ref<engine::Button> BeastCreator;
  Ref<engine::Slider> BeastCreatorGauge;

  engine::Routine PrepareScene() override;
  engine::Routine PlayScene() override;

 private:
  bool isTouched = false;
};

// A metal fist bursts from the scrap heap.
class EndingCut05 : public EndingCut {
 public:
  Ref<engine::Image> FrontBlack, Impact01, Impact02;
  Ref<Object> JunkT, TargetT, RobotArmT;

  engine::Routine PrepareScene() override;
  engine::Routine PlayScene() override;
  engine::Routine ClearScene() override;
};

// The end, until the player taps.
class EndingCut06 : public EndingCut {
 public:
  Ref<engine::Image> FrontBlack;

  engine::Routine PrepareScene() override;
  engine::Routine PlayScene() override;
};
