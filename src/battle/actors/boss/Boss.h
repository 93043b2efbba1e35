// The great enemy at the end of every hundredth stage: a wreck that fights back. It watches the road to its
// left, attacks when beasts are there, rests, and looks again. Each kind has an attack of its own.
//
// Besides what a wreck needs, a template has its final scale and may have a child "Gauge", which
// places the bar and holds its frame. BattleBossGenerator adds the component to the clone, sets Stat and
// calls Initialize.
#pragma once

#include <functional>

#include "battle/actors/Wreck.h"
#include "battle/actors/WreckStates.h"
#include "battle/stage/projectile/RangeCreator.h"

class BattleBeastFinder;
class FXDestroySelf;

class Boss : public Wreck {
 public:
  // How far to its left it watches.
  float AttackDetectRange = 0;
  // Seconds of rest after an attack, and of the attack itself. The second only serves to work out the power.
  float AttackDelay = 0;
  float AttackDuration = 0;
  Ref<Object> FireSpawn;

  // Enters no state: the kind does, once it has its values.
  void Initialize() override;
  virtual void InitializeProjectilePool() {}
  // One attack.
  virtual void Fire() {}
  // Once the whole stage is built.
  virtual void PrepareBossPower() = 0;

  // The attack animation has struck at that point.
  virtual void onAttackA(Vec3 /*contactPos*/) {}
  virtual void onAttackB(Vec3 /*contactPos*/) {}

  bool isDestroyingOrDeath() const;

 protected:
  // Shares the stage's damage per second, over one attack and its rest, among that many hits.
  virtual void setBossPower(float attackCount);

  template <class Idle, class Attack, class AfterAttack, class Destroying = WreckStateBattle_Destroying,
            class Death = WreckStateBattle_Death>
  void addBattleStates() {
    StateList.Add(ePawnState::Battle_Idle, std::make_unique<Idle>(this));
    StateList.Add(ePawnState::Battle_Attack, std::make_unique<Attack>(this));
    StateList.Add(ePawnState::Battle_AfterAttack, std::make_unique<AfterAttack>(this));
    StateList.Add(ePawnState::Battle_Destroying, std::make_unique<Destroying>(this));
    StateList.Add(ePawnState::Battle_Death, std::make_unique<Death>(this));
  }

  // Goes on to the rest, unless the boss has fallen meanwhile.
  void finishAttack();

  // What a barrage or a skill covers, measured from the template's first fire spawn.
  RangeXInfo sweepRange() const;
  // One hit on every beast there: Stat.Power for the foremost and a fifth of it for the others.
  void sweep(RangeXInfo range, const std::function<void(Vec3)>& playFX) const;

  static const BattleBeastFinder& beastFinder();

 private:
  void initValues();
};

// Where a gun's shot bursts when it hits nobody.
Vec2 RandomEmptySpot(Vec2 muzzle);
