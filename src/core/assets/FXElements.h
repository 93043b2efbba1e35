// The catalogue of effects and small battle objects. Every entry is a template to clone or pool.
#pragma once

#include <vector>

#include "core/assets/Asset.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

// Forward declarations are enough because the catalogue only holds a Ref to each of these; code
// that calls into one, for instance to Play() it, has to include that type's own header.
class BattleSupplyBox;
class FXDeactiveSelf;
class FXDestroySelf;
class FXLobbyAutoUnion;
class GaugeBar;
class ItemBeastCage;
class ItemCandy;
class ItemGoldCoin;
class ItemMeat;
class SupportFireFlyAttacker;
class SupportFireFlyHealer;

// The type of a field decides how a clone of it ends. Unless it loops, an FXDeactiveSelf hides
// itself half a second after the lifetime of its particles and announces the finish, so that a
// DeactiveFXPool can take it back and play it again. An FXDestroySelf serves one showing: it
// announces the finish at the end of that lifetime and destroys its host 0.1 seconds later. Moving
// a field from one type to the other therefore changes what its users must do with the clone.
class FXElements : public Asset {
 public:
  // Loot.
  Ref<ItemGoldCoin> goldCoin;
  // An item object in spite of the name, not a sprite. The same goes for the meatIcon below, while
  // the meatIcon of UIElements is a sprite.
  Ref<ItemCandy> candyIcon;
  Ref<ItemMeat> meatIcon;

  // Every pawn clones its gauge from this.
  Ref<GaugeBar> gaugeBar;

  // Pooled by GameHost.
  Ref<FXDeactiveSelf> beastDamagedFX;
  // The effects of this group go back to their pool when they finish. A looping one sets no timer
  // for that, so it stays out until somebody calls Stop() or StopImmediatley().
  Ref<FXDeactiveSelf> beastDamagedExpFX;
  Ref<FXDeactiveSelf> beastStepFX;
  Ref<FXDeactiveSelf> beastProjectileDropFX;
  Ref<FXDeactiveSelf> buildingDamagedFX;
  Ref<FXDeactiveSelf> wreckDamagedByBuildingTypeFX;
  Ref<FXDeactiveSelf> wreckDamagedByRockTypeFX;
  Ref<FXDeactiveSelf> buildingSmallDeathFX;
  Ref<FXDeactiveSelf> wreckDeathLargeFX;
  Ref<FXDeactiveSelf> troopShootLocusFX;
  Ref<FXDeactiveSelf> troop_GroundShootFX;
  Ref<FXDeactiveSelf> troop_FlyShootFX;
  Ref<FXDeactiveSelf> troopFlyingDeathFX;
  Ref<FXDeactiveSelf> troop_Missile_HitFX;
  Ref<FXDeactiveSelf> troop_Missile_ShootFX;
  // The five shot effects come in three sets: plain, BySpace and ByEvil. The plain set is partly
  // spelled with underscores, so troop_Missile_HitFX is the counterpart of
  // troopMissileHitBySpaceFX and troopMissileHitByEvilFX.
  Ref<FXDeactiveSelf> troopShootLocusBySpaceFX;
  Ref<FXDeactiveSelf> troopGroundShootBySpaceFX;
  Ref<FXDeactiveSelf> troopFlyShootBySpaceFX;
  Ref<FXDeactiveSelf> troopMissileShootBySpaceFX;
  Ref<FXDeactiveSelf> troopMissileHitBySpaceFX;
  Ref<FXDeactiveSelf> troopShootLocusByEvilFX;
  Ref<FXDeactiveSelf> troopGroundShootByEvilFX;
  Ref<FXDeactiveSelf> troopFlyShootByEvilFX;
  Ref<FXDeactiveSelf> troopMissileShootByEvilFX;
  Ref<FXDeactiveSelf> troopMissileHitByEvilFX;
  Ref<FXDeactiveSelf> supportFireHealInRangeFX;
  Ref<FXDeactiveSelf> supportFireShieldAttackFX;
  Ref<FXDeactiveSelf> lockFX;
  Ref<FXDeactiveSelf> unlockFX;
  Ref<FXDeactiveSelf> unionNormalFX;
  Ref<FXDeactiveSelf> unionMutantFX;
  Ref<FXDeactiveSelf> unionOverFX;
  Ref<FXDeactiveSelf> townBreakFX;

