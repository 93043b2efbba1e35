// Troops and props: where they stand, what their shots do, and how they burst.
#include "battle/actors/Prob.h"
#include "battle/actors/Troop.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/field/BattleProbGenerator.h"
#include "battle/stage/field/BattleTroopGenerator.h"
#include "support/BattleTest.h"

namespace {

// Troops are posted by hand near a beast that has been halted, so each test decides itself when a
// shot is fired.
class TroopTest : public BattleTest {
 protected:
  static constexpr int kLightCar = 2301002, kLauncher = 2301004, kGunship = 2301005;

  static std::vector<Ref<Troop>>& Troops() { return GameHost::BattleTroopGenerator->GenerateTroops; }
  // Measured from the troop's own lane, so that troops on different lanes can be held to the same
  // height.
  static float Height(Ref<Troop> troop) {
    return troop->Position().y - GameHost::BattleLaneHandler->Item(troop->AttachedLane).y;
  }

  // The first stage has no troops of its own. The beast stands still at x 0.
  Ref<Beast> StandTarget() {
    StartAt(1, {1000200});
    const auto beast = Team().front();
    Until("the beast", [&] { return beast->Position().x > 0; });
    // Disabling comes after the walk in, since a disabled beast would not get past 0. It can still
    // be hit and moved by hand.
    beast->SetEnabled(false);
    return beast;
  }

  // It fires only when it is told to.
  static Ref<Troop> Post(int id, float x) {
    const auto troop = Troop::Create(id, 2, GameHost::Bind->Battle->TroopsParent);
    troop->Host()->SetPosition({x, GameHost::BattleLaneHandler->Item(2).y, 0});
    troop->Host()->SetLocalScale(10);
    // A delay this long keeps the troop's own attack cycle from adding shots while a test runs.
    troop->Attr.AttackDelay = 1e6;
    // Has to follow SetLocalScale: the facing is the sign of the x scale, and setting 10
    // afterwards would wipe out a turn.
    troop->UpdateFlyTypeDirection();
    return troop;
  }

