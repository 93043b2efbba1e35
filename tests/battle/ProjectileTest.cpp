/*
 * Fires projectiles at the shooting range and checks what they hit, whom they hurt or heal and how
 * they end. A test usually fields a beast and a wreck at a chosen distance, describes the shot
 * with Record and launches it through Fire or the beast's own pool. Field has to come first,
 * because the shots start from and aim at what it places. The first group runs at two paces, so
 * that results do not hang on the length of a frame; the later tests cover lost targets, troops on
 * the way, forced clearing and the choice of looks.
 */
#include "battle/ShootingRange.h"
#include "battle/actors/Troop.h"
#include "battle/stage/field/BattleTroopGenerator.h"
#include "battle/stage/projectile/ProjectileJudges.h"
#include "battle/stage/projectile/ProjectileMoves.h"
#include "battle/stage/projectile/RangeCreator.h"

namespace {

using enum eProjectileType;
using engine::Clock;

TEST(Ranges, ReachFromThePivotAndAddTheMargin) {
  using enum eRangePivot;
  // With the pivot at 10 and a width of 4, Left ends at the pivot, Right starts there and Center
  // lies on both sides, from 8 to 12. The margin then moves the start back by its first number and
  // the end out by its second, so Center with {1, 2} gives 7 to 14.
  const struct {
    eRangePivot pivot;
    Margin margin;
    float start, end;
  } kCases[] = {{Left, {}, 6, 10}, {Right, {}, 10, 14}, {Center, {1, 2}, 7, 14}, {Left, {0, 2}, 6, 12}};
  for (const auto& each : kCases) {
    const RangeXInfo range = RangeCreator::GetRangeX(each.pivot, 10, 4, each.margin);
    EXPECT_EQ(std::pair(range.StartX, range.EndX), std::pair(each.start, each.end));
  }
}

// Together the two values set how much game time one frame covers: 1/60 is about 0.017, while
// 2.9/30 is about 0.097. A fast shot or a short strike must not slip through the longer step.
struct Pace {
  float timeScale;
  int frameRate;
};

// Every shot is fired at the usual pace, and at the highest speed on the slowest screen.
class ShotsAtAnyPace : public ShootingRange, public testing::WithParamInterface<Pace> {
 protected:
  // Fielding a beast puts the game's own speed back.
  void Field(int id, float distance, int lane = 0) {
    // This Field hides the one of ShootingRange, so the tests of this fixture must call it for
    // their Pace to apply to the shots.
    ShootingRange::Field(id, distance, lane);
    Clock::TimeScale = GetParam().timeScale;
    Clock::TargetFrameRate = GetParam().frameRate;
  }
};

// The names follow the order of the values. A third Pace would be called Hurried as well, and
// GoogleTest does not accept the same name twice.
INSTANTIATE_TEST_SUITE_P(Projectiles, ShotsAtAnyPace, testing::Values(Pace{1, 60}, Pace{2.9f, 30}),
                         [](const auto& info) { return info.index == 0 ? "Usual" : "Hurried"; });

TEST_P(ShotsAtAnyPace, EveryNormalAttackLandsFromNearAndFar) {
  // Goes through the beasts in the database, so one that is added there is tested without a change
  // here.
  for (int id : GameHost::GameDB->BeastDic.Keys()) {
    const eProjectileType type = GameHost::GameDB->GetProjectileTypeByBeastID(id);
    const bool isRanged = type == Beast_Long || type == Beast_Fly;
    // Ranged beasts fire from 15 and 36, the others from 3.3 and 15. The longer distance is also
    // tried in lane 4, to cover a shot that has to cross lanes.
    for (auto [distance, lane] : {std::pair{isRanged ? 15.f : 3.3f, 0}, {isRanged ? 36.f : 15.f, 4}}) {
      SCOPED_TRACE(testing::Message() << id << " from " << distance);
      Field(id, distance, lane);
      const auto attr = Record(type, beast, {wreck->Position().x, Lane(0), 0});
      // One type strikes three times with a single shot; the others must hit exactly once.
      EXPECT_EQ(HitsOf([&] { beast->ProjectilePool->PopObj(Muzzle(), attr); }),
                type == Beast_TankerAndClose_GodSeries ? 3 : 1);
      // A shot that never went back to its pool would show up here even if it had hit.
      EXPECT_EQ(beast->ProjectilePool->ActiveCount(), 0);
    }
  }
}

TEST_P(ShotsAtAnyPace, EverySkillLandsItsNumberOfHits) {
  // These values are indices into the starts array in the loop below, so the two must keep the
  // same order.
  enum Start { Contact, Road, OnWreck };
  // Each row is fired by each of its beasts from both distances. Skill_ThrowBolt, for one, has two
  // beasts and the distances 18 and 30, which makes four shots; each is aimed 15 ahead of the
  // beast and must hit once.
  const struct {
    eProjectileType type;
    std::vector<int> beasts;
    Start start;
    // The least and the greatest distance at which it is used.
    float near, far;
    int hits;
    // Zero for a shot that is aimed at the wreck.
    float ahead = 0;
  } kSkills[] = {
      {Beast_MechaKaijuBreath, {1000350}, Contact, 4, 15, 5},
      {Skill_SonicBoom, {1000070, 1000071}, Contact, 3.3f, 15, 6},
      {Skill_ThunderDrop, {1000180, 1000181}, OnWreck, 4, 15, 4},
      {Skill_ThrowBolt, {1000080, 1000081}, Contact, 18, 30, 1, 15},
      {Skill_ThrowRock, {1000100, 1000220}, Contact, 17, 18, 1, 15},
      {Skill_CarpetBoming, {1000041}, Road, 4, 30, 1},
      {Skill_Cyclone, {1000150, 1000151}, Road, 15, 30, 11},
      {Skill_PowerWave, {1000050}, Road, 17, 35, 1, 30},
      {Skill_ElectricWave, {1000020, 1000021}, Contact, 17, 24, 10, 25},
      {Skill_StrongFist, {1000130, 1000131}, Contact, 3.6f, 15, 1},
      {Skill_BoneRain, {1000190, 1000191}, OnWreck, 15, 30, 4},
      {Skill_FireMissile, {1000110, 1000111}, Contact, 18, 36, 1},
      {Skill_LaserBeam, {1000200, 1000201}, Contact, 18, 34, 10, 35},
      {Skill_PrickleRise, {1000210}, OnWreck, 4, 15, 1},
      {Skill_PrickleDrop, {1000211}, OnWreck, 17, 18, 1},
      {Skill_BatCyclone, {1000230, 1000231}, Road, 18, 36, 11},
      {Skill_TurtlePrickle, {1000240, 1000241}, OnWreck, 15, 30, 4},
      {Skill_BuckshotMissile, {1000260, 1000261}, Contact, 18, 36, 1},
      {Skill_BeamRain, {1000270, 1000271}, OnWreck, 15, 30, 4},
      {Skill_GatlingGun, {1000290, 1000291}, Contact, 18, 36, 5},
      {Skill_SlashNo, {1000300}, Contact, 3.6f, 15, 1},
      {Skill_SlashMu, {1000301}, Contact, 17, 24, 10, 25},
      {Skill_ThunderRadiationNo, {1000320}, Contact, 4, 15, 6},
      {Skill_ThunderRadiationMu, {1000321}, Contact, 4, 15, 6},
      {Skill_SwordFlappingNo, {1000330}, OnWreck, 15, 30, 8},
      {Skill_SwordFlappingMu, {1000331}, OnWreck, 15, 30, 8},
      {Skill_EnergyWave, {1000350}, Road, 19, 40, 1, 50},
  };
  for (const auto& skill : kSkills) {
    for (int id : skill.beasts) {
      for (float distance : {skill.near, skill.far}) {
        SCOPED_TRACE(testing::Message()
                     << engine::EnumName(skill.type) << " of " << id << " from " << distance);
        Field(id, distance);
        // Read after Field, which places the beast anew for each shot.
        const float x = beast->Position().x;
        // In the order of Start: the muzzle, a point on the road 2 ahead of the beast, and the
        // wreck itself.
        const Vec3 starts[] = {Muzzle(), {x + 2, Lane(2), 0}, wreck->Position()};
        // A skill with a distance ahead is aimed at a fixed point, whatever the distance of the
        // wreck, so it has to hit on its way there.
        const auto attr =
            Record(skill.type, beast, skill.ahead > 0 ? Vec3(x + skill.ahead, 0, 0) : wreck->Position());
        // The count must match exactly, so a strike too many fails just like a missing one.
        EXPECT_EQ(HitsOf([&] { Fire(skill.type, attr, starts[skill.start]); }), skill.hits);
      }
    }
  }
}

TEST_P(ShotsAtAnyPace, SupportFireAndTheMeteorReachTheWreck) {
  Field(1000010, 10);
  const float x = wreck->Position().x;
  const Vec3 foot{x, Lane(3), 0};
  // The starting points are relative to the foot of the wreck. The attacker is fired from 15 and
  // from 4 before it and must hit once from either; the meteor starts at the foot and hits six
  // times.
  const struct {
    eProjectileType type;
    Vec3 from;
    int hits;
  } kShots[] = {{SupportFire_DropFire, foot + Vec3(-25, 26, 0), 1},
                {SupportFire_Attacker, foot + Vec3(-15, 5, 0), 1},
                {SupportFire_Attacker, foot + Vec3(-4, 5, 0), 1},
                {SupplyBox_Meteor, foot, 6}};
  for (const auto& shot : kShots) {
    // These shots belong to no beast, hence the null owner in their record.
    EXPECT_EQ(HitsOf([&] { Fire(shot.type, Record(shot.type, nullptr, foot), shot.from); }), shot.hits)
        << engine::EnumName(shot.type);
  }
}

TEST_P(ShotsAtAnyPace, MissilesHurtABeastAndTheFlaskHealsIt) {
  Field(1000010, 20);
  const Vec3 feet = beast->Position();
  // Returns the change in stamina: below zero when the beast is hurt, above zero when it is
  // healed. It also checks that none of these shots counts as a hit on the wreck.
  const auto staminaAfter = [&](eProjectileType type, const AttrPtr& attr, Vec3 from) {
    const float before = beast->SelfData->Stamina();
    attr->AffectAmount = 0.5f;
    EXPECT_EQ(HitsOf([&] { Fire(type, attr, from); }), 0);
    return beast->SelfData->Stamina() - before;
  };

  for (eProjectileType type : {Troop_Missile, Troop_Missile_BySpace, Troop_Missile_ByEvil}) {
    for (float distance : {10, 60}) {
      // The record is made for Troop_Missile in all three cases; the type passed on to Fire is
      // what selects the missile.
      const auto attr = Record(Troop_Missile, nullptr, Vec3(0));
      attr->Force = 15;
      attr->FireDir = {-1, 0.2f};
      // One comparison serves both distances: from 10 the missile must hurt, and from 60 it must
      // not.
      EXPECT_EQ(staminaAfter(type, attr, feet + Vec3(distance, 2, 0)) < 0, distance == 10);
    }
  }
  for (eProjectileType type : {BossGeneral_Missile, BossGeneral_Missile_Back}) {
    // Low draws make it aim at the beast and not stray.
    engine::Random::Foretell(std::deque(500, 0.25f));
    EXPECT_LT(staminaAfter(type, Record(type, nullptr, Vec3(0)), feet + Vec3(2, 8, 0)), 0);
    // Out of its reach.
    EXPECT_EQ(staminaAfter(type, Record(type, nullptr, Vec3(0)), feet + Vec3(31, 8, 0)), 0);
  }

  const auto flask = Record(SupportFire_Healer, nullptr, {feet.x, Lane(2), 0});
  // This direction has length 1 and points straight at the target: the flask starts 4.5 before it
  // and 6 above, and 4.5 / 0.6 and 6 / 0.8 are both 7.5. The missiles above have already cost the
  // beast stamina, which leaves something to heal.
  flask->FireDir = {0.6f, -0.8f};
  EXPECT_GT(staminaAfter(SupportFire_Healer, flask, flask->TargetPosition + Vec3(-4.5f, 6, 0)), 0);
}

using Projectiles = ShootingRange;

TEST_F(Projectiles, ShotsAtAWreckThatIsGoneStillEnd) {
  for (int id : {1000010, 1000030, 1000040, 1000310}) {
    Field(id, 60);
    // Taken away after Field has set up the scene. The shot then flies to a point 20 ahead of the
    // beast, well short of the wreck, and must still come to an end there.
    beast->TargetWreck = nullptr;
    const auto attr = Record(GameHost::GameDB->GetProjectileTypeByBeastID(id), beast,
                             {beast->Position().x + 20, Lane(0), 0});
    EXPECT_EQ(HitsOf([&] { beast->ProjectilePool->PopObj(Muzzle(), attr); }), 0) << id;
  }
}

TEST_F(Projectiles, ShotsFellTheTroopsOfTheirOwnHeightOnTheWay) {
  // Takes the first kind of troop with the wanted role, so the database must hold one for the
  // ground and one for the air. The troop is put 8 before the wreck, in the path of the shots, and
  // is entered in the generator's list by hand because it was not made by the generator.
  const auto post = [&](eTroopRole role) {
    const auto kind = std::ranges::find(GameHost::GameDB->TroopDBDic, role,
                                        [](const auto& entry) { return entry.second.Role; });
    const Ref<Troop> troop = Troop::Create(kind->first, 2, Object::Create("Post"));
    troop->Host()->SetPosition({wreck->Position().x - 8, Lane(2), 0});
    GameHost::BattleTroopGenerator->GenerateTroops.push_back(troop);
    return troop;
  };
  // Beast_Long fells only the walker and Beast_Fly only the flyer, while a skill such as
  // Skill_Cyclone takes both. Skill_BoneRain spares both, even though it is fired from the muzzle
  // here like the others.
  const struct {
    eProjectileType type;
    int beast;
    bool fellsWalker, fellsFlyer;
  } kShots[] = {{Beast_Long, 1000040, true, false},       {Beast_Fly, 1000030, false, true},
                {Skill_Cyclone, 1000150, true, true},     {Skill_EnergyWave, 1000350, true, true},
                {Skill_GatlingGun, 1000290, true, false}, {Skill_BuckshotMissile, 1000260, true, true},
                {Skill_BoneRain, 1000190, false, false}};
  for (const auto& shot : kShots) {
    Field(shot.beast, 20);
    const Ref<Troop> walker = post(eTroopRole::Ground), flyer = post(eTroopRole::Fly);
    // The number of hits on the wreck is of no interest here; the shot only has to run its course
    // before the troops are looked at.
    HitsOf([&] { Fire(shot.type, Record(shot.type, beast, wreck->Position()), Muzzle()); });
    EXPECT_EQ(std::pair(!walker->IsWreckAlive(), !flyer->IsWreckAlive()),
              std::pair(shot.fellsWalker, shot.fellsFlyer))
        << engine::EnumName(shot.type);
  }
}

TEST_F(Projectiles, SwordsFlyOnForTheirFullTimeButHitNoMoreWhenTheTargetIsLost) {
  Field(1000330, 20);
  Fire(Skill_SwordFlappingNo, Record(Skill_SwordFlappingNo, beast, wreck->Position()), wreck->Position());
  Play("wait 0.45");
  // At 0.45 two strikes have landed and the third is still to come, so the health noted next must
  // not change again.
  beast->TargetWreck = nullptr;
  const float health = wreck->Stat.HP;
  EXPECT_NEAR(wreck->Stat.MaxHP - health, 19.5f, 2);

  // The third of eight strikes was due at 0.5, and six periods of 0.15 remain.
  Play("wait 0.85");
  // The clock stands at 1.3, before the end at 0.5 + 6 * 0.15 = 1.4. After the next wait it is
  // 1.55, and the flight must have finished exactly once.
  EXPECT_EQ(finishes, 0);
  Play("wait 0.25");
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(wreck->Stat.HP, health);
}

// Follows one pooled shot through finishing, forced clearing and reuse, to show that nothing left
// over from its first flight disturbs the second.
TEST_F(Projectiles, ForcedClearStopsEachShotAndSparesTheNextOne) {
  Field(1000310, 5);
  const Ref<ProjectilePool> pool = beast->ProjectilePool;
  const auto fire = [&] {
    return pool->PopObj(Muzzle(), Record(Beast_TankerAndClose_GodSeries, beast, wreck->Position()));
  };

  // One is finished and waits to be cleared; two are still striking.
  const Ref<ProjectilePlayer> spent = fire();
  Play("wait 0.7");
  ASSERT_EQ(finishes, 1);
  fire();
  fire();
  pool->Host()->Send({"ForcePushWholeProjectile"});
  // The finished shot dies along with the two that are still striking, which makes three deaths.
  // The earlier finish no longer shows, as the counts start over with a new shot.
  EXPECT_EQ(std::tuple(finishes, deaths, pool->ActiveCount()), std::tuple(0, 3, 0));

  const float health = wreck->Stat.HP;
  Play("wait 0.3");
  // A strike still running after the clearing would have taken health during the wait.
  EXPECT_EQ(wreck->Stat.HP, health);

  // The spent one's own clearing would fall within these flights.
  for (int i = 0; i < 3; ++i) fire();
  // Makes sure that the pool has handed out the spent shot again. Otherwise its old clearing would
  // have nothing to cut short, and the check below would prove nothing.
  ASSERT_TRUE(spent->Host()->ActiveSelf());
  Play("wait 0.7");
  // All three flights finish by themselves; a clearing left over from before would show as a
  // death.
  EXPECT_EQ(std::tuple(finishes, deaths), std::tuple(3, 0));
}

TEST_F(Projectiles, StepMoveStopsAtTheFirstRefusalAndFinishesOnlyWithoutAHit) {
  // Takes no time and does no damage, so the number of strikes shows how many steps the move has
  // made.
  struct Counting : ProjectilePerform {
    int strikes = 0;
    engine::Routine ExecutePerform(ProjectileRes*, AttrPtr) override {
      ++strikes;
      co_return;
    }
  };
  Field(1000010, 5);
  const auto object = Object::Create("Stepper");
  const auto move = object->Add<ProjectileMove_StepMove>();
  const auto perform = object->Add<Counting>();
  // Refuses once the beast has no target wreck, which is how the test below stops the move.
  object->Add<ProjectileJudge_DirectTargetWreck>();
  const auto attr = Record(Skill_GatlingGun, beast, Vec3(0));

  move->StartRoutine(move->ExecuteMove(nullptr, attr));
  Play("wait 0.5");
  beast->TargetWreck = nullptr;
  Play("wait 1");
  // Two steps were made before the target was lost. The move then stops for good and does not
  // report a finish, because it has struck already.
  EXPECT_EQ(std::pair(perform->strikes, finishes), std::pair(2, 0));

  move->StartRoutine(move->ExecuteMove(nullptr, attr));
  Play("wait 0.3");
  // This run is refused at its very first step: the strikes stay at 2, and having hit nothing it
  // reports the finish itself.
  EXPECT_EQ(std::pair(perform->strikes, finishes), std::pair(2, 1));
}

TEST_F(Projectiles, AMutantSwitchesTheLookOfItsOwnTypeAlone) {
  const ProjectileResFactory& factory = *GameHost::ProjectileResFactory;
  // Joins the names of the projectile and of its closing effect, so one comparison shows which of
  // the two was switched.
  const auto lookOf = [](const ProjectileRes* res) {
    return res->ProjectileTemplate->Host()->Name + " " + res->EndPerformFXTemplate->Name;
  };
  EXPECT_EQ(lookOf(factory.GetProjectileResByBeastID(Skill_SlashMu, 1000301)), "Slash2 SlashHit2");
  // Looking up the mutant's resource must leave the plain type's entry untouched.
  EXPECT_EQ(lookOf(factory[Skill_SlashNo]), "Slash SlashHit");
  // Here the mutant changes only the projectile and keeps the closing effect of the plain beast.
  EXPECT_EQ(lookOf(factory.GetProjectileResByBeastID(Skill_StrongFist, 1000131)),
            "StrongFist2 WreckDamagedByBeastSkill");
  EXPECT_EQ(lookOf(factory.GetProjectileResByBeastID(Skill_StrongFist, 1000130)),
            "StrongFist WreckDamagedByBeastSkill");
  // A type without resources gives null, so callers can test for it.
  EXPECT_EQ(factory[None], nullptr);
}

}  // namespace
