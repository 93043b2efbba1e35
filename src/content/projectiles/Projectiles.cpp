/*
 * Builds one template object for each projectile and puts its player into the matching slot of a
 * ProjectilePlayerElements. A template is one move, one judge and one perform component, plus the
 * player that wears a look. The constexpr aliases settle the first three, so a row in the tables
 * has left to pick an alias, a name and a look. FillProjectiles runs the three tables one after
 * another; no table reads what another wrote, and each fills slots of its own.
 */
#include "content/projectiles/Projectiles.h"

#include "battle/stage/projectile/BeastHitPerforms.h"
#include "battle/stage/projectile/DotPerforms.h"
#include "battle/stage/projectile/OneShotPerforms.h"
#include "battle/stage/projectile/ProjectileJudges.h"
#include "battle/stage/projectile/ProjectileMoves.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "battle/stage/projectile/ProjectilePlayerElements.h"
#include "content/projectiles/ShotLooks.h"

namespace content {
namespace {

using namespace fx;

// The behaviours are template arguments, so a combination is fixed at compile time and each alias
// below is a plain function pointer taking a name and a look. What comes back is the player
// component, not the object it sits on.
template <class Move, class Judge, class Perform>
Ref<ProjectilePlayer> Make(const char* name, const ShotLook& look) {
  auto object = Object::CreateTemplate(name);
  object->Add<Move>();
  object->Add<Judge>();
  object->Add<Perform>();
  auto player = object->Add<ProjectilePlayer>();
  // Has to follow the adding of the player, because Dress hangs its child objects on the player's
  // host and stores them in the player.
  Dress(*player, look);
  return player;
}

// The conducts. In a sped-up game on a slow phone a shot leaps a tenth of its Force in a frame, and must
// still stop where its perform finds the wreck. Level shots use XCoord, which gives up past the target: a
// straight line would fly for ever once the wreck had fallen.

// A blow reaches 15 from the fist, which is why no wreck may be more than 22 wide.
constexpr auto Blow = Make<ProjectileMove_NoMove, ProjectileJudge_DirectTargetWreck,
                           ProjectilePerform_OneShotDamageByBeastNormalAttack>;
constexpr auto Flurry = Make<ProjectileMove_NoMove, ProjectileJudge_DirectTargetWreck,
                             ProjectilePerform_DotDamageByBeastNormalAttack>;
// Shares its name with a look. Inside the tables the bare name is this alias and looks::Breath is
// the picture, so the qualifier must stay; the same goes for Salvo.
constexpr auto Breath = Make<ProjectileMove_NoMove, ProjectileJudge_DirectTargetWreck,
                             ProjectilePerform_DotDamageByMechaKaijuBreath>;
// Has the same perform as Blow and DivingShot. The three differ in how the shot travels and when
// it counts as arrived, so a change to that perform reaches all of them.
constexpr auto LevelShot = Make<ProjectileMove_XCoord, ProjectileJudge_TargetWreckWithGroundTroop,
                                ProjectilePerform_OneShotDamageByBeastNormalAttack>;
constexpr auto DivingShot = Make<ProjectileMove_HomingAndGroundHit, ProjectileJudge_TargetWreckWithFlyTroop,
                                 ProjectilePerform_OneShotDamageByBeastNormalAttack>;

// Skills that travel to the wreck.
constexpr auto Ram =
    Make<ProjectileMove_XCoord, ProjectileJudge_TargetWreckWithGroundTroop, ProjectilePerform_OneShotDamage>;
// Ram, Grind and RollingBomb share one move and part ways in judge and perform. The looks given to
// Grind loop their emitters, so they have no end of their own and suit a journey of any length.
constexpr auto Grind =
    Make<ProjectileMove_XCoord, ProjectileJudge_TargetPositionXWithTroop, ProjectilePerform_DotDamage>;
// The hops are drawn, not flown: the look swings the picture between 1.2 and 4 above the body,
// while the shot itself keeps to the level move.
constexpr auto RollingBomb =
    Make<ProjectileMove_XCoord, ProjectileJudge_TargetPositionX, ProjectilePerform_OneShotDamageInRange>;
// Judges as Ram does, but with a move and a perform that no other alias here uses.
constexpr auto Sweep =
    Make<ProjectileMove_RightSideMoveWithTroopJudge, ProjectileJudge_TargetWreckWithGroundTroop,
         ProjectilePerform_OneShotDamageByEnergyWave>;
constexpr auto Throw = Make<ProjectileMove_Parabolic, ProjectileJudge_TargetWreckWithFlyTroop,
                            ProjectilePerform_OneShotDamageByThrowSkill>;
constexpr auto Lob = Make<ProjectileMove_Parabolic, ProjectileJudge_WreckOrGround,
                          ProjectilePerform_OneShotDamageInRangeByThrowSkill>;

// Skills that strike from where they are put.
template <class Perform>
constexpr auto InPlace = Make<ProjectileMove_NoMove, ProjectileJudge_AllWreckDeathState, Perform>;
// InPlace is a variable template, so naming a perform is enough to get a maker. As nothing moves
// the shot, its look must cover the ground by itself: the laser, for one, is drawn 33 long from
// where the shot is put.
constexpr auto Downpour = InPlace<ProjectilePerform_DotDamageAndWaitFX>;
constexpr auto Beam = InPlace<ProjectilePerform_DotDamageAnyTargetInGroundRange>;
// Its look gathers for 1.5 seconds before the beam shows, so a perform that waited for another
// length of time would do its damage out of step with the picture.
constexpr auto ChargedBeam = InPlace<ProjectilePerform_DelayDotDamageAnyTargetInGroundRange>;
constexpr auto Salvo = InPlace<ProjectilePerform_BuckshotMissile>;
constexpr auto Strafe = InPlace<ProjectilePerform_DotDamageInGroundRange>;
constexpr auto Radiation = InPlace<ProjectilePerform_DotDamageByThunderRadiation>;
constexpr auto Swords = InPlace<ProjectilePerform_DotDamageBySwordFlapping>;

// Missile and Mortar share a judge that no beast's attack or skill uses. They differ in flight and
// perform, and in how the picture is turned: Missile's look follows its path, Mortar's is set
// upright once.
constexpr auto Missile = Make<ProjectileMove_Parabolic, ProjectileJudge_InBeastCollider,
                              ProjectilePerform_OneShotDamageToBeastByTroopMissile>;
constexpr auto Mortar = Make<ProjectileMove_UpDown, ProjectileJudge_InBeastCollider,
                             ProjectilePerform_OneShotDamageToBeastsByBossGeneralMissile>;

// Ranged attacks come in two sets that partly share looks. Long_Fire and Fly_Fire both wear
// Fireball; it is the alias that sends one along the ground and the other diving.
void FillAttacks(ProjectilePlayerElements& all) {
  all.beast_TankerAndClose = Blow("TankerAndClose", looks::Unseen());
  all.beast_TankerAndClose_GodSeries = Flurry("TankerAndClose_GodSeries", looks::Drill());
  all.beast_MechaKaijuBreath = Breath("MechaKaijuBreath", looks::Breath());

  all.beast_Long_Poison = LevelShot("Long_Poison", looks::Glob(kLime));
  all.beast_Long_Energy = LevelShot("Long_Energy", looks::Orb(kViolet));
  all.beast_Long_Wind = LevelShot("Long_Wind", looks::Gust());
  all.beast_Long_Fire = LevelShot("Long_Fire", looks::Fireball());
  all.beast_Long_Normal = LevelShot("Long_Normal", looks::Pellet(kYellow));
  all.beast_Long_Laser = LevelShot("Long_Laser", looks::Bolt(kTeal));
  all.beast_Long_Laser2 = LevelShot("Long_Laser2", looks::Bolt(kOrange));
  // The 6 is the length of the bolt, and it feeds the trail too: 6 / 25 gives 0.24 there.
  all.beast_Long_Laser3 = LevelShot("Long_Laser3", looks::Bolt(kPink, 6));

  all.beast_Fly_Poison = DivingShot("Fly_Poison", looks::Glob(kLime));
  all.beast_Fly_Energy = DivingShot("Fly_Energy", looks::Orb(kIce));
  all.beast_Fly_Wind = DivingShot("Fly_Wind", looks::Gust());
  all.beast_Fly_Fire = DivingShot("Fly_Fire", looks::Fireball());
  all.beast_Fly_Normal = DivingShot("Fly_Normal", looks::Pellet(kYellow));
  all.beast_Fly_Laser = DivingShot("Fly_Laser", looks::Bolt(kTeal));
  all.beast_Fly_Laser2 = DivingShot("Fly_Laser2", looks::Bolt(kOrange));
  all.beast_Fly_Planet = DivingShot("Fly_Planet", looks::Planet("Shot_Planet", kIce));
  all.beast_Fly_Planet2 = DivingShot("Fly_Planet2", looks::Planet("Shot_Sun", kYellow));
}

// A skill and its numbered twin use the same alias and differ in look, so a new alias for one
// usually means the same for the other. Slash is the exception.
void FillSkills(ProjectilePlayerElements& all) {
  all.skill_SonicBoom = Grind("SonicBoom", looks::SonicBoom(kLime));
  all.skill_SonicBoom2 = Grind("SonicBoom2", looks::SonicBoom(kPink));
  all.skill_ThunderDrop = Downpour("ThunderDrop", looks::Thunderstorm(kStone, kYellow));
  all.skill_ThunderDrop2 = Downpour("ThunderDrop2", looks::Thunderstorm(kSoot, kPink));
  all.skill_Cyclone = Grind("Cyclone", looks::Cyclone(kIce, "Fx_Leaf", kGreen));
  all.skill_Cyclone2 = Grind("Cyclone2", looks::Cyclone(kViolet, "Fx_Zap", kYellow));
  all.skill_ThrowRock = Lob("ThrowRock", looks::Boulder());
  all.skill_ThrowBolt = Throw("ThrowBolt", looks::Screw(kYellow));
  all.skill_ThrowBolt2 = Throw("ThrowBolt2", looks::Screw(kTeal));
  all.skill_CarpetBoming = RollingBomb("CarpetBoming", looks::BouncingBomb());
  all.skill_ElectricWave = Beam("ElectricWave", looks::ElectricArc(kYellow));
  all.skill_ElectricWave2 = Beam("ElectricWave2", looks::ElectricArc(kViolet));
  all.skill_PowerWave = Ram("PowerWave", looks::Breaker());
  all.skill_StrongFist = Ram("StrongFist", looks::Fist(kRed));
  all.skill_StrongFist2 = Ram("StrongFist2", looks::Fist(kIce));
  all.skill_BoneRain = Downpour("BoneRain", looks::BoneRain(kCream));
  all.skill_BoneRain2 = Downpour("BoneRain2", looks::BoneRain(kOrange));
  all.skill_FireMissile = Ram("FireMissile", looks::Rocket("Shot_Missile", 5.5f, {kSnow, kOrange}));
  all.skill_FireMissile2 = Ram("FireMissile2", looks::Rocket("Shot_IceMissile", 5.5f, {kSnow, kIce}));
  all.skill_LaserBeam = ChargedBeam("LaserBeam", looks::Laser(kTeal));
  all.skill_LaserBeam2 = ChargedBeam("LaserBeam2", looks::Laser(kRed));
  all.skill_PrickleRise =
      InPlace<ProjectilePerform_OneShotDamageAndWaitFXWithHitPool>("PrickleRise", looks::RisingSpikes());
  // The look holds back its spikes until the needles have had time to fall, so this perform's
  // delay and that fall belong together.
  all.skill_PrickleDrop =
      InPlace<ProjectilePerform_DelayOneShotDamageInRange>("PrickleDrop", looks::FallingSpikes());
  all.skill_BatCyclone = Grind("BatCyclone", looks::Cyclone(kSoot, "Fx_Bat", kRed));
  all.skill_BatCyclone2 = Grind("BatCyclone2", looks::Cyclone(kSoot, "Fx_Bat", kTeal));
  all.skill_TurtlePrickle = Downpour("TurtlePrickle", looks::SpikeHail(kGold));
  all.skill_TurtlePrickle2 = Downpour("TurtlePrickle2", looks::SpikeHail(kPink));
  all.skill_BuckshotMissile = Salvo("BuckshotMissile", looks::Salvo("Shot_Missile"));
  all.skill_BuckshotMissile2 = Salvo("BuckshotMissile2", looks::Salvo("Shot_IceMissile"));
  all.skill_BeamRain = Downpour("BeamRain", looks::BeamRain(kViolet, kTeal));
  all.skill_BeamRain2 = Downpour("BeamRain2", looks::BeamRain(kOrange, kYellow));
  all.skill_GatlingGun = Strafe("GatlingGun", looks::Gatling(kYellow));
  all.skill_GatlingGun2 = Strafe("GatlingGun2", looks::Gatling(kTeal));
  all.skill_Slash = InPlace<ProjectilePerform_SlashNormal>("Slash", looks::Slash());
  // Not the perform of Slash: this look sends out crescents for 3.8 seconds, where Slash shows two
  // cuts 0.1 seconds apart.
  all.skill_Slash2 = Beam("Slash2", looks::SlashStorm());
  all.skill_ThunderRadiation = Radiation("ThunderRadiation", looks::ThunderRing(kYellow));
  all.skill_ThunderRadiation2 = Radiation("ThunderRadiation2", looks::ThunderRing(kTeal));
  all.skill_SwordFlapping = Swords("SwordFlapping", looks::SwordStorm(kIce));
  all.skill_SwordFlapping2 = Swords("SwordFlapping2", looks::SwordStorm(kPink));
  all.skill_EnergyWave = Sweep("EnergyWave", looks::EnergyBall());
}

// Combinations needed once are spelled out in place; the missiles aimed at beasts go through their
// aliases.
void FillOthers(ProjectilePlayerElements& all) {
  // Comet is the one look that is kept clear while it is behind the wallet bar.
  all.supportFire_DropFire =
      Make<ProjectileMove_StraightLineAndRotation, ProjectileJudge_TargetPositionY,
           ProjectilePerform_OneShotDamageInRangeByDropFire>("SupportFire_DropFire", looks::Comet());
  all.supportFire_Healer = Make<ProjectileMove_StraightLine, ProjectileJudge_TargetPositionY,
                                ProjectilePerform_OneShotHealInRange>("SupportFire_Healer", looks::Flask());
  all.supportFire_Attacker = Make<ProjectileMove_Homing, ProjectileJudge_TargetWreckWithFlyTroop,
                                  ProjectilePerform_OneShotDamageByAttacker>(
      "SupportFire_Attacker", looks::Rocket("Shot_Missile", 3.4f, kSnow));
  all.supplyBox_Meteor =
      Make<ProjectileMove_NoMove, ProjectileJudge_StageClear,
           ProjectilePerform_DotDamageInAllRangeBySupplyBoxMeteor>("SupplyBox_Meteor", looks::MeteorShower());

  // These three are alike but for the sprite and the colour of their smoke, so size, trail and
  // flight are changed for all of them at once.
  all.troop_Missile = Missile("Troop_Missile", looks::EnemyMissile("Shot_ArmyMissile", kStone));
  all.troop_Missile_BySpace =
      Missile("Troop_Missile_BySpace", looks::EnemyMissile("Shot_SpaceMissile", kTeal));
  all.troop_Missile_ByEvil = Missile("Troop_Missile_ByEvil", looks::EnemyMissile("Shot_Skull", kViolet));
  all.boss_General_Missile = Mortar("Boss_General_Missile", looks::SiegeRocket(kSnow));
  all.boss_General_Missile_Back = Mortar("Boss_General_Missile_Back", looks::SiegeRocket(kStone));
}

}  // namespace

// The one function here that other code can call. A slot without a row in one of the three tables
// is left as it was.
void FillProjectiles(ProjectilePlayerElements& shots) {
  FillAttacks(shots);
  FillSkills(shots);
  FillOthers(shots);
}

}  // namespace content