  // Counts the recoils within a second.
  int Shots(Ref<Troop> troop, const Action& afterFirst = {}) {
    const float rest = troop->Position().x;
    troop->AttemptAttack();
    int shots = 0;
    // A recoil lasts several frames, so only the step from rest to more than 0.3 back counts as a
    // shot. afterFirst runs in the frame where the first one is seen, before the burst goes on.
    for (int frame = 0, wasBack = false; frame < 60; ++frame) {
      const bool isBack = troop->Position().x > rest + 0.3f;
      if (isBack && !wasBack && ++shots == 1) engine::Call(afterFirst);
      wasBack = isBack;
      Play("frames 1");
    }
    return shots;
  }
};

TEST_F(TroopTest, AStageIsMannedByItsNumber) {
  StartAt(1);
  EXPECT_TRUE(Troops().empty());
  EXPECT_FALSE(GameHost::BattleProbGenerator->GenerateProbs.empty());

  // Seven in front of each wreck, and two behind all but the last.
  GoTo(113);
  // With 4 wrecks this would be 9 x 4 - 2 = 34.
  EXPECT_EQ(Troops().size(), 9 * Wrecks().size() - 2);
  EXPECT_TRUE(std::ranges::all_of(Troops(), [](auto troop) { return troop->IsGroundRole(); }));

  for (const int stage : {123, 723, 1323, 1923}) {
    GoTo(stage);
    EXPECT_EQ(Troops().size(), 9 * Wrecks().size()) << stage;
    // Troops of the stage before that were dropped from the list but not from the scene would show
    // up here as extra children.
    EXPECT_EQ(GameHost::Bind->Battle->TroopsParent->ChildCount(), Troops().size())
        << "left from the last stage";
    double damagePerSecond = 0;
    for (const auto& troop : Troops()) {
      const bool isLast = troop->Position().x > Wrecks().back()->Position().x;
      EXPECT_NEAR(Height(troop), isLast ? 11 : troop->IsGroundRole() ? 0 : 8, 1e-3) << stage;
      const int shots = troop->Attr.OneTimeAttackCount;
      // A burst of n shots has n - 1 gaps of 0.1 s and then the delay. Power 10, 3 shots and a
      // delay of 1.8 make 30 / (0.2 + 1.8) = 15 a second.
      damagePerSecond += troop->Stat.Power * shots / ((shots - 1) * 0.1 + troop->Attr.AttackDelay);
    }
    EXPECT_NEAR(damagePerSecond / GameData::GetRelevantTroopTotalDPS(stage), 1, 1e-4) << stage;
  }
}

TEST_F(TroopTest, WhatCutsABurstShort) {
  const auto beast = StandTarget();
  EXPECT_EQ(Shots(Post(kLightCar, 20)), 3);
  EXPECT_EQ(Shots(Post(kLightCar, 40)), 0) << "out of range";
  EXPECT_EQ(Shots(Post(kLauncher, 20)), 2);

  const auto car = Post(kLightCar, 20), launcher = Post(kLauncher, 20), guard = Post(kGunship, 20);
  // A destroyed car still finishes its three shots, while a launcher stops after the one it has
  // fired.
  EXPECT_EQ(Shots(car, [&] { GameHost::DestroyTroop(car); }), 3);
  EXPECT_EQ(Shots(launcher, [&] { GameHost::DestroyTroop(launcher); }), 1);
  EXPECT_EQ(Shots(guard, [&] { guard->BurstWithoutGenerator(); }), 1);
  // Moving the beast 20 away puts it about 40 from the car, the distance that was out of range
  // above. It comes last because the beast stays there.
  EXPECT_EQ(Shots(Post(kLightCar, 20), [&] { beast->Host()->Translate({-20, 0, 0}); }), 1);
}

TEST_F(TroopTest, BulletsAndMissilesDealThePowerThatTheTroopHasNow) {
  StandTarget();
  const auto& stamina = UserProperty::BeastSlots.At(0);
  for (const int id : {kLightCar, kLauncher}) {
    const auto troop = Post(id, 10);
    const float before = stamina->Stamina();
    // Enough to take a hundredth, however much the beast's defence divides it.
    troop->Stat.Power = before / 100 * std::max(1.f, GameHost::GameDB->GetBeastDefense(1000200));
    // Five bursts are 15 shots for the car and 10 for the launcher. At a hundredth each, two hits
    // are enough to pass the limit below.
    for (int burst = 0; burst < 5; ++burst) Shots(troop);
    Play("wait 3");
    EXPECT_LT(stamina->Stamina(), before * 0.985f) << id;
  }
}

TEST_F(TroopTest, OnlyFlyersTurnRound) {
  StandTarget();
  const auto flyer = Post(kGunship, -10), car = Post(kLightCar, -10);
  // The beast is now to the right of both, and a flyer turns by a negative x scale.
  EXPECT_EQ(flyer->Host()->LocalScale().x, -10);
  EXPECT_EQ(Shots(flyer), 3);
  EXPECT_EQ(Shots(car), 0);
}

TEST_F(TroopTest, AFallingWreckTakesItsGuardsOneByOneAndPropsBurstOnce) {
  StartAt(3);
  const auto& generator = *GameHost::BattleTroopGenerator;
  const size_t all = Troops().size(), guards = generator.FindTroopsInRange(0, 25).size();
  // With fewer guards, the limit of two after two frames would say little about their going one by
  // one.
  ASSERT_GE(guards, 5u);
  GameHost::BurstTroopInRangeByDelayTime({0, 25});
  // The same range again: guards already due must not be queued twice, or the reserve would end
  // above their number.
  GameHost::BurstTroopInRangeByDelayTime({0, 25});
  Play("frames 2");
  EXPECT_LE(generator.ReserveDestroyTroops.size(), 2u);
  Play("wait 4");
  EXPECT_EQ(generator.ReserveDestroyTroops.size(), guards);
  EXPECT_EQ(Troops().size(), all - guards);

  const auto prob = GameHost::BattleProbGenerator->ClosestProbs().front();
  // Both ends are the prop's own x, so the search has to include its borders.
  const RangeXInfo place{prob->Host()->Position().x, prob->Host()->Position().x};
  GameHost::BurstProbInRange(place, /*isExecutorByFlyType=*/true, false);
  EXPECT_FALSE(GameHost::BattleProbGenerator->FindProbInRange(place.StartX, place.EndX).empty());
  GameHost::BurstProbInRange(place, false, false);
  EXPECT_TRUE(GameHost::BattleProbGenerator->FindProbInRange(place.StartX, place.EndX).empty());
  Play("wait 0.2");
  EXPECT_TRUE(prob->DebrisObj->ActiveSelf());
  EXPECT_FALSE(prob->PivotObj->ActiveSelf());
}

}  // namespace
