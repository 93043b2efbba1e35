// The last two episodes, which lead through the main menu: to the beasts' levels, and home to the gifts.
#pragma once

#include "meta/tutorial/UIScenarioLearn.h"

class UIBeastLevelUPEventTrigger;
class UILevelBeastItem;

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
  // On the circle's touch area, for the length of the lesson: it repeats its taps as the row's button would.
  static Ref<UIBeastLevelUPEventTrigger> holdLikeTheRow(const UILevelBeastItem& row);
  // Hides the circle and the arrow, and keeps what a tap does.
  static void hideGuideOnly();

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
