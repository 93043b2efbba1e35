/*
 * Fills the effect catalogue with templates put together in code. Small looks are added up, moved,
 * delayed or repeated, and the sum is handed to Pooled or OneOff, which differ in the component
 * that ends the effect. FillEffects runs one function for each group of entries. In a sum, later
 * terms are drawn over earlier ones, and a modifier written after a term applies to that term
 * alone unless parentheses widen it.
 */
#include "content/effects/Effects.h"

#include <fmt/format.h>

#include "content/effects/Presets.h"
#include "core/Layout.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDeactiveSelf.h"
#include "core/fx/FXDestroySelf.h"
#include "core/fx/FXLobbyAutoUnion.h"
#include "engine/particles/ParticleSystem.h"

namespace content {
namespace {

using namespace fx;
using engine::Emitter;

// Effects that are played at a beast's feet rise this far to reach its middle.
constexpr Vec2 kChest{0, 2.5f};

void FillBlows(FXElements& all) {
  all.beastDamagedFX = Pooled("BeastDamaged", Hit(kRed, 1.6f));
  all.beastDamagedExpFX = Pooled("BeastDamagedExp", Explosion(2.5f));
  // Staged underfoot, unlike the blows around it, so the dust stays below the beast that raises
  // it.
  all.beastStepFX = Pooled("BeastStep", Dust(4, 2), kUnderfoot);
  all.beastProjectileDropFX = Pooled("BeastProjectileDrop", Smoke({kSand, kSnow}, 2.6f, 3));
  all.buildingDamagedFX =
      Pooled("BuildingDamaged", Debris("Fx_Brick", {kClay, kCream}, 3, 5, 1.1f) + Explosion(5));
  all.wreckDamagedByBuildingTypeFX = Pooled(
      "WreckDamagedByBuildingType", Debris("Fx_Brick", {kClay, kCream}, 3, 4.5f, 1.1f) + Hit(kYellow, 3.8f));
  all.wreckDamagedByRockTypeFX = Pooled(
      "WreckDamagedByRockType", Debris("Fx_Chunk", {kStone, kSand}, 4, 4.5f, 1.1f) + Hit(kOrange, 3.6f));
  // The parentheses make At lift the debris and the explosion together. In the next entry just the
  // explosion is raised and the collapse stays on the ground.
  all.buildingSmallDeathFX =
      Pooled("BuildingSmallDeath",
             (Debris("Fx_Chunk", {kStone, kSoot}, 4, 4.5f, 0.9f) + Explosion(3.8f)).At({0, 1}));
  all.wreckDeathLargeFX = Pooled("WreckDeathLarge", Collapse(9) + Explosion(8).At({0, 4}));
  all.townBreakFX = Pooled(
      "TownBreak", Debris("Fx_Brick", {kClay, kCream}, 3, 3.5f, 0.8f) + Smoke({kSand, kSnow}, 3.2f, 4));

  // The sprites are numbered from 1, so PropDebris_1 lands at index 0 and PropDebris_6 at index 5.
  // They are appended, so filling the same catalogue twice would list them twice.
  for (int i = 1; i <= 6; ++i) all.probDebris.push_back(engine::Sprite::Get(fmt::format("PropDebris_{}", i)));
}

// The five effects that one army's weapons need. MakeGunfire fills them by position, and as they
// share one type, a swapped pair would still compile.
struct Gunfire {
  Ref<FXDeactiveSelf> locus, groundShot, flyShot, miss, missileHit;
};

// The army's name is a suffix to the template names: "" gives TroopShootLocus and "BySpace" gives
// TroopShootLocusBySpace. The tracer emits by distance and leaves its shards in the world, so a
// leap of 20 units strews about 9 of them along the way.
Gunfire MakeGunfire(const std::string& army, Color color, const Look& explosion) {
  // The tracer is drawn by moving the effect from the muzzle to the mark in one leap.
  const Emitter tracer{.sprite = "Fx_Shard",
                       .duration = 0.25f,
                       .ratePerDistance = 0.45f,
                       .worldSpace = true,
                       .lifetime = 0.2f,
                       .size = 1.5f,
                       .aspect = 0.7f,
                       .alignsToVelocity = true,
                       .color = color,
                       .fadeOut = 0.6f};
  // Keep this order in step with the fields of Gunfire. The missile's launch reuses the explosion
  // of its hit at 0.55 of the size. Speeds and offsets shrink with it while the timing stays, so
  // the two look alike and last equally long.
  return {Pooled("TroopShootLocus" + army, tracer),
          Pooled("TroopGroundShoot" + army, Smoke(kSnow, 1.8f, 2) + Pow(color, 1.9f)),
          Pooled("TroopFlyShoot" + army, Pow(color, 1.7f)),
          Pooled("TroopMissileShoot" + army, explosion.Scaled(0.55f)),
          Pooled("TroopMissileHit" + army, explosion)};
}

void FillTroops(FXElements& all) {
  const Gunfire earth = MakeGunfire("", kYellow, Explosion(4));
  all.troopShootLocusFX = earth.locus;
  all.troop_GroundShootFX = earth.groundShot;
  all.troop_FlyShootFX = earth.flyShot;
  all.troop_Missile_ShootFX = earth.miss;
  all.troop_Missile_HitFX = earth.missileHit;

  // The armies share the build of their effects and differ in colour and in the look of a
  // missile's explosion.
  const Gunfire space = MakeGunfire("BySpace", kTeal, Blast(kTeal, 3.6f));
  all.troopShootLocusBySpaceFX = space.locus;
  all.troopGroundShootBySpaceFX = space.groundShot;
  all.troopFlyShootBySpaceFX = space.flyShot;
  all.troopMissileShootBySpaceFX = space.miss;
  all.troopMissileHitBySpaceFX = space.missileHit;

  const Gunfire evil = MakeGunfire("ByEvil", kViolet, Blast(kViolet, 3.6f));
  all.troopShootLocusByEvilFX = evil.locus;
  all.troopGroundShootByEvilFX = evil.groundShot;
  all.troopFlyShootByEvilFX = evil.flyShot;
  all.troopMissileShootByEvilFX = evil.miss;
  all.troopMissileHitByEvilFX = evil.missileHit;

  all.troopFlyingDeathFX =
      Pooled("TroopFlyingDeath", Debris("Fx_Gear", {kStone, kSnow}, 4, 4.5f, 1.1f) + Explosion(4.4f));
}

void FillSupport(FXElements& all) {
  // Times belongs to the shockwave alone: waves start at 0, 0.4 and 0.8 seconds while the plus
  // signs rise independently.
  all.supportFireHealInRangeFX =
      Pooled("SupportFireHealInRange",
             Shockwave(kGreen, 10).Times(3, 0.4f) + Rising("Fx_Plus", {kGreen, kLime}, 7, 9, 1.5f, 1.3f));
  all.supportFireShieldAttackFX =
      Pooled("SupportFireShieldAttack", (Ring(kIce, 9, 0.25f) + Sparkles(kSnow, 8, 4)).At(kChest));
  // The blast runs outwards: the big explosion in the middle starts at once, a pair follows 9
  // units to either side after 0.12 seconds, and a smaller pair at 15 units after 0.24. The middle
  // one comes last in the sum so that it covers the others.
  all.supportFireDropFireExpFX =
      OneOff("SupportFireDropFireExp",
             Flash(kYellow, 40, 0.5f) + Shockwave(kCream, 38) + Dust(20, 10) +
                 Explosion(8).At({-9, 2}).After(0.12f) + Explosion(8).At({9, 2}).After(0.12f) +
                 Explosion(6).At({-15, 1.5f}).After(0.24f) + Explosion(6).At({15, 1.5f}).After(0.24f) +
                 Explosion(15).At({0, 4}));

  // A beast wears it at one and a half times this size. Two bubbles overlap, so that it shimmers.
  const Emitter bubble{.sprite = "Fx_Bubble",
                       .duration = 0.5f,
                       .loops = true,
                       .prewarms = true,
                       .burst = 1,
                       .offset = {0, 2.5f},
                       .lifetime = 1,
                       .size = 7.4f,
                       .sizeOverLife = {0.97f, 1.03f},
                       .color = kIce,
                       .fadeIn = 0.5f,
                       .fadeOut = 0.5f};
  // A bubble lives for a second and a new one starts every half second, so one fades in while the
  // other fades out. The emitter loops, so the effect does not run out by itself and must be ended
  // from outside.
  all.supportFireShieldFX = Pooled("SupportFireShield", bubble);
}

// Bosses' hits are one-off effects, unlike the troops' shots, which are pooled.
void FillBosses(FXElements& all) {
  all.bossMaceHitFX = OneOff("BossMaceHit", Stars(kYellow, 5, 6) + Hit(kRed, 6));
  all.bossMaceGroundHitFX =
      OneOff("BossMaceGroundHit",
             Shockwave(kCream, 16) + Debris("Fx_Chunk", {kStone, kSoot}, 7, 7, 1.4f) + Dust(11, 8));
  // The cut's angle is drawn from a range around 180 degrees, so repeated slashes do not look the
  // same.
  all.bossSlasherHitFX = OneOff("BossSlasherHit", Cut(kRed, 7, {130, 230}) + Hit(kSnow, 3));
  all.bossRocketHitFX = OneOff("BossRocketHit", Explosion(4.6f));
  all.bossAudioManiaHitFX = OneOff(
      "BossAudioManiaHit", Ring(kPink, 6).Times(2, 0.1f) + Debris("Fx_Note", {kPink, kTeal}, 2, 4, 1.8f));
  all.bossGreenLightHit1FX = OneOff("BossGreenLightHit1", Blast(kGreen, 4));
  // Lightning comes first in the sum, so the shock at the point of impact is drawn over the foot
  // of the bolt.
  all.bossGreenLightHit2FX = OneOff("BossGreenLightHit2", Lightning(kLime, 16) + Shock(kGreen, 4));
  all.bossEvilKingHit1FX =
      OneOff("BossEvilKingHit1", Cut(kViolet, 7, {130, 230}) + Burst("Fx_Bat", kSoot, 2, 6, 2.2f));
  all.bossEvilKingHit2FX = OneOff(
      "BossEvilKingHit2", Rising("Fx_Flame", {kViolet, kPink}, 3, 20, 2.2f, 0.2f) + Pow(kViolet, 3.5f));
  all.bossLastHit1FX =
      OneOff("BossLastHit1", Rising("Fx_Flame", {kRed, kOrange}, 3, 20, 2.2f, 0.2f) + Explosion(4.5f));
  all.bossLastHit2FX = OneOff("BossLastHit2", Lightning(kRed, 18) + Blast(kRed, 5.5f));
  // A chain of explosions climbs about the falling body at 0, 0.25, 0.5 and 0.7 seconds. The
  // finale of ring, gears and the largest blast follows at 0.95. Its At and After stand outside
  // the parentheses, so its three parts move and start together.
  all.bossDeathExpFX =
      OneOff("BossDeathExp",
             Collapse(11) + Explosion(6).At({-3.5f, 8}) + Explosion(6).At({3.5f, 4}).After(0.25f) +
                 Explosion(7).At({-2, 3}).After(0.5f) + Explosion(6).At({2.5f, 9}).After(0.7f) +
                 (Ring(kCream, 26, 0.5f) + Debris("Fx_Gear", {kStone, kGold}, 8, 10, 1.8f) + Explosion(14))
                     .At({0, 5})
                     .After(0.95f));
}

// Each box shares the celebration and the closing flash and differs in what spills out between
// them. The spill lies above the celebration and below the flash.
Ref<FXDestroySelf> BoxOpening(const std::string& content, Color color, const Look& spill) {
  return OneOff("SupplyBoxOpen_" + content, Celebration(color, 7) + spill + Pow(color, 5));
}

void FillSupplyBoxes(FXElements& all) {
  // An empty look adds no emitters, so plain gold shows just the shared parts.
  all.supplyBoxOpen_GoldFX = BoxOpening("Gold", kGold, {});
  all.supplyBoxOpen_SuperGoldFX = BoxOpening("SuperGold", kGold, Firework(kYellow, 14) + Confetti(8));
  all.supplyBoxOpen_MeatFX = BoxOpening("Meat", kRed, Debris("Fx_Bone", kCream, 5, 7, 2));
  all.supplyBoxOpen_CandyFX = BoxOpening("Candy", kPink, Confetti(7));
  all.supplyBoxOpen_HealFX = BoxOpening("Heal", kGreen, Debris("Fx_Plus", kGreen, 7, 7, 1.6f));
  all.supplyBoxOpen_SuperHealFX = BoxOpening("SuperHeal", kGreen, Debris("Fx_Heart", kPink, 10, 8, 1.9f));
  all.supplyBoxOpen_MeteorFX = BoxOpening("Meteor", kOrange, Burst("Fx_Comet", {kRed, kOrange}, 7, 12, 3));
  all.supplyBoxOpen_SpeedUpFX = BoxOpening("SpeedUp", kBlue, Burst("Fx_Chevron", kIce, 8, 11, 2.2f));
  all.supplyBoxOpen_AdsWatchFX = BoxOpening("AdsWatch", kBlue, Confetti(9));
  all.supplyBox_HealFX = OneOff("SupplyBox_Heal", Healing(kGreen, 5.5f));
  all.supplyBox_SuperHealFX =
      OneOff("SupplyBox_SuperHeal", Healing(kGreen, 7) + Rising("Fx_Heart", kPink, 6, 8, 1.8f, 0.9f));
}

// Wind that streams back past a running beast.
Look Slipstream(Color color, float height) {
  // The offset raises the area by half its height, so the wind starts at the feet whatever the
  // height: for 5 its middle is at 2.5. Direction 180 blows it backwards, and a streak covers
  // roughly 5 to 7 units in its 0.28 seconds. It loops until the effect is removed.
  return Emitter{.sprite = "Fx_Streak",
                 .loops = true,
                 .rate = 26,
                 .offset = {1, height / 2},
                 .area = {5, height},
                 .lifetime = 0.28f,
                 .direction = 180,
                 .speed = {18, 26},
                 .size = {2.5f, 4},
                 .aspect = 0.5f,
                 .color = {color, kSnow},
                 .fadeIn = 0.2f};
}

// Marks a skill that reaches the whole team.
Look Rally(Color color) { return (Rays(color, 24).At({0, 4}) + Shockwave(color, 34)).Behind(); }

// The stream of chevrons lasts 0.55 seconds at 14 a second, so some seven or eight appear, and the
// last is gone about a second after the start. They begin behind the beast's middle and fly
// forwards.
Look Haste(Color color) {
  return Shockwave(color, 9) + Look(Emitter{.sprite = "Fx_Chevron",
                                            .duration = 0.55f,
                                            .rate = 14,
                                            .offset = {-3.5f, 3},
                                            .area = {2, 5},
                                            .lifetime = 0.45f,
                                            .direction = 0,
                                            .speed = {14, 18},
                                            .size = 2.2f,
                                            .sizeOverLife = {0.3f, 1, 1, 0.3f},
                                            .color = color});
}

// Stays under a beast until the beast removes it.
template <class Marker = FXCircleMarker>
Ref<FXDestroySelf> Circle(std::string name, Color color, const char* mote) {
  // A ring lives twice as long as the loop's period, so two overlap and the circle never blinks
  // out. Prewarming shows it at full strength from the first frame.
  const Emitter ring{.sprite = "Fx_Circle",
                     .duration = 0.6f,
                     .loops = true,
                     .prewarms = true,
                     .burst = 1,
                     .lifetime = 1.2f,
                     .size = 7.5f,
                     .sizeOverLife = {0.92f, 1.06f},
                     .color = color,
                     .fadeIn = 0.35f,
                     .fadeOut = 0.35f};
  // The motes are looped as well; otherwise they would rise once and leave the bare ring. As the
  // effect never ends by itself, whoever puts it down has to take it away.
  auto circle = OneOff(std::move(name), ring + Rising(mote, color, 6.5f, 2.5f, 1.1f).Looped(), kUnderfoot);
  // The marker type is the template's one parameter, which lets a circle carry a component of its
  // own while its look is built the same way.
  circle->Host()->Add<Marker>();
  return circle;
}

void FillBuffs(FXElements& all) {
  // Shared by both rushes. The offset puts the puffs just behind the feet.
  const Look kickedUp = Trail("Fx_Puff", {kSand, kSnow}, 2.2f, 0.9f, 0.5f).At({-1.5f, 0.5f});
  all.beastSkillRushFX = OneOff("SkillRush", kickedUp + Slipstream(kOrange, 5));
  // Over widens the trail of zaps to the height of the beast before At moves it back. The wave in
  // front is a single pop, which Looped repeats every 0.12 seconds, about eight times a second.
  all.beastSkillRushAttackFX =
      OneOff("SkillRushAttack",
             kickedUp + Trail("Fx_Zap", {kPink, kSnow}, 2.6f, 0.6f).Over({2, 7}).At({-3, 4}) +
                 Slipstream(kPink, 9) + Pop("Fx_Wave", kPink, 4.5f, 0.25f).At({6, 4.5f}).Looped(0.12f));

  all.beastSkillOffensePowerUpFX = OneOff("SkillOffensePowerUp", PowerUp("Fx_Arrow", kRed, 6));
  all.beastSkillOffensePowerUp2FX = OneOff("SkillOffensePowerUp2", PowerUp("Fx_Arrow", kPink, 6));
  // Rally has been sent behind, so its rays and shockwave are drawn under the beasts, while the
  // flames and arrows added here stay in front.
  all.beastSkillWholeBeastOffensePowerUpFX =
      OneOff("SkillWholeBeastOffensePowerUp",
             Rally(kRed) + Rising("Fx_Flame", {kOrange, kRed}, 9, 14, 2.2f) + PowerUp("Fx_Arrow", kRed, 8));
  // One look serves both gold skills. Adding it to a sum copies its emitters, so neither effect
  // can alter the other.
  const Look coins = Rising("CoinGold", kSnow, 7, 13, 1.5f);
  all.beastSkillGoldUpByAttackFX = OneOff("SkillGoldUpByAttack", PowerUp("Fx_Twinkle", kGold, 7) + coins);
  all.beastSkillWholeBeastGoldUpByAttackFX =
      OneOff("SkillWholeBeastGoldUpByAttack", Rally(kGold) + PowerUp("Fx_Twinkle", kGold, 8) + coins);
  all.beastSkillAttackSpeedUpFX = OneOff("SkillAttackSpeedUp", Haste(kIce));
  all.beastSkillAttackSpeedUp2FX = OneOff("SkillAttackSpeedUp2", Haste(kYellow));
  all.beastSkillHealSelfFX = OneOff("SkillHealSelf", Healing(kGreen, 5));
  all.beastSkillHealSelf2FX =
      OneOff("SkillHealSelf2", Healing(kGreen, 5) + Rising("Fx_Leaf", kPink, 5, 10, 1.4f));
  all.beastSkillHealSelfOnAttackFX =
      OneOff("SkillHealSelfOnAttack", Shockwave(kGreen, 8) + Rising("Fx_Heart", {kRed, kPink}, 5, 8, 1.7f) +
                                          Rising("Fx_Plus", kGreen, 5, 7, 1.4f));
  // The leaves burst from 4 units up, the height at which Rally's rays have their middle.
  all.beastSkillHealWholeBeastFX = OneOff(
      "SkillHealWholeBeast", Rally(kGreen) + Burst("Fx_Leaf", {kGreen, kPink}, 14, 16, 1.7f).At({0, 4}));

  all.beastSkillOffensePowerUpCircleFX = Circle("OffensePowerUpCircle", kRed, "Fx_Arrow");
  all.beastSkillAttackGoldUpCircleFX = Circle("AttackGoldUpCircle", kGold, "Fx_Star");
  // Takes a marker of its own instead of the default one the two circles above carry.
  all.beastSkillAttackSpeedUpCircleFX =
      Circle<FXCircleByAttackSpeedUpMaker>("AttackSpeedUpCircle", kIce, "Fx_Chevron");
}

// Launches come in one colour, whereas most hits in FillSkillHits are made in two.
void FillSkillLaunches(FXElements& all) {
  all.beastSkillSonicBoomActiveFX = OneOff("SonicBoomActive", Ring(kLime, 6).Times(2, 0.1f));
  all.beastSkillThunderDropActiveFX = OneOff("ThunderDropActive", Shock(kYellow, 4));
  all.beastSkillCarpetBombingActiveFX = OneOff("CarpetBombingActive", Smoke(kViolet, 4));
  all.beastSkillCycloneActiveFX = OneOff("CycloneActive", Dust(7));
  all.beastSkillThrowBoltActiveFX = OneOff("ThrowBoltActive", Sparks(kYellow, 6, 3));
  all.beastSkillElectricWaveActiveFX = OneOff("ElectricWaveActive", Shock(kYellow, 3));
  all.beastSkillThrowRockActiveFX = OneOff("ThrowRockActive", Dust(5));
}

// Most skills go through the helper below, which makes two templates from one recipe. The recipe
// is a plain function pointer, so the lambdas passed in must not capture anything; the colour is
// all that tells them which of the two they are drawing.
void FillSkillHits(FXElements& all) {
  // A skill's hit in the species' colour and in the mutant's.
  const auto pair = [](Ref<FXDestroySelf>& plain, Ref<FXDestroySelf>& mutant, const std::string& skill,
                       Color plainColor, Color mutantColor, Look (*look)(Color)) {
    // "Slash" gives the templates SlashHit and SlashHit2. Both references are assigned here, so
    // the catalogue's fields must be passed in this order, plain before mutant.
    plain = OneOff(skill + "Hit", look(plainColor));
    mutant = OneOff(skill + "Hit2", look(mutantColor));
  };

  pair(all.beastSkillSonicBoomHitFX, all.beastSkillSonicBoomHit2FX, "SonicBoom", kLime, kPink,
       [](Color color) { return Ring(color, 10) + Debris("Fx_Note", color, 3, 6, 1.9f) + Pow(color, 3.5f); });
  pair(all.beastSkillThunderDropHitFX, all.beastSkillThunderDropHit2FX, "ThunderDrop", kYellow, kPink,
       [](Color color) { return Shockwave(color, 13) + Dust(8, 4) + Shock(color, 6).At({0, 2}); });
  // Just the swirls take the colour; the bricks look the same in both versions.
  pair(all.beastSkillCycloneHitFX, all.beastSkillCycloneHit2FX, "Cyclone", kIce, kViolet, [](Color color) {
    return (Debris("Fx_Brick", {kClay, kCream}, 4, 7, 1.2f) + Burst("Fx_Swirl", color, 3, 9, 2.2f))
        .At({0, 5});
  });
  pair(all.beastSkillThrowBoltHitFX, all.beastSkillThrowBoltHit2FX, "ThrowBolt", kYellow, kTeal,
       [](Color color) { return Debris("Fx_Gear", {kStone, color}, 6, 7, 1.6f) + Shock(color, 8); });
  pair(all.beastSkillElectricWaveHitFX, all.beastSkillElectricWaveHit2FX, "ElectricWave", kYellow, kViolet,
       [](Color color) { return Shock(color, 4.5f); });
  pair(all.beastSkillBoneRainHitFX, all.beastSkillBoneRainHit2FX, "BoneRain", kCream, kOrange,
       [](Color color) { return Debris("Fx_Bone", color, 4, 6, 2) + Hit(color, 5); });
  pair(all.beastSkillLaserBeamHitFX, all.beastSkillLaserBeamHit2FX, "LaserBeam", kTeal, kRed,
       [](Color color) { return Ring(color, 8, 0.25f) + Hit(color, 5.5f); });
  pair(all.beastSkillBatCycloneHitFX, all.beastSkillBatCycloneHit2FX, "BatCyclone", kRed, kTeal,
       [](Color color) { return (Cut(color, 6, {0, 360}) + Hit(color, 3.5f)).At({0, 4.5f}); });
  pair(all.beastSkillBuckshotMissileHitFX, all.beastSkillBuckshotMissileHit2FX, "BuckshotMissile", kOrange,
       kIce, [](Color color) {
         // The colour decides the kind of blast as well: orange gets the fiery explosion, another
         // colour a tinted blast. Giving the plain version a colour other than kOrange would
         // therefore change its shape too.
         const auto bang = [color](float size) {
           return color == kOrange ? Explosion(size) : Blast(color, size);
         };
         // Delays add up. The outer 0.2 seconds shift the whole group, so the three bangs go off
         // at 0.2, 0.3 and 0.4 seconds, the largest last.
         return (bang(5).At({-2, -2}) + bang(5).At({2, 3}).After(0.1f) + bang(8).After(0.2f)).After(0.2f);
       });
  pair(all.beastSkillBeamRainHitFX, all.beastSkillBeamRainHit2FX, "BeamRain", kViolet, kOrange,
       [](Color color) {
         return Flash(color, 10) + Burst("Fx_Shard", {color, kIce}, 7, 8, 2) + Pow(color, 4);
       });
  pair(all.beastSkillGatlingGunHitFX, all.beastSkillGatlingGunHit2FX, "GatlingGun", kYellow, kTeal,
       [](Color color) {
         // The three pops come at 0, 0.06 and 0.12 seconds. Over scatters them and the chips
         // across an area, so a volley does not strike one point.
         return (Debris("Fx_Chunk", kStone, 2, 5, 1) +
                 Pop("Fx_Pow", color, 3.2f, 0.2f, {0, 360}).Times(3, 0.06f))
             .Over({4, 4})
             .At({-1.5f, 3});
       });
  // Two needles at 40 and -40 degrees form a cross, the second 0.07 seconds after the first, so
  // that it reads as two strokes.
  pair(all.beastSkillSlashHitFX, all.beastSkillSlashHit2FX, "Slash", kIce, kRed, [](Color color) {
    return Sparks({color, kSnow}, 9, 8) + Pop("Fx_Needle", color, 13, 0.25f, 40) +
           Pop("Fx_Needle", color, 13, 0.25f, -40).After(0.07f) + Pop("Fx_Twinkle", kSnow, 4.5f, 0.3f);
  });
  pair(all.beastSkillThunderRadiationHitFX, all.beastSkillThunderRadiationHit2FX, "ThunderRadiation", kYellow,
       kTeal, [](Color color) { return Shock(color, 6); });
  pair(all.beastSkillSwordFlappingHitFX, all.beastSkillSwordFlappingHit2FX, "SwordFlapping", kIce, kPink,
       [](Color color) { return Cut(color, 6, {0, 360}) + Hit(color, 3); });

  // These hits have a single version and are therefore built without the helper.
  all.beastSkillThrowRockHitFX =
      OneOff("ThrowRockHit", (Debris("Fx_Chunk", {kStone, kClay}, 8, 8, 1.7f) + Hit(kOrange, 8)).At({0, 2}));
  all.beastSkillEnergyWaveHitFX =
      OneOff("EnergyWaveHit", (Rays(kIce, 26, 0.6f) + Sparks(kIce, 14, 16) + Blast(kTeal, 12)).At({0, 4}));
  all.wreckDamagedByBeastSkillFX =
      OneOff("WreckDamagedByBeastSkill", Ring(kCream, 13) + Debris("Fx_Brick", {kClay, kCream}, 6, 7, 1.4f) +
                                             Stars(kYellow, 5, 9) + Pow(kOrange, 8.5f));
}

// Unlike the other entries this one has several parts that are started separately. Each part is a
// child of the template with its own particle systems, and the component on the root holds them by
// reference.
Ref<FXLobbyAutoUnion> AutoUnion() {
  auto root = Object::CreateTemplate("UnionAuto");
  const auto part = [&](const char* name, const Look& look) {
    // Without this the parts would all start as soon as the effect is switched on. Attach returns
    // the part's top system, which is what the component keeps.
    return Attach(Object::Create(name, root), look, {.playsOnEnable = false});
  };
  const Look vanishing = Smoke(kSnow, 4, 5).At({0, 1.5f});
  // The trail draws twinkles along the path, while the star is popped anew every 0.05 seconds and
  // so seems to travel at its head.
  const Look spark =
      (Trail("Fx_Twinkle", {kYellow, kSnow}, 1.6f, 1.5f) + Pop("Fx_Star", kYellow, 2.4f, 0.15f).Looped(0.05f))
          .At({0, 1.5f});

  auto effect = root->Add<FXLobbyAutoUnion>();
  // The two sides are given the same looks, but each call to part creates separate systems, so A
  // and B can play apart.
  effect->Burst_FX_A = part("Burst_FX_A", vanishing);
  effect->Burst_FX_B = part("Burst_FX_B", vanishing);
  effect->FX_A = part("FX_A", spark);
  effect->FX_B = part("FX_B", spark);
  effect->FX_Final = part("FX_Final", (Ring(kSnow, 7) + Stars(kYellow, 6, 6)).At({0, 1.5f}));
  return effect;
}

// Tiles' effects are lifted to kMiddle. The parentheses matter here as well: without them At would
// raise the last term alone.
void FillLobby(FXElements& all) {
  constexpr Vec2 kMiddle{0, 1.8f};
  all.lockFX = Pooled("Lock", (Ring(kGold, 6) + Pop("LockBadge", kSnow, 2.6f, 0.45f)).At(kMiddle));
  all.unlockFX = Pooled(
      "Unlock", (Ring(kSnow, 6) + Debris("LockBadge", kSnow, 1, 5, 2) + Sparkles(kSnow, 5, 5)).At(kMiddle));
  all.unionNormalFX = Pooled("UnionNormal", (Ring(kSnow, 10) + Smoke(kSnow, 6, 7) +
                                             Stars({kYellow, kGold}, 8, 8) + Sparkles(kSnow, 8))
                                                .At(kMiddle));
  all.unionMutantFX = Pooled("UnionMutant", (Celebration(kViolet, 10) + Smoke({kViolet, kPink}, 6, 7) +
                                             Burst("Fx_Zap", {kLime, kGreen}, 7, 11, 2.8f))
                                                .At(kMiddle));
  // The rays alone go behind. The arrows keep their own height, so they are left out of the shift
  // to the middle.
  all.unionOverFX = Pooled("UnionOver", Rays(kYellow, 17, 1).At(kMiddle).Behind() +
                                            PowerUp("Fx_Arrow", kGold, 6) + Confetti(9).At(kMiddle));
  all.unionAutoFX = AutoUnion();
  all.overClockFX = OneOff("OverClock", Celebration(kIce, 12) +
                                            Burst("Fx_Zap", {kYellow, kIce}, 8, 15, 3.2f).Times(3, 0.25f) +
                                            Debris("Fx_Gear", {kGold, kStone}, 8, 9, 1.8f));

  // Only the lobby's camera sees these.
  for (const auto& effect : std::initializer_list<Ref<engine::Component>>{
           all.lockFX, all.unlockFX, all.unionNormalFX, all.unionMutantFX, all.unionOverFX, all.unionAutoFX,
           all.overClockFX}) {
    // Goes through the children too, because an effect of several emitters keeps them on child
    // objects. A new lobby effect has to join the list above, or it stays on its default layer.
    effect->Host()->SetLayerDeep(layout::kLobbyLayer);
  }
}

}  // namespace

// The groups write to separate fields and none reads what another has made, so their order is
// free.
void FillEffects(FXElements& effects) {
  FillBlows(effects);
  FillTroops(effects);
  FillSupport(effects);
  FillBosses(effects);
  FillSupplyBoxes(effects);
  FillBuffs(effects);
  FillSkillLaunches(effects);
  FillSkillHits(effects);
  FillLobby(effects);
}

}  // namespace content