  // Worn while invincible.
  Ref<FXDeactiveSelf> supportFireShieldFX;

  // Bosses.
  Ref<FXDestroySelf> bossMaceHitFX;
  // Each hit needs a clone of its own, since an FXDestroySelf takes its host with it when it ends;
  // two hits that overlap are two clones.
  Ref<FXDestroySelf> bossMaceGroundHitFX;
  Ref<FXDestroySelf> bossSlasherHitFX;
  Ref<FXDestroySelf> bossRocketHitFX;
  Ref<FXDestroySelf> bossAudioManiaHitFX;
  Ref<FXDestroySelf> bossGreenLightHit1FX;
  Ref<FXDestroySelf> bossGreenLightHit2FX;
  Ref<FXDestroySelf> bossEvilKingHit1FX;
  Ref<FXDestroySelf> bossEvilKingHit2FX;
  Ref<FXDestroySelf> bossLastHit1FX;
  Ref<FXDestroySelf> bossLastHit2FX;
  Ref<FXDestroySelf> bossDeathExpFX;

  // Supply boxes.
  Ref<FXDestroySelf> supplyBoxOpen_GoldFX;
  Ref<FXDestroySelf> supplyBoxOpen_SuperGoldFX;
  Ref<FXDestroySelf> supplyBoxOpen_MeatFX;
  Ref<FXDestroySelf> supplyBoxOpen_CandyFX;
  Ref<FXDestroySelf> supplyBoxOpen_HealFX;
  Ref<FXDestroySelf> supplyBoxOpen_SuperHealFX;
  Ref<FXDestroySelf> supplyBoxOpen_MeteorFX;
  Ref<FXDestroySelf> supplyBoxOpen_SpeedUpFX;
  Ref<FXDestroySelf> supplyBoxOpen_AdsWatchFX;
  // Heal and SuperHeal have two templates each, one with the prefix supplyBoxOpen_ and one with
  // supplyBox_. Both have the same type, so the compiler does not notice when they are mixed up.
  Ref<FXDestroySelf> supplyBox_HealFX;
  Ref<FXDestroySelf> supplyBox_SuperHealFX;

  // Skills. A "2" is the same skill on another beast.
  Ref<FXDestroySelf> beastSkillRushFX;
  Ref<FXDestroySelf> beastSkillRushAttackFX;
  Ref<FXDestroySelf> beastSkillOffensePowerUpFX;
  Ref<FXDestroySelf> beastSkillOffensePowerUp2FX;
  Ref<FXDestroySelf> beastSkillWholeBeastOffensePowerUpFX;
  Ref<FXDestroySelf> beastSkillGoldUpByAttackFX;
  Ref<FXDestroySelf> beastSkillWholeBeastGoldUpByAttackFX;
  Ref<FXDestroySelf> beastSkillAttackSpeedUpFX;
  Ref<FXDestroySelf> beastSkillAttackSpeedUp2FX;
  Ref<FXDestroySelf> beastSkillHealSelfFX;
  Ref<FXDestroySelf> beastSkillHealSelf2FX;
  Ref<FXDestroySelf> beastSkillHealSelfOnAttackFX;
  Ref<FXDestroySelf> beastSkillHealWholeBeastFX;

  // Laid under the beasts that a skill strengthens.
  Ref<FXDestroySelf> beastSkillOffensePowerUpCircleFX;
  Ref<FXDestroySelf> beastSkillAttackGoldUpCircleFX;
  Ref<FXDestroySelf> beastSkillAttackSpeedUpCircleFX;

