// Every way in which a stage can end passes through here. Its waits are in real time.
#pragma once

#include "battle/stage/flow/StageChangeInfo.h"
#include "data/Broadcaster.h"
#include "engine/Engine.h"

class BattleBeastFinder;
class BattleMapGenerator;
class BattleWreckGenerator;

class StageChanger : public engine::Component {
 public:
  void Initialize();

  // Judges the event after the delay, and changes the stage if it should. An event belongs to the stage it
  // happened on: it is ignored during a change, and dropped when another change begins while it waits.
  void CheckStageChange(eBattleStageState battleStageState, float checkDelayTime = 0);
  // Said as soon as a change is decided.
  Broadcaster<eStageChangeType>& OnWholeWreckDeathBraodcaster() { return onWholeWreckDeathMIC.Broadcaster(); }

  void OnStageChangingCurtain(Action finishCurtainClose, Action finishCurtainOpen);

 private:
  static constexpr int LAST_STAGE_NUMBER = 2000;

  engine::Routine checkStageChange(eBattleStageState battleStageState, float checkDelayTime);
  void onWreckDeath();
  void decide(eStageChangeType type, float delay = 0);
  engine::Routine stageChangeWithDelayTime(eStageChangeType type, float delay);
  engine::Routine onStageChanging(Action finishCurtainClose, Action finishCurtainOpen);

  BattleWreckGenerator* wreckGenerator = nullptr;
  BattleMapGenerator* mapGenerator = nullptr;
  BattleBeastFinder* beastFinder = nullptr;
  Broadcaster<eStageChangeType>::MIC onWholeWreckDeathMIC;
  // How many changes have begun, by which a waiting event notices that it has been overtaken.
  int changeCount = 0;
  // From the last boss's first death on, only the ending may leave the stage. It hides the battle, which
  // would stop any other change half way, for good.
  bool isEndingDue = false;
};
