// The episodes that only stage the screen. The player just watches.
#pragma once

#include "meta/tutorial/UIScenario.h"

class UIScenarioIntro : public UIScenario {
 public:
  void Ready() override;
  engine::Routine Film() override;
};

// Brings the lane slots down into sight and uncovers the battle band.
class UIScenarioBattleScreen : public UIScenario {
 public:
  void Ready() override;
  engine::Routine Film() override;
};

// Brings the main menu up into sight.
class UIScenarioMainMenu : public UIScenario {
 public:
  void Ready() override;
  engine::Routine Film() override;
};