  // Skill projectiles: "Active" plays at the launch and "Hit" at the impact.
  Ref<FXDestroySelf> beastSkillSonicBoomActiveFX;
  Ref<FXDestroySelf> beastSkillSonicBoomHitFX;
  Ref<FXDestroySelf> beastSkillSonicBoomHit2FX;
  Ref<FXDestroySelf> beastSkillThunderDropActiveFX;
  Ref<FXDestroySelf> beastSkillThunderDropHitFX;
  Ref<FXDestroySelf> beastSkillThunderDropHit2FX;
  // Carpet bombing has a launch effect but no hit effect of its own in this catalogue.
  Ref<FXDestroySelf> beastSkillCarpetBombingActiveFX;
  Ref<FXDestroySelf> beastSkillCycloneActiveFX;
  Ref<FXDestroySelf> beastSkillCycloneHitFX;
  Ref<FXDestroySelf> beastSkillCycloneHit2FX;
  Ref<FXDestroySelf> beastSkillThrowBoltActiveFX;
  Ref<FXDestroySelf> beastSkillThrowBoltHitFX;
  Ref<FXDestroySelf> beastSkillThrowBoltHit2FX;
  Ref<FXDestroySelf> beastSkillElectricWaveActiveFX;
  Ref<FXDestroySelf> beastSkillElectricWaveHitFX;
  Ref<FXDestroySelf> beastSkillElectricWaveHit2FX;
  Ref<FXDestroySelf> beastSkillThrowRockActiveFX;
  // Thrown rocks have a single hit effect, with no "2" beside it as the bolts have.
  Ref<FXDestroySelf> beastSkillThrowRockHitFX;
  // From here to the energy wave the skills have hit effects but no "Active" one, and the energy
  // wave has no "2" either.
  Ref<FXDestroySelf> beastSkillBoneRainHitFX;
  Ref<FXDestroySelf> beastSkillBoneRainHit2FX;
  Ref<FXDestroySelf> beastSkillLaserBeamHitFX;
  Ref<FXDestroySelf> beastSkillLaserBeamHit2FX;
  Ref<FXDestroySelf> beastSkillBatCycloneHitFX;
  Ref<FXDestroySelf> beastSkillBatCycloneHit2FX;
  Ref<FXDestroySelf> beastSkillBuckshotMissileHitFX;
  Ref<FXDestroySelf> beastSkillBuckshotMissileHit2FX;
  Ref<FXDestroySelf> beastSkillBeamRainHitFX;
  Ref<FXDestroySelf> beastSkillBeamRainHit2FX;
  Ref<FXDestroySelf> beastSkillGatlingGunHitFX;
  Ref<FXDestroySelf> beastSkillGatlingGunHit2FX;
  Ref<FXDestroySelf> beastSkillSlashHitFX;
  Ref<FXDestroySelf> beastSkillSlashHit2FX;
  Ref<FXDestroySelf> beastSkillThunderRadiationHitFX;
  Ref<FXDestroySelf> beastSkillThunderRadiationHit2FX;
  Ref<FXDestroySelf> beastSkillSwordFlappingHitFX;
  Ref<FXDestroySelf> beastSkillSwordFlappingHit2FX;
  Ref<FXDestroySelf> beastSkillEnergyWaveHitFX;
  // Cloned for one showing, whereas the wreckDamaged effects for building and rock types are
  // pooled.
  Ref<FXDestroySelf> wreckDamagedByBeastSkillFX;
  Ref<FXDestroySelf> supportFireDropFireExpFX;

  // The creator's overclock.
  Ref<FXDestroySelf> overClockFX;

  // Support units.
  Ref<SupportFireFlyHealer> supportFireFlyHealer;
  Ref<SupportFireFlyAttacker> supportFireFlyAttacker;

  // The outline around a pawn.
  engine::Material pawnOutLineFX;

  // The lobby's automatic merge.
  Ref<FXLobbyAutoUnion> unionAutoFX;

  // The cage that a summoned beast arrives in.
  Ref<ItemBeastCage> beastUncageFX;

  // The supply box itself.
  Ref<BattleSupplyBox> battleSupplyBox;

  // What props and troops burst into.
  std::vector<const engine::Sprite*> probDebris;
};
