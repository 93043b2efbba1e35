// How each kind of shot flies and strikes, and the beasts' skills.
#include <algorithm>

#include "data/FloorsAbove.h"
#include "data/GameData.h"
#include "data/ProjectileAttr.h"
#include "engine/scene/Component.h"

namespace {

// Describes each kind of shot by one row of constants and turns a row into a ProjectileAttr that a
// caller can fire. A beast's id leads to a projectile type through its role, the type finds its
// row, and the row is copied field by field. The damage or healing amount is not in the table: it
// is worked out afterwards for skills, support fire and the meteor, and left to the caller for the
// rest. Beast skills have their own lookup by id, apart from the shots.
struct Shot {
  // The search key. The search stops at the first match, so a second row for the same type would
  // have no effect.
  eProjectileType type;
  Vec2 direction;
  float limit, force, range, period;
  // How many times the shot takes effect, which is also the number its power is divided by. A
  // skill row may hold 0, which is treated as one hit, but the meteor row is divided by as it
  // stands and must not be 0.
  int count;
  // These become AffectDelay and MoveDist. Rows are filled by position, so a new field has to be
  // added in the same place in every row.
  float delay, distance;
};

using enum eProjectileType;

// The direction shared by most rows. Other rows use vectors that are not of length one, such as
// {1, 0.2}.
constexpr Vec2 kRight{1, 0};

// clang-format off
constexpr Shot kShots[] = {
    // type                           direction  limit  force  range  period count  delay  distance
    {Beast_TankerAndClose,            kRight,    1,     35,    30,    0,     0,     0,     8},
    {Beast_Long,                      kRight,    1,     30,    10,    0,     0,     0,     0},
    {Beast_Fly,                       kRight,    1,     26,    4,     0,     0,     0,     0},
    {Beast_TankerAndClose_GodSeries,  kRight,    0,     25,    30,    0.2f,  3,     0,     8},
    {Beast_MechaKaijuBreath,          kRight,    0,     25,    30,    0.15f, 5,     0,     8},
    {Skill_SonicBoom,                 kRight,    0,     25,    5,     0.35f, 6,     0,     0},
    {Skill_ThunderDrop,               kRight,    0,     15,    5,     0.5f,  4,     0,     0},
    {Skill_ThrowBolt,                 {1, 0.2f}, 0,     23,    6,     0,     0,     0,     15},
    {Skill_ThrowRock,                 {1, 0.2f}, 0,     18,    6,     0,     0,     0,     15},
    {Skill_CarpetBoming,              kRight,    0,     6,     8,     0.3f,  4,     0,     0},
    {Skill_Cyclone,                   kRight,    0,     10,    5,     0.6f,  11,    0,     0},
    {Skill_PowerWave,                 kRight,    0,     17.5f, 5,     0,     0,     0,     30},
    {Skill_ElectricWave,              kRight,    0,     20,    25,    0.2f,  10,    0,     0},
    {Skill_StrongFist,                kRight,    0,     10,    10,    0,     0,     0,     0},
    {Skill_BoneRain,                  kRight,    0,     15,    5,     0.4f,  4,     0.8f,  0},
    {Skill_FireMissile,               kRight,    0,     15,    5,     0,     0,     0,     0},
    {Skill_LaserBeam,                 kRight,    0,     20,    35,    0.2f,  10,    1.5f,  0},
    {Skill_PrickleRise,               kRight,    0,     25,    5,     0,     0,     0,     0},
    {Skill_PrickleDrop,               kRight,    0,     6,     12,    0.1f,  4,     0,     0},
    {Skill_BatCyclone,                kRight,    0,     10,    5,     0.6f,  11,    0,     0},
    {Skill_TurtlePrickle,             kRight,    0,     15,    5,     0.5f,  4,     0,     0},
    {Skill_BuckshotMissile,           kRight,    0,     15,    20,    0,     1,     0,     0},
    {Skill_BeamRain,                  kRight,    0,     15,    5,     0.4f,  4,     0.8f,  0},
    {Skill_GatlingGun,                kRight,    0,     15,    5,     0.2f,  5,     0,     0},
    {Skill_SlashNo,                   kRight,    0,     25,    5,     0,     0,     0,     0},
    {Skill_SlashMu,                   kRight,    0,     20,    25,    0.4f,  10,    0,     0},
    {Skill_ThunderRadiationNo,        kRight,    0,     20,    30,    0.3f,  6,     0,     0},
    {Skill_ThunderRadiationMu,        kRight,    0,     20,    30,    0.3f,  6,     0,     0},
    {Skill_SwordFlappingNo,           kRight,    0,     20,    30,    0.15f, 8,     0.2f,  0},
    {Skill_SwordFlappingMu,           kRight,    0,     20,    30,    0.15f, 8,     0.2f,  0},
    {Skill_EnergyWave,                kRight,    0,     60,    35,    0,     0,     0,     50},
    {SupportFire_DropFire,            {1, -1},   5,     11,    35,    0,     0,     0,     0},
    {SupportFire_Healer,              {0, 0},    0,     38,    8,     0,     0,     0,     0},
    {SupportFire_Attacker,            kRight,    1,     20,    2,     0,     0,     0,     0},
    {SupplyBox_Meteor,                {0, 0},    0,     0,     15,    0.4f,  6,     0,     0},
    {Troop_Missile,                   {0, 0},    0,     0,     5,     0,     1,     0,     0},
    {Troop_Missile_BySpace,           {0, 0},    0,     0,     0,     0,     0,     0,     0},
    {Troop_Missile_ByEvil,            {0, 0},    0,     0,     0,     0,     0,     0,     0},
    {BossGeneral_Missile,             {0, 0},    0,     20,    8,     0,     0,     0,     0},
    {BossGeneral_Missile_Back,        {0, 0},    0,     20,    8,     0,     0,     0,     0},
};
// clang-format on

bool IsSkill(eProjectileType type) { return type >= Skill_SonicBoom && type <= Skill_EnergyWave; }

}  // namespace

