// Everything that is shot, thrown or dropped on the battle field.
#pragma once

#include "engine/base/Enum.h"

// No entry is given a value, so each number follows from its place: one put in the middle shifts
// all after it, which matters wherever the number itself is kept. None stands first and is
// therefore 0, which a value-initialised eProjectileType holds.
ENUM(eProjectileType, None, Beast_TankerAndClose, Beast_Long, Beast_Fly, Beast_TankerAndClose_GodSeries,
     Beast_MechaKaijuBreath, Skill_SonicBoom, Skill_ThunderDrop, Skill_ThrowBolt, Skill_ThrowRock,
     Skill_CarpetBoming, Skill_Cyclone, Skill_PowerWave, Skill_ElectricWave, Skill_StrongFist, Skill_BoneRain,
     Skill_FireMissile, Skill_LaserBeam, Skill_PrickleRise, Skill_PrickleDrop, Skill_BatCyclone,
     Skill_TurtlePrickle, Skill_BuckshotMissile, Skill_BeamRain, Skill_GatlingGun, Skill_SlashNo,
     Skill_SlashMu, Skill_ThunderRadiationNo, Skill_ThunderRadiationMu, Skill_SwordFlappingNo,
     Skill_SwordFlappingMu, Skill_EnergyWave, SupportFire_DropFire, SupportFire_Healer, SupportFire_Attacker,
     SupplyBox_Meteor, Troop_Missile, Troop_Missile_BySpace, Troop_Missile_ByEvil, BossGeneral_Missile,
     BossGeneral_Missile_Back);
