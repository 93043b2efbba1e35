/*
 * Builds one descriptor for each projectile type and hands it out by type. Initialize constructs
 * them, and each constructor uses Dress to copy a shot template and optional effects from the
 * application's catalogues. Skills that differ between a species and its mutant derive from
 * SpeciesSkillRes, which keeps both outfits and changes the descriptor in place when a beast id is
 * passed to GetProjectileResByBeastID. Since a descriptor is shared by whoever uses its type, such
 * a switch holds until the next one.
 */
#include "battle/stage/projectile/ProjectileResFactory.h"

#include "battle/stage/projectile/ProjectilePlayerElements.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDeactiveSelf.h"
#include "core/fx/FXDestroySelf.h"

namespace {

// Dereferenced without a test, so the catalogue must be in place before the first descriptor is
// constructed.
const ProjectilePlayerElements& Shots() { return *App::Instance()->ProjectilePlayerElements; }
const FXElements& Effects() { return *App::Instance()->FXElements; }

// What one look consists of. Effects left out of the braces stay null, which Dress takes as "keep
// the present one".
struct Outfit {
  // Becomes ProjectileTemplate, the source for the pool's projectiles.
  Ref<ProjectilePlayer> shot;
  // Becomes EndPerformFXTemplate, which shot::Explode plays. It is given as a component, and Dress
  // stores the object that carries it.
  Ref<engine::Component> hit;
  // Becomes ActiveFXTemplate. Only plain looks name one here, so a mutant goes on with the one its
  // species set.
  Ref<engine::Component> launch;
};

// Leaves an effect as it is when the outfit has none.
void Dress(ProjectileRes& res, const Outfit& outfit) {
  // Written without a test, unlike the effects, so every outfit has to name a shot.
  res.ProjectileTemplate = outfit.shot;
  if (outfit.hit) res.EndPerformFXTemplate = outfit.hit->Host();
  if (outfit.launch) res.ActiveFXTemplate = outfit.launch->Host();
}

// A skill that one species and its mutant have, each with a look of its own.
class SpeciesSkillRes : public ProjectileRes {
 public:
  // With species id 1000070, beast 1000070 puts on the plain look and 1000071 the mutant one;
  // another id leaves the descriptor as it was last dressed.
  void ChangeProjectileTemplateByBeastId(int beastID) override {
    if (beastID == speciesID) Dress(*this, plain);
    if (beastID == speciesID + 1) Dress(*this, mutant);
  }

 protected:
  SpeciesSkillRes(int speciesID, Outfit plain, Outfit mutant)
      : speciesID(speciesID), plain(plain), mutant(mutant) {
    // Starts in the plain look, so the descriptor can be used by type alone, before a beast id has
    // been given. It also sets the effects that a sparser mutant outfit later leaves standing.
    Dress(*this, plain);
  }

