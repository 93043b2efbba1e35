// The lessons in the pen: summoning, merging, and sending a beast to fight.
#pragma once

#include "meta/tutorial/UIScenarioLearn.h"

class UIScenarioLearnCreate : public UIScenarioLearn {
 public:
  void Ready() override;
  engine::Routine Film() override;

 private:
  static engine::Routine AppearGuide();

  int taps = 0;
};

class UIScenarioLearnUnion : public UIScenarioLearn {
 public:
  void Ready() override;
  engine::Routine Film() override;

 private:
  static bool hasMerged();
  static engine::Routine AppearGuide();
};

class UIScenarioLearnSlot : public UIScenarioLearn {
 public:
  void Ready() override;
  engine::Routine Film() override;

 private:
  static bool isOver();
  static engine::Routine AppearGuide();
};
