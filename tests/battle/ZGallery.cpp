/*
 * Takes pictures of effects and projectiles and saves them under /tmp/shots, with no expectations
 * of its own. Fx lays loose effects out in a grid before a camera of its own, while Skills and
 * More play theirs in a battle scene and move the battle camera to the wreck before each picture.
 * Those two call Field first, and after it read the fixture's beast and wreck. File names come
 * from running counters, so a change in the order of the code changes which picture carries which
 * number.
 */
#include <fmt/format.h>
#include "battle/ShootingRange.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDeactiveSelf.h"
#include "core/fx/FXDestroySelf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
using Gallery = ShootingRange;
TEST_F(Gallery, Fx) {
  auto& f = *App::Instance()->FXElements;
  // The place in this list is the place in the pictures: entry n is on page n / 60, in cell n %
  // 60. The 113 entries fill page 0 and 53 cells of page 1, and one put in the middle shifts those
  // after it.
  std::vector<Ref<Object>> all = {f.beastDamagedFX->Host(),
                                  f.beastDamagedExpFX->Host(),
                                  f.beastStepFX->Host(),
                                  f.beastProjectileDropFX->Host(),
                                  f.buildingDamagedFX->Host(),
                                  f.wreckDamagedByBuildingTypeFX->Host(),
                                  f.wreckDamagedByRockTypeFX->Host(),
                                  f.buildingSmallDeathFX->Host(),
                                  f.wreckDeathLargeFX->Host(),
                                  f.troopShootLocusFX->Host(),
                                  f.troop_GroundShootFX->Host(),
                                  f.troop_FlyShootFX->Host(),
                                  f.troopFlyingDeathFX->Host(),
                                  f.troop_Missile_HitFX->Host(),
                                  f.troop_Missile_ShootFX->Host(),
                                  f.troopShootLocusBySpaceFX->Host(),
                                  f.troopGroundShootBySpaceFX->Host(),
                                  f.troopFlyShootBySpaceFX->Host(),
                                  f.troopMissileShootBySpaceFX->Host(),
                                  f.troopMissileHitBySpaceFX->Host(),
                                  f.troopShootLocusByEvilFX->Host(),
                                  f.troopGroundShootByEvilFX->Host(),
                                  f.troopFlyShootByEvilFX->Host(),
                                  f.troopMissileShootByEvilFX->Host(),
                                  f.troopMissileHitByEvilFX->Host(),
                                  f.supportFireHealInRangeFX->Host(),
                                  f.supportFireShieldAttackFX->Host(),
                                  f.lockFX->Host(),
                                  f.unlockFX->Host(),
                                  f.unionNormalFX->Host(),
                                  f.unionMutantFX->Host(),
                                  f.unionOverFX->Host(),
                                  f.townBreakFX->Host(),
                                  f.supportFireShieldFX->Host(),
                                  f.bossMaceHitFX->Host(),
                                  f.bossMaceGroundHitFX->Host(),
                                  f.bossSlasherHitFX->Host(),
                                  f.bossRocketHitFX->Host(),
                                  f.bossAudioManiaHitFX->Host(),
                                  f.bossGreenLightHit1FX->Host(),
                                  f.bossGreenLightHit2FX->Host(),
                                  f.bossEvilKingHit1FX->Host(),
                                  f.bossEvilKingHit2FX->Host(),
                                  f.bossLastHit1FX->Host(),
                                  f.bossLastHit2FX->Host(),
                                  f.bossDeathExpFX->Host(),
                                  f.supplyBoxOpen_GoldFX->Host(),
                                  f.supplyBoxOpen_SuperGoldFX->Host(),
                                  f.supplyBoxOpen_MeatFX->Host(),
                                  f.supplyBoxOpen_CandyFX->Host(),
                                  f.supplyBoxOpen_HealFX->Host(),
                                  f.supplyBoxOpen_SuperHealFX->Host(),
                                  f.supplyBoxOpen_MeteorFX->Host(),
                                  f.supplyBoxOpen_SpeedUpFX->Host(),
                                  f.supplyBoxOpen_AdsWatchFX->Host(),
                                  f.supplyBox_HealFX->Host(),
                                  f.supplyBox_SuperHealFX->Host(),
                                  f.beastSkillRushFX->Host(),
                                  f.beastSkillRushAttackFX->Host(),
                                  f.beastSkillOffensePowerUpFX->Host(),
                                  f.beastSkillOffensePowerUp2FX->Host(),
                                  f.beastSkillWholeBeastOffensePowerUpFX->Host(),
                                  f.beastSkillGoldUpByAttackFX->Host(),
                                  f.beastSkillWholeBeastGoldUpByAttackFX->Host(),
                                  f.beastSkillAttackSpeedUpFX->Host(),
                                  f.beastSkillAttackSpeedUp2FX->Host(),
                                  f.beastSkillHealSelfFX->Host(),
                                  f.beastSkillHealSelf2FX->Host(),
                                  f.beastSkillHealSelfOnAttackFX->Host(),
                                  f.beastSkillHealWholeBeastFX->Host(),
                                  f.beastSkillOffensePowerUpCircleFX->Host(),
                                  f.beastSkillAttackGoldUpCircleFX->Host(),
                                  f.beastSkillAttackSpeedUpCircleFX->Host(),
                                  f.beastSkillSonicBoomActiveFX->Host(),
                                  f.beastSkillSonicBoomHitFX->Host(),
                                  f.beastSkillSonicBoomHit2FX->Host(),
                                  f.beastSkillThunderDropActiveFX->Host(),
                                  f.beastSkillThunderDropHitFX->Host(),
                                  f.beastSkillThunderDropHit2FX->Host(),
                                  f.beastSkillCarpetBombingActiveFX->Host(),
                                  f.beastSkillCycloneActiveFX->Host(),
                                  f.beastSkillCycloneHitFX->Host(),
                                  f.beastSkillCycloneHit2FX->Host(),
                                  f.beastSkillThrowBoltActiveFX->Host(),
                                  f.beastSkillThrowBoltHitFX->Host(),
                                  f.beastSkillThrowBoltHit2FX->Host(),
                                  f.beastSkillElectricWaveActiveFX->Host(),
                                  f.beastSkillElectricWaveHitFX->Host(),
                                  f.beastSkillElectricWaveHit2FX->Host(),
                                  f.beastSkillThrowRockActiveFX->Host(),
                                  f.beastSkillThrowRockHitFX->Host(),
                                  f.beastSkillBoneRainHitFX->Host(),
                                  f.beastSkillBoneRainHit2FX->Host(),
                                  f.beastSkillLaserBeamHitFX->Host(),
                                  f.beastSkillLaserBeamHit2FX->Host(),
                                  f.beastSkillBatCycloneHitFX->Host(),
                                  f.beastSkillBatCycloneHit2FX->Host(),
                                  f.beastSkillBuckshotMissileHitFX->Host(),
                                  f.beastSkillBuckshotMissileHit2FX->Host(),
                                  f.beastSkillBeamRainHitFX->Host(),
                                  f.beastSkillBeamRainHit2FX->Host(),
                                  f.beastSkillGatlingGunHitFX->Host(),
                                  f.beastSkillGatlingGunHit2FX->Host(),
                                  f.beastSkillSlashHitFX->Host(),
                                  f.beastSkillSlashHit2FX->Host(),
                                  f.beastSkillThunderRadiationHitFX->Host(),
                                  f.beastSkillThunderRadiationHit2FX->Host(),
                                  f.beastSkillSwordFlappingHitFX->Host(),
                                  f.beastSkillSwordFlappingHit2FX->Host(),
                                  f.beastSkillEnergyWaveHitFX->Host(),
                                  f.wreckDamagedByBeastSkillFX->Host(),
                                  f.supportFireDropFireExpFX->Host(),
                                  f.overClockFX->Host()};
  // With the other cameras and the canvases off, nothing but the camera made below draws into the
  // pictures. They are not switched on again, so nothing later in this test can count on them.
  for (auto c : engine::Camera::All()) c->SetEnabled(false);
  for (auto c : Object::FindAll<engine::Canvas>()) c->Host()->SetActive(false);
  auto cam = Object::Create("c", nullptr, {1000, 0, -10})->Add<engine::Camera>();
  // The columns run from x 955 to 1045 and the rows from y 84 down to -87. With 96 as half the
  // height of the view, and 54 as half its width at 900 x 1600, the whole grid fits with a margin
  // of 9 at the sides.
  cam->OrthographicSize = 96;
  cam->Background = Color::Hex(0x9fc4e8);
  // The cast keeps the comparison signed. The last page may be partly filled, which the second
  // condition of the inner loop takes care of.
  for (int page = 0; page * 60 < (int)all.size(); ++page) {
    std::vector<Ref<Object>> live;
    // Cells are filled row by row, six to a row: i 7 is column 1 of row 1 and stands at x 973, y
    // 65, and i 59 is the last at x 1045, y -87.
    for (int i = 0; i < 60 && page * 60 + i < (int)all.size(); ++i)
      live.push_back(
          GameHost::PlayFX(all[page * 60 + i], Vec3(1000 - 45 + 18 * (i % 6), 84 - 19 * (i / 6), 0)));
    // Each page is taken twice, 0.12 s and 0.37 s after its effects began, since a short flash is
    // over by the second picture and a slow cloud has hardly opened by the first.
    Play("wait 0.12");
    engine::Screen::SaveScreenshot(fmt::format("/tmp/shots/fx{}a.png", page), 900, 1600);
    Play("wait 0.25");
    engine::Screen::SaveScreenshot(fmt::format("/tmp/shots/fx{}b.png", page), 900, 1600);
    // A looping or long effect would otherwise still be in its cell when the next page is laid
    // over the same places.
    for (auto o : live) engine::Destroy(o);
    Play("frames 2");
  }
}
TEST_F(Gallery, Skills) {
  using enum eProjectileType;
  // One shot to be pictured: t is the projectile type, id and d are handed to Field, and s picks
  // the starting point from st, except that 6 sends the shot through the beast's own pool.
  struct R {
    eProjectileType t;
    int id;
    int s;
    // If a is above 0, the shot aims that far ahead of the beast at height 0. Both times count in
    // seconds from the shot, and t2 must be the later one, because the second wait is their
    // difference.
    float d, a, t1, t2;
  };
  // The row number becomes the number in the file name, from s00 to s31, so new rows are best
  // added at the end if older pictures are to be compared.
  R rows[] = {{Beast_MechaKaijuBreath, 1000350, 0, 9, 0, .2, .5},
              {Skill_SonicBoom, 1000070, 0, 8, 0, .2, .7},
              {Skill_ThunderDrop, 1000180, 2, 9, 0, .6, 1.15},
              {Skill_ThrowBolt, 1000080, 0, 24, 15, .4, .98},
              {Skill_ThrowRock, 1000100, 0, 18, 15, .3, .85},
              {Skill_CarpetBoming, 1000041, 1, 14, 0, .7, 2.15},
              {Skill_Cyclone, 1000150, 1, 20, 0, .9, 2.6},
              {Skill_PowerWave, 1000050, 1, 18, 30, .4, .92},
              {Skill_ElectricWave, 1000020, 0, 18, 25, .3, .65},
              {Skill_StrongFist, 1000130, 0, 11, 0, .2, .7},
              {Skill_BoneRain, 1000190, 3, 20, 0, .7, 1.3},
              {Skill_FireMissile, 1000110, 0, 24, 0, .7, 1.45},
              {Skill_LaserBeam, 1000200, 0, 24, 35, 1, 2},
              {Skill_PrickleRise, 1000210, 2, 9, 0, .15, .4},
              {Skill_PrickleDrop, 1000211, 4, 18, 0, .25, .6},
              {Skill_BatCyclone, 1000230, 1, 24, 0, 1.2, 2.9},
              {Skill_TurtlePrickle, 1000240, 2, 20, 0, .4, 1.1},
              {Skill_BuckshotMissile, 1000260, 0, 24, 0, .25, .6},
              {Skill_BeamRain, 1000270, 3, 20, 0, .5, 1.35},
              {Skill_GatlingGun, 1000290, 0, 24, 0, .3, .7},
              {Skill_SlashNo, 1000300, 0, 9, 0, .1, .25},
              {Skill_SlashMu, 1000301, 0, 18, 25, .5, .95},
              {Skill_ThunderRadiationNo, 1000320, 0, 9, 0, .2, .7},
              {Skill_SwordFlappingNo, 1000330, 3, 20, 0, .3, .8},
              {Skill_EnergyWave, 1000350, 1, 26, 50, .2, .5},
              {SupportFire_DropFire, 1000010, 5, 20, 0, 1.6, 2.65},
              {SupplyBox_Meteor, 1000010, 1, 6, 0, .6, 1.3},
              {Beast_Fly, 1000030, 6, 20, 0, .4, .75},
              {Beast_Long, 1000040, 6, 24, 0, .4, .75},
              {Beast_Long, 1000340, 6, 24, 0, .35, .65},
              {Beast_Fly, 1000330, 6, 20, 0, .35, .75},
              {Beast_TankerAndClose_GodSeries, 1000310, 6, 9, 0, .08, .3}};
  int i = 0;
  for (auto r : rows) {
    // Each row gets a field of its own, so the beast, its distance and the wreck do not depend on
    // what the row before has done.
    Field(r.id, r.d, 2);
    // Taken before the wait below. The aim for a and the second starting point are measured from
    // here, even if the beast moves on meanwhile.
    float x = beast->Position().x;
    auto cam = App::Instance()->BattleCamera->Host();
    // Only x is changed, which puts the wreck 10 to the right of the camera's middle. It is set
    // anew for each picture, so the view does not depend on where the camera has gone in between.
    // Row 3 gives s03a.png and s03b.png.
    auto snap = [&](char c) {
      auto p = cam->Position();
      p.x = wreck->Position().x - 10;
      cam->SetPosition(p);
      engine::Screen::SaveScreenshot(fmt::format("/tmp/shots/s{:02}{}.png", i, c), 480, 853);
    };
    Play("wait 0.2");
    // A copy, so the starting points and the aim keep to where the wreck stood before it was hit.
    Vec3 w = wreck->Position();
    // In order: the muzzle, 2 ahead of the beast on lane 2, the wreck itself, 2.7 above it, 4 to
    // its left and 2 below the lane, and high up on its left. The row for SupportFire_DropFire
    // uses the last of these, so it starts 32 to the left and 25 up and aims down at the wreck.
    Vec3 st[] = {Muzzle(),
                 {x + 2, Lane(2), 0},
                 w,
                 w + Vec3(0, 2.7, 0),
                 {w.x - 4, Lane(2) - 2, 0},
                 w + Vec3(-32, 25, 0),
                 Muzzle()};
    // The comparison leans on the order of the enum: types from SupportFire_DropFire on have no
    // beast as their owner. A type added to the enum has to go on the right side of that value.
    // For the aim, a is looked at first, then s 6, which takes the wreck's x on lane 0, and what
    // is left aims at the wreck.
    auto attr = Record(r.t, r.t >= SupportFire_DropFire ? nullptr : beast,
                       r.a > 0    ? Vec3(x + r.a, 0, 0)
                       : r.s == 6 ? Vec3(w.x, Lane(0), 0)
                                  : w);
    // The pool is the beast's own, so here r.t gets in only by way of attr, and the id has to be
    // that of a beast which throws such a projectile.
    if (r.s == 6)
      beast->ProjectilePool->PopObj(Muzzle(), attr);
    else
      Fire(r.t, attr, st[r.s]);
    Game().Wait(r.t1);
    snap('a');
    // Skill_ThunderDrop waits 0.6 and then 0.55, so its second picture is at 1.15 s.
    Game().Wait(r.t2 - r.t1);
    snap('b');
    // The next row is held back until a death has been counted, with 20 as the limit, and for a
    // second more, so that what this one leaves behind has time to fade.
    Game().WaitUntil([&] { return deaths > 0; }, 20, "x");
    Play("wait 1");
    ++i;
  }
}

