// The switch on the creator that chooses between the first beast and the upgraded one, and the hint that
// points it out.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
class Image;
class LayoutGroup;
class RectTransform;
class Slider;
}  // namespace engine

class UIBeastCreateSelector : public engine::Component {
 public:
  Ref<engine::Button> SelectButton;
  // The knob, which slides up and down over the two icons.
  Ref<engine::RectTransform> SelectRect;
  Ref<engine::Image> UpgradeTargetIcon, UpgradeTargetBackground;
  Ref<engine::RectTransform> SelectIconRect;
  Ref<engine::LayoutGroup> LayoutGroup;
  float upgradeIconPos = 0;

  void Initialize();
  // Call both after a creator upgrade has been bought.
  void SetUpgradeIcon();
  void SetShowSelector();
  void StartSwitch();

 private:
  static int upgradeLv();
  static bool isEnableSelector() { return upgradeLv() > 0; }
  static int upgradeBeastID();
  static int currentBeastID();
  float defaultIconPos() const;

  engine::Routine SwitchToUpgrade();
  engine::Routine SwitchToDefault();
  engine::Routine slideKnob(float target);
  void putKnob(float position);

  float iconWidth = 0;
  bool isInitialized = false;
};

class UIBeastCreatorSelectorTutorial : public engine::Component {
 public:
  Ref<engine::Button> Popup;
  Ref<engine::Slider> Circle;
  Ref<Object> SelectorT;

  // Does nothing without a creator upgrade, or once the player has used the switch.
  void ShowTutorial();

 private:
  engine::Routine guide();
  engine::Routine pulse();
  void placeCircle();
};
