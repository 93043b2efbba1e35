// The bosses that are still being built, and cannot fight for themselves.
#pragma once

#include <vector>

#include "battle/actors/boss/Boss.h"

class Troop;

// Only stands there. No stage has one at present.
class BossUnderConstructA : public Boss {
 public:
  void PrepareBossPower() override {}
};

// Guarded by flying troops, who share its power and go down with it. They are not on the stage's troop list.
class BossUnderConstructB : public Boss {
 public:
  std::vector<Ref<Troop>> BossSubTroops;

  void Initialize() override;
  void InitializeFSMStates() override;
  void PrepareBossPower() override;
  void DestorySubTroops();

  void OnDestroyed() override;

 private:
  void initSubTroops();
  void setSubTroopPos(Troop& troop, int lane) const;
  void setEachSubTroopPower();
};

class BossStateBattle_UnderConstructB_Destroying : public WreckStateBattle_Destroying {
 public:
  explicit BossStateBattle_UnderConstructB_Destroying(Ref<BossUnderConstructB> boss);

  void Enter() override;

 private:
  Ref<BossUnderConstructB> bossUnderConstructB;
};

class BossStateBattle_UnderConstructB_Death : public WreckStateBattle_Death {
 public:
  explicit BossStateBattle_UnderConstructB_Death(Ref<BossUnderConstructB> boss);

  void Enter() override;

 private:
  Ref<BossUnderConstructB> bossUnderConstructB;
};