#include "battle/stage/beasts/BattleBeastFinder.h"
#include "core/fx/DeactiveFXPool.h"
TEST_F(Gallery, More) {
  using enum eProjectileType;
  auto& f = *App::Instance()->FXElements;
  // Twelve calls of snap follow, so the pictures run from x40 to x51.
  int i = 40;
  auto cam = App::Instance()->BattleCamera->Host();
  // Unlike the one in Skills, this snap plays the wait itself, so its argument is the time since
  // the call before it. Waiting comes first, because the camera has to be placed after the last
  // played frame.
  auto snap = [&](float t) {
    Game().Wait(t);
    auto p = cam->Position();
    p.x = wreck->Position().x - 10;
    cam->SetPosition(p);
    engine::Screen::SaveScreenshot(fmt::format("/tmp/shots/x{:02}.png", i++), 480, 853);
  };
  Field(1000090, 16, 2);
  Play("wait 1");
  // The beast is made invincible along with the circle, so x40 shows both at once, and x41 does
  // the same for the other circle.
  beast->Invincibility(true);
  GameHost::PlayFX(f.beastSkillOffensePowerUpCircleFX, beast->Position(), beast->Host());
  snap(1);
  Field(1000350, 16, 2);
  beast->Invincibility(true);
  GameHost::PlayFX(f.beastSkillAttackGoldUpCircleFX, beast->Position(), beast->Host());
  snap(1);
  // This beast is left vulnerable, and the effect gets a position but no host.
  Field(1000170, 16, 2);
  GameHost::PlayFX(f.beastSkillWholeBeastOffensePowerUpFX, beast->Position());
  snap(.35);
  Play("wait 2");
  GameHost::PlayFX(f.supplyBox_SuperHealFX, beast->Position(), beast->Host());
  snap(.5);
  Play("wait 2");
  // The locus is taken from its pool at the wreck and moved to 4 above the beast. A frame is
  // played before Stop so that it has run along this way once, and the picture follows after only
  // 0.05 s because the trace is brief. The ground shot and the step are caught in the same
  // picture.
  auto l = GameHost::TroopFireLocusFXPool()->PopObj(wreck->Position());
  GameHost::Troop_GroundShootFXPool()->PopObj(wreck->Position());
  l->Host()->SetPosition(beast->Position() + Vec3(0, 4, 0));
  GameHost::BeastStepFXPool->PopObj(beast->Position() + Vec3(6, 0, 0));
  Play("frames 1");
  l->Stop();
  snap(.05);
  int k = 0;
  // The three missiles share the same record type and differ in what is passed to Fire. Their
  // upward part grows with k, 0.2, 0.45 and 0.7, so they fan out to the left instead of covering
  // one another, and with an amount of 0 they leave the beast's stamina alone.
  for (auto t : {Troop_Missile, Troop_Missile_BySpace, Troop_Missile_ByEvil}) {
    auto a = Record(Troop_Missile, nullptr, Vec3(0));
    a->Force = 13;
    a->AffectAmount = 0;
    a->FireDir = {-1, .2f + .25f * k++};
    Fire(t, a, wreck->Position());
  }
  // The boss missile keeps the values that Record gives it and joins the other three in x45.
  Fire(BossGeneral_Missile, Record(BossGeneral_Missile, nullptr, Vec3(0)), wreck->Position());
  snap(.55);
  Play("wait 6");
  {
    auto a = Record(SupportFire_Healer, nullptr, {0, Lane(2), 0});
    // Already of length 1, as 0.36 + 0.64 = 1. It points down to the right from 6 above the beast.
    a->FireDir = {.6, -.8};
    Fire(SupportFire_Healer, a, beast->Position() + Vec3(0, 6, 0));
  }
  snap(.8);
  Play("wait 3");
  auto o = GameHost::PlayFX(f.beastSkillRushFX, beast->Position(), beast->Host());
  // The beast is pushed 20 x 0.3 = 6 to the right, a step a frame, so the rush is pictured in
  // motion and not as a single jump. The picture has to follow at once, before the trail catches
  // up.
  for (int j = 0; j < 20; ++j) {
    beast->Host()->Translate({.3, 0, 0});
    Play("frames 1");
  }
  snap(0.02);
  // The handle was kept for this: the rush is ended by hand before the next effect is pictured.
  GameHost::StopFX(o);
  GameHost::PlayFX(f.bossDeathExpFX, wreck->Position());
  snap(.65);
  // The second look at the same explosion, 1.15 s after it began.
  snap(.5);
  Play("wait 3");
  // Meant to bring the wreck down in one blow. snap goes on reading its position, so the object
  // has to outlast both pictures, at 0.2 and 0.7 s.
  wreck->ReceiveDamage(2e6);
  snap(.2);
  snap(.5);
  int n = 0;
  for (auto r : Object::Roots()) {
    // A std::function, because a lambda held by auto could not call itself by name. An object
    // counts as 1 plus its children's sums: a root with two children, one of which has a child,
    // makes 4.
    std::function<int(Ref<Object>)> c = [&](Ref<Object> o) {
      int s = 1;
      for (auto k : o->Children()) s += c(k);
      return s;
    };
    n += c(r);
  }
  // The first number is what can be reached from the roots, the second what the engine counts, so
  // a gap between them points to objects outside the tree.
  printf("live %d of %d\n", n, Object::Count());
}