 private:
  // Id of the plain beast; the mutant's must be exactly one higher.
  int speciesID;
  Outfit plain, mutant;
};

// Like the other normal attacks here, it sets only a shot. The hit sounds come from
// SetSoundFileNameByBeastID when a pool is made for a beast.
struct ProjectileRes_Beast_TankerAndClose : ProjectileRes_Beast {
  ProjectileRes_Beast_TankerAndClose() { Dress(*this, {Shots().beast_TankerAndClose}); }
};

// A starting look only: CreatePoolByBeastID replaces it for a beast that has a row in the table,
// such as 1000040 with beast_Long_Fire.
struct ProjectileRes_Beast_Long : ProjectileRes_Beast {
  ProjectileRes_Beast_Long() { Dress(*this, {Shots().beast_Long_Normal}); }
};

// Replaced in the same way, for example by beast_Fly_Poison for beast 1000030.
struct ProjectileRes_Beast_Fly : ProjectileRes_Beast {
  ProjectileRes_Beast_Fly() { Dress(*this, {Shots().beast_Fly_Normal}); }
};

// The beast table names this same shot for 1000310 and 1000311, so a pool made for either keeps
// the look.
struct ProjectileRes_Beast_TankerAndClose_GodSeries : ProjectileRes_Beast {
  ProjectileRes_Beast_TankerAndClose_GodSeries() { Dress(*this, {Shots().beast_TankerAndClose_GodSeries}); }
};

// No row of the beast table names this shot; it is set here alone.
struct ProjectileRes_Beast_MechaKaijuBreath : ProjectileRes_Beast {
  ProjectileRes_Beast_MechaKaijuBreath() { Dress(*this, {Shots().beast_MechaKaijuBreath}); }
};

// The mutant changes the shot and the hit effect, while the launch effect set by the plain look
// stays.
struct ProjectileRes_Skill_SonicBoom : SpeciesSkillRes {
  ProjectileRes_Skill_SonicBoom()
      : SpeciesSkillRes(1000070,
                        {Shots().skill_SonicBoom, Effects().beastSkillSonicBoomHitFX,
                         Effects().beastSkillSonicBoomActiveFX},
                        {Shots().skill_SonicBoom2, Effects().beastSkillSonicBoomHit2FX}) {}
};

// Ids 1000180 and 1000181. The launch effect is common to both.
struct ProjectileRes_Skill_ThunderDrop : SpeciesSkillRes {
  ProjectileRes_Skill_ThunderDrop()
      : SpeciesSkillRes(1000180,
                        {Shots().skill_ThunderDrop, Effects().beastSkillThunderDropHitFX,
                         Effects().beastSkillThunderDropActiveFX},
                        {Shots().skill_ThunderDrop2, Effects().beastSkillThunderDropHit2FX}) {}
};

// Ids 1000080 and 1000081. Their normal attack is a separate descriptor, so switching this skill
// does not touch it.
struct ProjectileRes_Skill_ThrowBolt : SpeciesSkillRes {
  ProjectileRes_Skill_ThrowBolt()
      : SpeciesSkillRes(1000080,
                        {Shots().skill_ThrowBolt, Effects().beastSkillThrowBoltHitFX,
                         Effects().beastSkillThrowBoltActiveFX},
                        {Shots().skill_ThrowBolt2, Effects().beastSkillThrowBoltHit2FX}) {}
};

// Derives from ProjectileRes directly, whose ChangeProjectileTemplateByBeastId does nothing, so
// the look is the same for any beast.
struct ProjectileRes_Skill_ThrowRock : ProjectileRes {
  ProjectileRes_Skill_ThrowRock() {
    Dress(*this, {Shots().skill_ThrowRock, Effects().beastSkillThrowRockHitFX,
                  Effects().beastSkillThrowRockActiveFX});
  }
};

struct ProjectileRes_Skill_CarpetBoming : ProjectileRes {
  ProjectileRes_Skill_CarpetBoming() {
    // The nullptr holds the place of the hit effect; without it the launch effect would land in
    // that slot.
    Dress(*this, {Shots().skill_CarpetBoming, nullptr, Effects().beastSkillCarpetBombingActiveFX});
  }
};

// Ids 1000150 and 1000151, with one launch effect for both.
struct ProjectileRes_Skill_Cyclone : SpeciesSkillRes {
  ProjectileRes_Skill_Cyclone()
      : SpeciesSkillRes(
            1000150,
            {Shots().skill_Cyclone, Effects().beastSkillCycloneHitFX, Effects().beastSkillCycloneActiveFX},
            {Shots().skill_Cyclone2, Effects().beastSkillCycloneHit2FX}) {}
};

// Its hit effect is the general one for a wreck struck by a skill, shared with StrongFist and
// FireMissile.
struct ProjectileRes_Skill_PowerWave : ProjectileRes {
  ProjectileRes_Skill_PowerWave() {
    Dress(*this, {Shots().skill_PowerWave, Effects().wreckDamagedByBeastSkillFX});
  }
};

// Ids 1000020 and 1000021.
struct ProjectileRes_Skill_ElectricWave : SpeciesSkillRes {
  ProjectileRes_Skill_ElectricWave()
      : SpeciesSkillRes(1000020,
                        {Shots().skill_ElectricWave, Effects().beastSkillElectricWaveHitFX,
                         Effects().beastSkillElectricWaveActiveFX},
                        {Shots().skill_ElectricWave2, Effects().beastSkillElectricWaveHit2FX}) {}
};

// The mutant outfit names no hit effect, so Dress leaves the plain one and beast 1000131 strikes
// with wreckDamagedByBeastSkillFX too.
struct ProjectileRes_Skill_StrongFist : SpeciesSkillRes {
  ProjectileRes_Skill_StrongFist()
      : SpeciesSkillRes(1000130, {Shots().skill_StrongFist, Effects().wreckDamagedByBeastSkillFX},
                        {Shots().skill_StrongFist2}) {}
};

// Sets no launch effect in either look; beast 1000191 swaps both shot and hit effect.
struct ProjectileRes_Skill_BoneRain : SpeciesSkillRes {
  ProjectileRes_Skill_BoneRain()
      : SpeciesSkillRes(1000190, {Shots().skill_BoneRain, Effects().beastSkillBoneRainHitFX},
                        {Shots().skill_BoneRain2, Effects().beastSkillBoneRainHit2FX}) {}
};

// As with StrongFist, mutant 1000111 has a shot of its own but keeps the plain hit effect.
struct ProjectileRes_Skill_FireMissile : SpeciesSkillRes {
  ProjectileRes_Skill_FireMissile()
      : SpeciesSkillRes(1000110, {Shots().skill_FireMissile, Effects().wreckDamagedByBeastSkillFX},
                        {Shots().skill_FireMissile2}) {}
};

// Here the odd id 1000201 is the mutant, as for the other skills.
struct ProjectileRes_Skill_LaserBeam : SpeciesSkillRes {
  ProjectileRes_Skill_LaserBeam()
      : SpeciesSkillRes(1000200, {Shots().skill_LaserBeam, Effects().beastSkillLaserBeamHitFX},
                        {Shots().skill_LaserBeam2, Effects().beastSkillLaserBeamHit2FX}) {}
};

// Sets neither effect, so both effect templates stay as the base class leaves them.
struct ProjectileRes_Skill_PrickleRise : ProjectileRes {
  ProjectileRes_Skill_PrickleRise() { Dress(*this, {Shots().skill_PrickleRise}); }
};

struct ProjectileRes_Skill_PrickleDrop : ProjectileRes {
  ProjectileRes_Skill_PrickleDrop() { Dress(*this, {Shots().skill_PrickleDrop}); }
};

// Ids 1000230 and 1000231, each with its own shot and hit effect.
struct ProjectileRes_Skill_BatCyclone : SpeciesSkillRes {
  ProjectileRes_Skill_BatCyclone()
      : SpeciesSkillRes(1000230, {Shots().skill_BatCyclone, Effects().beastSkillBatCycloneHitFX},
                        {Shots().skill_BatCyclone2, Effects().beastSkillBatCycloneHit2FX}) {}
};

// Borrows both hit effects from ThunderDrop, so a change to those effects shows in both skills.
struct ProjectileRes_Skill_TurtlePrickle : SpeciesSkillRes {
  ProjectileRes_Skill_TurtlePrickle()
      : SpeciesSkillRes(1000240, {Shots().skill_TurtlePrickle, Effects().beastSkillThunderDropHitFX},
                        {Shots().skill_TurtlePrickle2, Effects().beastSkillThunderDropHit2FX}) {}
};

// Ids 1000260 and 1000261.
struct ProjectileRes_Skill_BuckshotMissile : SpeciesSkillRes {
  ProjectileRes_Skill_BuckshotMissile()
      : SpeciesSkillRes(1000260, {Shots().skill_BuckshotMissile, Effects().beastSkillBuckshotMissileHitFX},
                        {Shots().skill_BuckshotMissile2, Effects().beastSkillBuckshotMissileHit2FX}) {}
};

// Ids 1000270 and 1000271.
struct ProjectileRes_Skill_BeamRain : SpeciesSkillRes {
  ProjectileRes_Skill_BeamRain()
      : SpeciesSkillRes(1000270, {Shots().skill_BeamRain, Effects().beastSkillBeamRainHitFX},
                        {Shots().skill_BeamRain2, Effects().beastSkillBeamRainHit2FX}) {}
};

// Ids 1000290 and 1000291. The second is the mutant here, although the normal attack table gives
// it the shot without a "2".
struct ProjectileRes_Skill_GatlingGun : SpeciesSkillRes {
  ProjectileRes_Skill_GatlingGun()
      : SpeciesSkillRes(1000290, {Shots().skill_GatlingGun, Effects().beastSkillGatlingGunHitFX},
                        {Shots().skill_GatlingGun2, Effects().beastSkillGatlingGunHit2FX}) {}
};

// Constructed twice by Initialize, for two types; each copy carries both looks of 1000300 and
// 1000301.
struct ProjectileRes_Skill_Slash : SpeciesSkillRes {
  ProjectileRes_Skill_Slash()
      : SpeciesSkillRes(1000300, {Shots().skill_Slash, Effects().beastSkillSlashHitFX},
                        {Shots().skill_Slash2, Effects().beastSkillSlashHit2FX}) {}
};

// Ids 1000320 and 1000321, also constructed for two types.
struct ProjectileRes_Skill_ThunderRadiation : SpeciesSkillRes {
  ProjectileRes_Skill_ThunderRadiation()
      : SpeciesSkillRes(1000320, {Shots().skill_ThunderRadiation, Effects().beastSkillThunderRadiationHitFX},
                        {Shots().skill_ThunderRadiation2, Effects().beastSkillThunderRadiationHit2FX}) {}
};

// Ids 1000330 and 1000331, the last of the skills registered under two types.
struct ProjectileRes_Skill_SwordFlapping : SpeciesSkillRes {
  ProjectileRes_Skill_SwordFlapping()
      : SpeciesSkillRes(1000330, {Shots().skill_SwordFlapping, Effects().beastSkillSwordFlappingHitFX},
                        {Shots().skill_SwordFlapping2, Effects().beastSkillSwordFlappingHit2FX}) {}
};

struct ProjectileRes_Skill_EnergyWave : ProjectileRes {
  ProjectileRes_Skill_EnergyWave() {
    Dress(*this, {Shots().skill_EnergyWave, Effects().beastSkillEnergyWaveHitFX});
  }
};

// Support fire is not tied to a beast id, so its look is fixed once constructed.
struct ProjectileRes_SupportFire_DropFire : ProjectileRes {
  ProjectileRes_SupportFire_DropFire() {
    Dress(*this, {Shots().supportFire_DropFire, Effects().supportFireDropFireExpFX});
  }
};

struct ProjectileRes_SupportFire_Healer : ProjectileRes {
  ProjectileRes_SupportFire_Healer() {
    Dress(*this, {Shots().supportFire_Healer, Effects().supportFireHealInRangeFX});
    // With a single name, RandomSoundFileName has just index 0 to choose.
    SoundFileNames = {"Battle_Support_Healer_Skill_Hit"};
  }
};

struct ProjectileRes_SupportFire_Attacker : ProjectileRes {
  ProjectileRes_SupportFire_Attacker() {
    Dress(*this, {Shots().supportFire_Attacker, Effects().buildingDamagedFX});
    // One of the two is drawn at each call of RandomSoundFileName, so repeated hits vary.
    SoundFileNames = {"Battle_Support_Attacker_SkillHit_01", "Battle_Support_Attacker_SkillHit_02"};
  }
};

// Shares its hit effect with the support attacker.
struct ProjectileRes_SupplyBox_Meteor : ProjectileRes {
  ProjectileRes_SupplyBox_Meteor() { Dress(*this, {Shots().supplyBox_Meteor, Effects().buildingDamagedFX}); }
};

// The three troop missiles differ only in their shot and set no effects or sounds.
struct ProjectileRes_Troop_Missile : ProjectileRes {
  ProjectileRes_Troop_Missile() { Dress(*this, {Shots().troop_Missile}); }
};

struct ProjectileRes_Troop_Missile_BySpace : ProjectileRes {
  ProjectileRes_Troop_Missile_BySpace() { Dress(*this, {Shots().troop_Missile_BySpace}); }
};

struct ProjectileRes_Troop_Missile_ByEvil : ProjectileRes {
  ProjectileRes_Troop_Missile_ByEvil() { Dress(*this, {Shots().troop_Missile_ByEvil}); }
};

// The two boss missiles are separate types, so neither is a switched look of the other.
struct ProjectileRes_BossGeneral_Missile : ProjectileRes {
  ProjectileRes_BossGeneral_Missile() { Dress(*this, {Shots().boss_General_Missile}); }
};

struct ProjectileRes_BossGeneral_Missile_Back : ProjectileRes {
  ProjectileRes_BossGeneral_Missile_Back() { Dress(*this, {Shots().boss_General_Missile_Back}); }
};

}  // namespace

