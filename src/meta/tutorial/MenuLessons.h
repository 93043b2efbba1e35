// The last two episodes, which lead through the main menu: to the beasts' levels, and home to the gifts.
#pragma once

#include "meta/tutorial/UIScenarioLearn.h"

class UIScenarioMenuLesson : public UIScenarioLearn {
 protected:
  static engine::Routine AppearMainMenuGuide();
  // Ends when that tab is selected, however that came about.
  static engine::Routine leadToTab(int tab);
};

class UIScenarioLearnBeastLevelUp : public UIScenarioMenuLesson {
 public:
  void Ready() override;
  engine::Routine Film() override;

 private:
  static engine::Routine AppearLvButtonGuide() { return AppearMainMenuGuide(); }

  int taps = 0;
};

class UIScenarioReturnToLobby : public UIScenarioMenuLesson {
 public:
  void Ready() override;
  engine::Routine Film() override;

 private:
  static void giveStartingPurse();

  bool isGiftOpen = false;
};
