/*
 * Holds a row per skill type: its terms for acting, the pattern that plays it, the state that
 * follows its animation, and its projectile type or effect. Of uses the enumerator as an index, so
 * the rows must follow the enum; the build stops if they are out of order or if the last one's
 * place does not match its value. Some rows share a pattern and differ in the rest. Skills that
 * shoot have no effect in their row, and EffectFor gives null for them. RushAttack alone leads to
 * Battle_AfterSkill, where its run takes place.
 */
#include "battle/actors/skills/SkillKinds.h"

#include <array>

#include "battle/actors/skills/BuffSkills.h"
#include "battle/actors/skills/ProjectileSkills.h"
#include "battle/actors/skills/RushSkills.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDestroySelf.h"

namespace {

using enum eSkillType;
using enum ePawnState;
using enum eProjectileType;
using eSkillActTermsType::Attack;
using eSkillActTermsType::Move;
using FX = FXElements;

// A row holds the address of one of these functions, since a constexpr table cannot hold patterns
// made on the heap. Each call makes a new pattern, which a beast must have to itself: the pattern
// keeps its owner and, for Rush, the state of the run.
template <class Pattern>
std::unique_ptr<BeastSkillPattern> Make() {
  return std::make_unique<Pattern>();
}

// In the order of eSkillType.
// clang-format off
constexpr auto kKinds = std::to_array<SkillKind>({
    {NoSkill, eSkillActTermsType::None, Make<BeastSkillState_NoSkill>, Battle_Attack},
    {Rush,                Move,   Make<BeastSkillState_Rush>,                Battle_Attack, None, &FX::beastSkillRushFX},
    {AttackGoldUp,        Move,   Make<BeastSkillState_AttackGoldUp>,        Battle_Move,   None, &FX::beastSkillGoldUpByAttackFX},
    {AttackGoldUpWhole,   Move,   Make<BeastSkillState_AttackGoldUpWhole>,   Battle_Move,   None, &FX::beastSkillWholeBeastGoldUpByAttackFX},
    {OffensePowerUp,      Move,   Make<BeastSkillState_OffensePowerUp>,      Battle_Idle,   None, &FX::beastSkillOffensePowerUpFX},
    {OffensePowerUpWhole, Move,   Make<BeastSkillState_OffensePowerUpWhole>, Battle_Move,   None, &FX::beastSkillWholeBeastOffensePowerUpFX},
    {AttackSpeedUp,       Attack, Make<BeastSkillState_AttackSpeedUp>,       Battle_Attack, None, &FX::beastSkillAttackSpeedUpFX},
    {AttackSpeedUpWhole,  Attack, Make<BeastSkillState_AttackSpeedUp>,       Battle_Attack, None, &FX::beastSkillAttackSpeedUpFX},
    {HealSelf,            Move,   Make<BeastSkillState_HealSelf>,            Battle_Move,   None, &FX::beastSkillHealSelfFX},
    {HealWhole,           Move,   Make<BeastSkillState_HealWhole>,           Battle_Move,   None, &FX::beastSkillHealWholeBeastFX},
    {SonicBoom,           Attack, Make<BeastSkillState_SonicBoom>,           Battle_Attack, Skill_SonicBoom},
    {ThunderDrop,         Attack, Make<BeastSkillState_ThunderDrop>,         Battle_Attack, Skill_ThunderDrop},
    {Cyclone,             Attack, Make<BeastSkillState_Cyclone>,             Battle_Attack, Skill_Cyclone},
    {ThrowBolt,           Attack, Make<BeastSkillState_ThrowRock>,           Battle_Idle,   Skill_ThrowBolt},
    {CarpetBoming,        Attack, Make<BeastSkillState_CarpetBoming>,        Battle_Attack, Skill_CarpetBoming},
    {ElectricWave,        Move,   Make<BeastSkillState_ElectricWave>,        Battle_Idle,   Skill_ElectricWave},
    {ThrowRock,           Move,   Make<BeastSkillState_ThrowRock>,           Battle_Idle,   Skill_ThrowRock},
    {PowerWave,           Move,   Make<BeastSkillState_PowerWave>,           Battle_Move,   Skill_PowerWave},
    {LaserBeam,           Attack, Make<BeastSkillState_LaserBeam>,           Battle_Idle,   Skill_LaserBeam},
    {StrongFist,          Attack, Make<BeastSkillState_StrongFist>,          Battle_Attack, Skill_StrongFist},
    {FireMissile,         Attack, Make<BeastSkillState_FireMissile>,         Battle_Attack, Skill_FireMissile},
    {HealSelf_OnAttack,   Attack, Make<BeastSkillState_HealSelfOnAttack>,    Battle_Attack, None, &FX::beastSkillHealSelfOnAttackFX},
    {BoneRain,            Attack, Make<BeastSkillState_BoneRain>,            Battle_Attack, Skill_BoneRain},
    {PrickleRise,         Attack, Make<BeastSkillState_PrickleRise>,         Battle_Attack, Skill_PrickleRise},
    {PrickleDrop,         Move,   Make<BeastSkillState_PrickleDrop>,         Battle_Attack, Skill_PrickleDrop},
    {BatCyclone,          Attack, Make<BeastSkillState_BatCyclone>,          Battle_Attack, Skill_BatCyclone},
    {TurtlePrickle,       Attack, Make<BeastSkillState_TurtlePrickle>,       Battle_Attack, Skill_TurtlePrickle},
    {BuckshotMissileNo,   Attack, Make<BeastSkillState_BuckshotMissile>,     Battle_Attack, Skill_BuckshotMissile},
    {BuckshotMissileMu,   Attack, Make<BeastSkillState_BuckshotMissile>,     Battle_Attack, Skill_BuckshotMissile},
    {BeamRainNo,          Attack, Make<BeastSkillState_BeamRain>,            Battle_Attack, Skill_BeamRain},
    {BeamRainMu,          Attack, Make<BeastSkillState_BeamRain>,            Battle_Attack, Skill_BeamRain},
    {GatlingGunNo,        Attack, Make<BeastSkillState_GatlingGun>,          Battle_Attack, Skill_GatlingGun},
    {GatlingGunMu,        Attack, Make<BeastSkillState_GatlingGun>,          Battle_Attack, Skill_GatlingGun},
    {SlashNo,             Attack, Make<BeastSkillState_Slash>,               Battle_Attack, Skill_SlashNo},
    {SlashMu,             Move,   Make<BeastSkillState_SlashMu>,             Battle_Idle,   Skill_SlashMu},
    {ThunderRadiationNo,  Attack, Make<BeastSkillState_ThunderRadiation>,    Battle_Attack, Skill_ThunderRadiationNo},
    {ThunderRadiationMu,  Attack, Make<BeastSkillState_ThunderRadiation>,    Battle_Attack, Skill_ThunderRadiationMu},
    {SwordFlappingNo,     Attack, Make<BeastSkillState_SwordFlapping>,       Battle_Attack, Skill_SwordFlappingNo},
    {SwordFlappingMu,     Attack, Make<BeastSkillState_SwordFlapping>,       Battle_Attack, Skill_SwordFlappingMu},
    {EnergyWave,          Move,   Make<BeastSkillState_EnergyWave>,          Battle_Move,   Skill_EnergyWave},
    {RushAttack,          Move,   Make<BeastSkillState_RushAttack>,          Battle_AfterSkill, None, &FX::beastSkillRushAttackFX},
});
// clang-format on

static_assert(std::ranges::is_sorted(kKinds, {}, &SkillKind::Type) &&
              kKinds.back().Type == eSkillType(kKinds.size() - 1));

// Names a beast whose effect differs from the one in its skill's row. The effect is held as a
// pointer to a member of FXElements, not as the effect itself, so the table can be built at
// compile time, when there is no FXElements object yet.
struct SecondEffect {
  int beastID;
  SkillKind::Effect effect;
};

// Matched on the beast alone, whatever skill is asked about, so an effect listed here has to suit
// the skill which that beast has. The order of the entries does not matter, but an ID listed twice
// would give only its first effect.
constexpr SecondEffect kSecondEffects[] = {
    {1000031, &FX::beastSkillHealSelf2FX},      {1000121, &FX::beastSkillOffensePowerUp2FX},
    {1000061, &FX::beastSkillAttackSpeedUp2FX}, {1000091, &FX::beastSkillAttackSpeedUp2FX},
    {1000161, &FX::beastSkillAttackSpeedUp2FX}, {1000341, &FX::beastSkillAttackSpeedUp2FX},
};

}  // namespace

// A type past the last row makes at() throw std::out_of_range, so a new enumerator needs its row
// as well. SonicBoom, for example, has the value 10 and is found in the eleventh row. The
// reference is to the constant table, so it can be kept for as long as the program runs.
const SkillKind& SkillKind::Of(eSkillType type) { return kKinds.at(static_cast<size_t>(type)); }

Ref<Object> SkillKind::EffectFor(int beastID) const {
  // Comes before the search, so even a listed beast gets no effect for a skill whose row has none.
  if (!UsualEffect) return nullptr;
  const SecondEffect* second = std::ranges::find(kSecondEffects, beastID, &SecondEffect::beastID);
  // The search gives the end of the table when the beast is not listed, and that must not be read.
  // Asked about HealSelf, beast 1000031 gets beastSkillHealSelf2FX, while a beast that is not
  // listed gets the row's beastSkillHealSelfFX.
  const Effect effect = second == std::end(kSecondEffects) ? UsualEffect : second->effect;
  // Only here is the member pointer turned into an object, so App and its FXElements must exist by
  // the time of the call.
  return (App::Instance()->FXElements->*effect)->Host();
}
