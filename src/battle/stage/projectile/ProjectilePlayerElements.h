// The catalogue of projectile templates. A "2" is the same shot from the mutant.
#pragma once

#include "core/assets/Asset.h"
#include "engine/scene/Ref.h"

class ProjectilePlayer;

// The descriptors in ProjectileResFactory.cpp copy these references into ProjectileTemplate, and a
// pool is then filled from that. Normal attacks are also picked here by pointer to member in
// ProjectileRes_Beast::SetProjectileTemplateByBeastID, so a renamed or removed field must be
// followed in both places.
class ProjectilePlayerElements : public Asset {
 public:
  // Normal attacks.
  Ref<ProjectilePlayer> beast_TankerAndClose;
  Ref<ProjectilePlayer> beast_Long_Poison;
  Ref<ProjectilePlayer> beast_Long_Energy;
  Ref<ProjectilePlayer> beast_Long_Wind;
  Ref<ProjectilePlayer> beast_Long_Fire;
  // The look that the Beast_Long descriptor starts with, and also the table's choice for six beast
  // ids, 1000080 among them.
  Ref<ProjectilePlayer> beast_Long_Normal;
  // The last digit of a beast id does not settle the choice between this and the next one: 1000200
  // and 1000291 fire this, 1000201 and 1000290 fire beast_Long_Laser2.
  Ref<ProjectilePlayer> beast_Long_Laser;
  Ref<ProjectilePlayer> beast_Long_Laser2;
  // Shared by a pair of ids, 1000340 and 1000341.
  Ref<ProjectilePlayer> beast_Long_Laser3;
  Ref<ProjectilePlayer> beast_Fly_Poison;
  Ref<ProjectilePlayer> beast_Fly_Energy;
  Ref<ProjectilePlayer> beast_Fly_Wind;
  Ref<ProjectilePlayer> beast_Fly_Fire;
  // The look that the Beast_Fly descriptor is built with; no row of the beast table names it.
  Ref<ProjectilePlayer> beast_Fly_Normal;
  Ref<ProjectilePlayer> beast_Fly_Laser;
  Ref<ProjectilePlayer> beast_Fly_Laser2;
  Ref<ProjectilePlayer> beast_Fly_Planet;
  Ref<ProjectilePlayer> beast_Fly_Planet2;
  Ref<ProjectilePlayer> beast_TankerAndClose_GodSeries;
  Ref<ProjectilePlayer> beast_MechaKaijuBreath;

  // Skills.
  Ref<ProjectilePlayer> skill_SonicBoom;
  // Chosen for beast 1000071, one above the species id 1000070. The other skills with a "2" follow
  // the same rule with their own species id.
  Ref<ProjectilePlayer> skill_SonicBoom2;
  Ref<ProjectilePlayer> skill_ThunderDrop;
  Ref<ProjectilePlayer> skill_ThunderDrop2;
  Ref<ProjectilePlayer> skill_Cyclone;
  Ref<ProjectilePlayer> skill_Cyclone2;
  // Has no second look, so its descriptor ignores the beast id.
  Ref<ProjectilePlayer> skill_ThrowRock;
  Ref<ProjectilePlayer> skill_ThrowBolt;
  Ref<ProjectilePlayer> skill_ThrowBolt2;
  Ref<ProjectilePlayer> skill_CarpetBoming;
  Ref<ProjectilePlayer> skill_ElectricWave;
  Ref<ProjectilePlayer> skill_ElectricWave2;
  Ref<ProjectilePlayer> skill_PowerWave;
  Ref<ProjectilePlayer> skill_StrongFist;
  Ref<ProjectilePlayer> skill_StrongFist2;
  Ref<ProjectilePlayer> skill_BoneRain;
  Ref<ProjectilePlayer> skill_BoneRain2;
  Ref<ProjectilePlayer> skill_FireMissile;
  Ref<ProjectilePlayer> skill_FireMissile2;
  Ref<ProjectilePlayer> skill_LaserBeam;
  Ref<ProjectilePlayer> skill_LaserBeam2;
  Ref<ProjectilePlayer> skill_PrickleRise;
  Ref<ProjectilePlayer> skill_PrickleDrop;
  Ref<ProjectilePlayer> skill_BatCyclone;
  Ref<ProjectilePlayer> skill_BatCyclone2;
  Ref<ProjectilePlayer> skill_TurtlePrickle;
  Ref<ProjectilePlayer> skill_TurtlePrickle2;
  Ref<ProjectilePlayer> skill_BuckshotMissile;
  Ref<ProjectilePlayer> skill_BuckshotMissile2;
  Ref<ProjectilePlayer> skill_BeamRain;
  Ref<ProjectilePlayer> skill_BeamRain2;
  Ref<ProjectilePlayer> skill_GatlingGun;
  Ref<ProjectilePlayer> skill_GatlingGun2;
  // Two projectile types, Skill_SlashNo and Skill_SlashMu, draw on this pair, each through a
  // descriptor of its own.
  Ref<ProjectilePlayer> skill_Slash;
  Ref<ProjectilePlayer> skill_Slash2;
  Ref<ProjectilePlayer> skill_ThunderRadiation;
  Ref<ProjectilePlayer> skill_ThunderRadiation2;
  Ref<ProjectilePlayer> skill_SwordFlapping;
  Ref<ProjectilePlayer> skill_SwordFlapping2;
  Ref<ProjectilePlayer> skill_EnergyWave;

  // Everybody else.
  Ref<ProjectilePlayer> boss_General_Missile;
  Ref<ProjectilePlayer> boss_General_Missile_Back;
  Ref<ProjectilePlayer> supportFire_DropFire;
  Ref<ProjectilePlayer> supportFire_Healer;
  Ref<ProjectilePlayer> supportFire_Attacker;
  Ref<ProjectilePlayer> supplyBox_Meteor;
  Ref<ProjectilePlayer> troop_Missile;
  Ref<ProjectilePlayer> troop_Missile_BySpace;
  Ref<ProjectilePlayer> troop_Missile_ByEvil;
};
