// The beasts' skills. "No" and "Mu" mark a normal beast's and a mutant's form of one skill.
#pragma once

#include "engine/base/Enum.h"

ENUM(eSkillType, NoSkill, Rush, AttackGoldUp, AttackGoldUpWhole, OffensePowerUp, OffensePowerUpWhole,
     AttackSpeedUp, AttackSpeedUpWhole, HealSelf, HealWhole, SonicBoom, ThunderDrop, Cyclone, ThrowBolt,
     CarpetBoming, ElectricWave, ThrowRock, PowerWave, LaserBeam, StrongFist, FireMissile, HealSelf_OnAttack,
     BoneRain, PrickleRise, PrickleDrop, BatCyclone, TurtlePrickle, BuckshotMissileNo, BuckshotMissileMu,
     BeamRainNo, BeamRainMu, GatlingGunNo, GatlingGunMu, SlashNo, SlashMu, ThunderRadiationNo,
     ThunderRadiationMu, SwordFlappingNo, SwordFlappingMu, EnergyWave, RushAttack);

// When a skill is tried: on the march, or with a wreck in reach.
ENUM(eSkillActTermsType, None, Move, Attack);