// The role decides the shot, except for the few ids tested first. Any role other than Fly or Long
// ends up with Beast_TankerAndClose, including a role added later.
eProjectileType GameData::GetProjectileTypeByBeastID(int id) const {
  const eBeastRole role = BeastDic.At(id).Role;
  // Has to come before the role checks, because these ids would otherwise get the ordinary shot of
  // their role, which has a count of 0 instead of 3.
  if (isTankerOrCleseTypeByGodSeries(id)) return Beast_TankerAndClose_GodSeries;
  if (role == eBeastRole::Fly) return Beast_Fly;
  return role == eBeastRole::Long ? Beast_Long : Beast_TankerAndClose;
}

bool GameData::isTankerOrCleseTypeByGodSeries(int id) {
  // The ids come in pairs of n and n + 1, the same step that NewbieID uses for a mutant. Another
  // beast with this shot has to be listed here by hand.
  return id == 1000310 || id == 1000311 || id == 1000320 || id == 1000321;
}

// The result has no amount yet, since beast shots are not among the kinds that GetProjectileAttr
// works one out for. The caller has to set AffectAmount.
std::shared_ptr<ProjectileAttr> GameData::GetProjectileAttrByBeastID(int id) const {
  return GetProjectileAttr(GetProjectileTypeByBeastID(id));
}

// Builds a new object on each call, so a caller may change its copy without touching the table or
// another shot. ownerSkillPower matters only for skills.
std::shared_ptr<ProjectileAttr> GameData::GetProjectileAttr(eProjectileType type, Ref<Object> owner,
                                                            float ownerSkillPower) const {
  auto attr = std::make_shared<ProjectileAttr>();
  // Without an owner the attribute keeps the default it was built with.
  if (owner) attr->Owner = owner;

  const Shot* shot = std::ranges::find(kShots, type, &Shot::type);
  // A type without a row still gets an object, never null, but only the owner has been filled in.
  if (shot == std::end(kShots)) return attr;
  attr->FireDir = shot->direction;
  attr->LimitMagnitude = shot->limit;
  attr->Force = shot->force;
  attr->AffectRange = shot->range;
  attr->AffectPeriod = shot->period;
  attr->AffectCount = shot->count;
  attr->AffectDelay = shot->delay;
  attr->MoveDist = shot->distance;

  // The other kinds get their amount from whoever fires them.
  if (IsSkill(type)) {
    // Splits the skill's power over its hits. Skill_SonicBoom with a power of 600 and a count of 6
    // deals 100 a hit, while Skill_StrongFist has a count of 0 and, through the max, deals all 600
    // at once.
    attr->AffectAmount = GetBeastSkillDamageAmount(ownerSkillPower, std::max(1, shot->count));
  } else if (type == SupportFire_DropFire) {
    // Support fire takes its strength from the player's battle upgrades at the moment the shot is
    // built, so an upgrade bought later does not change a shot already made.
    attr->AffectAmount = GetSupportDropFirePower();
  } else if (type == SupportFire_Healer) {
    attr->AffectAmount = GetSupportHealPower();
  } else if (type == SupportFire_Attacker) {
    attr->AffectAmount = GetSupportAttackerPower();
  } else if (type == SupplyBox_Meteor) {
    // The damage is a share of the leftmost live wreck's maximum hit points, split over the 6 hits
    // of the row. It is 0 when no wreck is alive.
    attr->AffectAmount = GetSupplyBoxMeteoDamageAmount(shot->count);
  }
  return attr;
}

// The count must not be 0, and nothing is checked here; GetProjectileAttr raises it to at least 1
// before calling.
float GameData::GetBeastSkillDamageAmount(float ownerSkillPower, int affectCount) {
  return ownerSkillPower / affectCount;
}

BeastSkillAttr GameData::GetSkillAttrByBeastID(int id) const {
  const SkillDB& skill = SkillDic.At(id);
  // Type, chance and constant come straight from the skill's row, which is looked up by the
  // beast's id.
  BeastSkillAttr attr{.SkillType = skill.Type, .ActChance = skill.Chance, .Constant = skill.Value};
  // Called last, when the three fields from the table are already in place.
  attr.SetRemainAttr(id);
  return attr;
}