// Assigning to a key again destroys the descriptor it held, while pools keep plain pointers to it;
// run this once, before the first pool is made. A new type needs a line here, or operator[] gives
// null for it.
void ProjectileResFactory::Initialize() {
  using enum eProjectileType;

  resources[Beast_TankerAndClose] = std::make_unique<ProjectileRes_Beast_TankerAndClose>();
  resources[Beast_Long] = std::make_unique<ProjectileRes_Beast_Long>();
  resources[Beast_Fly] = std::make_unique<ProjectileRes_Beast_Fly>();
  resources[Beast_TankerAndClose_GodSeries] =
      std::make_unique<ProjectileRes_Beast_TankerAndClose_GodSeries>();
  resources[Beast_MechaKaijuBreath] = std::make_unique<ProjectileRes_Beast_MechaKaijuBreath>();
  resources[Skill_SonicBoom] = std::make_unique<ProjectileRes_Skill_SonicBoom>();
  resources[Skill_ThunderDrop] = std::make_unique<ProjectileRes_Skill_ThunderDrop>();
  resources[Skill_ThrowBolt] = std::make_unique<ProjectileRes_Skill_ThrowBolt>();
  resources[Skill_ThrowRock] = std::make_unique<ProjectileRes_Skill_ThrowRock>();
  resources[Skill_CarpetBoming] = std::make_unique<ProjectileRes_Skill_CarpetBoming>();
  resources[Skill_Cyclone] = std::make_unique<ProjectileRes_Skill_Cyclone>();
  resources[Skill_PowerWave] = std::make_unique<ProjectileRes_Skill_PowerWave>();
  resources[Skill_ElectricWave] = std::make_unique<ProjectileRes_Skill_ElectricWave>();
  resources[Skill_StrongFist] = std::make_unique<ProjectileRes_Skill_StrongFist>();
  resources[Skill_BoneRain] = std::make_unique<ProjectileRes_Skill_BoneRain>();
  resources[Skill_FireMissile] = std::make_unique<ProjectileRes_Skill_FireMissile>();
  resources[Skill_LaserBeam] = std::make_unique<ProjectileRes_Skill_LaserBeam>();
  resources[Skill_PrickleRise] = std::make_unique<ProjectileRes_Skill_PrickleRise>();
  resources[Skill_PrickleDrop] = std::make_unique<ProjectileRes_Skill_PrickleDrop>();
  resources[Skill_BatCyclone] = std::make_unique<ProjectileRes_Skill_BatCyclone>();
  resources[Skill_TurtlePrickle] = std::make_unique<ProjectileRes_Skill_TurtlePrickle>();
  resources[Skill_BuckshotMissile] = std::make_unique<ProjectileRes_Skill_BuckshotMissile>();
  resources[Skill_BeamRain] = std::make_unique<ProjectileRes_Skill_BeamRain>();
  resources[Skill_GatlingGun] = std::make_unique<ProjectileRes_Skill_GatlingGun>();
  // Two instances of one class, so switching the look of one type leaves the other alone. Both
  // begin in the plain look, also the one under Skill_SlashMu, until a beast id is passed.
  resources[Skill_SlashNo] = std::make_unique<ProjectileRes_Skill_Slash>();
  resources[Skill_SlashMu] = std::make_unique<ProjectileRes_Skill_Slash>();
  // Again one instance per type, each switched on its own.
  resources[Skill_ThunderRadiationNo] = std::make_unique<ProjectileRes_Skill_ThunderRadiation>();
  resources[Skill_ThunderRadiationMu] = std::make_unique<ProjectileRes_Skill_ThunderRadiation>();
  resources[Skill_SwordFlappingNo] = std::make_unique<ProjectileRes_Skill_SwordFlapping>();
  resources[Skill_SwordFlappingMu] = std::make_unique<ProjectileRes_Skill_SwordFlapping>();
  resources[Skill_EnergyWave] = std::make_unique<ProjectileRes_Skill_EnergyWave>();
  resources[SupportFire_DropFire] = std::make_unique<ProjectileRes_SupportFire_DropFire>();
  resources[SupportFire_Healer] = std::make_unique<ProjectileRes_SupportFire_Healer>();
  resources[SupportFire_Attacker] = std::make_unique<ProjectileRes_SupportFire_Attacker>();
  resources[SupplyBox_Meteor] = std::make_unique<ProjectileRes_SupplyBox_Meteor>();
  resources[Troop_Missile] = std::make_unique<ProjectileRes_Troop_Missile>();
  resources[Troop_Missile_BySpace] = std::make_unique<ProjectileRes_Troop_Missile_BySpace>();
  resources[Troop_Missile_ByEvil] = std::make_unique<ProjectileRes_Troop_Missile_ByEvil>();
  resources[BossGeneral_Missile] = std::make_unique<ProjectileRes_BossGeneral_Missile>();
  resources[BossGeneral_Missile_Back] = std::make_unique<ProjectileRes_BossGeneral_Missile_Back>();
}

ProjectileRes* ProjectileResFactory::operator[](eProjectileType type) const {
  // find does not add an entry for a missing type, as the map's own operator[] would. The pointer
  // returned stays owned by the map.
  const auto found = resources.find(type);
  return found == resources.end() ? nullptr : found->second.get();
}

ProjectileRes* ProjectileResFactory::GetProjectileResByBeastID(eProjectileType type, int beastId) const {
  // Unlike operator[] above, at throws std::out_of_range for a type without a descriptor.
  ProjectileRes* res = resources.at(type).get();
  // Alters the shared descriptor even though this method is const, as constness does not reach
  // through the unique_ptr. Normal attacks inherit the empty base version and get their beast's
  // look in ProjectilePool instead.
  res->ChangeProjectileTemplateByBeastId(beastId);
  return res;
}
