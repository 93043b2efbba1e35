// The row of one beast, or of one mutant, on the beast level screen.
#pragma once

#include "lobby/upgrades/UILevelItem.h"

class UIBeastLevelUPEventTrigger;

class UILevelBeastItem : public UILevelItem {
 public:
  Ref<UIBeastLevelUPEventTrigger> HoldLevelUp;
  Ref<engine::Text> Power, Stamina;
  // Says how a mutant is found.
  Ref<Object> MutantGuide;
  Ref<Object> SkillStatObj, SkillLockObj;
  Ref<UIStringController> SkillName, SkillDescript;
  Ref<engine::Image> BasePanel, GradePanelA;

  int ID = 0;

  void SetIcon(int beastID);
  void InitializeButton();
  // Tells a mutant's row from its species'.
  void SetMutantChance();
  void ReloadInfo();

  // The looks of a beast that has been discovered, and of one that has not.
  void Initialize();
  void SetUnknownState();

  void SetAdBtn(int level);
  // A word for how fast the beast attacks.
  int GetStringIDSpeedDescript() const;

 private:
  void describeSkill();
  void showSkill(bool isLearnt);

  bool isMutant = false, isUnknownBeast = false, initialized = false;
};
