/*
 * Maps beasts and skill types to sound names and plays a beast's blows and steps from those maps.
 * Initialize has to run first, because the play methods only look names up. Attack and hit names
 * hang directly on the beast id, while a step takes two lookups, from id to step type and from
 * type to names. Skill sounds are only handed out here, for the caller to play.
 */
#include "battle/actors/BeastSound.h"

#include "core/App.h"
#include "core/sound/SoundSystem.h"
#include "data/GameData.h"

namespace {

using Names = BeastSound::Names;

// Most sounds come in three takes.
Names Takes(const std::string& stem, const std::string& suffix = "") {
  // The number goes between stem and suffix: "Battle_Beast_FootStep_D" with "_KingCalamity" gives
  // "Battle_Beast_FootStep_D1_KingCalamity" and so on up to 3.
  return {stem + "1" + suffix, stem + "2" + suffix, stem + "3" + suffix};
}

}  // namespace

void BeastSound::Initialize() {
  initializeBeasts();
  initializeFootSteps();
  initializeSkills();
}

void BeastSound::initializeBeasts() {
  using enum eFootStepType;
  const Names close = Takes("Battle_Beast_Attack");
  const Names longA = Takes("Battle_Beast_LongAttack_A"), longB = Takes("Battle_Beast_LongAttack_B");
  const Names longC = Takes("Battle_Beast_LongAttack_C"), longD = Takes("Battle_Beast_LongAttack_D");
  // The same name three times over, so that a random draw gives this sound whichever index comes
  // up.
  const Names planet(3, "Battle_Beast_Fly_Attack_Planet");
  // Order matters in this list and the next: where PlayAttackSFX picks by hand, the hand's number
  // is the index, so the first name belongs to hand 0.
  const Names drillAndThreePunches{"Battle_Beast_Attack_GodTaren_1_Drill",
                                   "Battle_Beast_Attack_GodTaren_2_ThreePunch"};
  const Names drillAndPunch{"Battle_Beast_Attack_GodMagic_1_Drill", "Battle_Beast_Attack_GodMagic_2_Punch"};
  const Names breath{"Battle_Beast_Attack1", "Battle_Beast_Skill_B"};

  // Three empty strings and not an empty list. Every hit list here has three entries, so an index
  // from 0 to 2 holds for whichever species is asked about.
  const Names noHit(3);
  const Names hitA = Takes("Battle_Beast_LongAttack_Hit_A"), hitB = Takes("Battle_Beast_LongAttack_Hit_B");
  const Names hitC = Takes("Battle_Beast_LongAttack_Hit_C");
  const Names planetHit(3, "Battle_Beast_Fly_Hit_Planet");

  // Grades 1 to 35 stand in one row each. A new grade needs a row as well, or its ids stay unknown
  // to all three maps filled below.
  const struct {
    std::vector<int> grades;
    // The rows refer to the lists above without copying them, so those lists have to live as long
    // as the table does.
    const Names &attack, &hit;
    eFootStepType step;
  } voices[] = {
      {{1, 2, 5, 7, 9, 10, 13, 14, 17, 18, 28}, close, noHit, FootStepA},
      {{21, 22, 25}, close, noHit, FootStepC},
      {{30}, close, noHit, FootStepE_KingGrave},
      {{3, 6, 15, 19, 24}, longA, hitA, FlappingA},
      {{12}, longA, hitA, FlappingB},
      {{27}, longA, hitB, FlappingA},
      {{4, 8, 26}, longB, hitA, FootStepB},
      {{23}, longB, hitA, FootStepC},
      {{11, 16}, longC, hitB, FootStepB},
      {{20}, longD, hitC, FootStepB},
      {{29, 34}, longD, hitC, FootStepD_KingCalamity},
      {{31}, drillAndThreePunches, noHit, FootStepF_GodTaren},
      {{32}, drillAndPunch, noHit, FootStepG_GodMagic},
      {{33}, planet, planetHit, FlappingA},
      {{35}, breath, noHit, FootStepA},
  };
  for (const auto& voice : voices) {
    for (const int grade : voice.grades) {
      // A grade covers two ids that sound alike: grade 12 fills BeastBaseID + 120 and BeastBaseID
      // + 121.
      const int species = GameData::BeastBaseID + grade * 10;
      for (const int id : {species, species + 1}) {
        attackFileNames.Add(id, voice.attack);
        attackHitFileNames.Add(id, voice.hit);
        footSteps.Add(id, voice.step);
      }
    }
  }
}

void BeastSound::initializeFootSteps() {
  using enum eFootStepType;
  // Keyed by step type, so that species with the same gait share one list. None has no row here,
  // which is why PlayFootStepSFX tests for it before looking up.
  footStepFileNames = {
      {FootStepA, Takes("Battle_Beast_FootStep_A")},
      {FootStepB, Takes("Battle_Beast_FootStep_B")},
      {FootStepC, Takes("Battle_Beast_FootStep_C")},
      {FootStepD_KingCalamity, Takes("Battle_Beast_FootStep_D", "_KingCalamity")},
      {FootStepE_KingGrave, Takes("Battle_Beast_FootStep_E", "_KingGrave")},
      {FootStepF_GodTaren, Takes("Battle_Beast_FootStep_F", "_GodTaren")},
      {FootStepG_GodMagic, Takes("Battle_Beast_FootStep_G", "_GodMagic")},
      {FlappingA, Takes("Battle_Beast_Flapping_A")},
      {FlappingB, Takes("Battle_Beast_Flapping_B")},
  };
}

void BeastSound::initializeSkills() {
  using enum eSkillType;
  const Names hitA = Takes("Battle_Beast_Skill_Hit_A"), hitB = Takes("Battle_Beast_Skill_Hit_B");

  // Each row gives one set to all the types it names. Where the second part of a set is left out,
  // the hit list stays empty and the skill's hits are silent.
  const std::pair<std::vector<eSkillType>, SkillSoundSet> sets[] = {
      {{Rush, StrongFist, RushAttack}, {"Battle_Beast_Skill_A"}},
      {{AttackGoldUp, AttackGoldUpWhole}, {"Battle_Beast_Skill_Goldup"}},
      {{OffensePowerUp, OffensePowerUpWhole}, {"Battle_Beast_Skill_Attackup"}},
      {{AttackSpeedUp, AttackSpeedUpWhole}, {"Battle_Beast_Skill_Speedup"}},
      {{HealSelf}, {"Battle_Beast_Skill_Heal"}},
      {{HealWhole, HealSelf_OnAttack}, {"Battle_Beast_Skill_Heal2"}},
      {{SonicBoom}, {"Battle_Beast_Skill_B", hitA}},
      {{ThrowBolt}, {"Battle_Beast_Skill_C", hitA}},
      {{PowerWave}, {"Battle_Beast_Skill_Mr.9", hitA}},
      {{Cyclone}, {"Battle_Beast_Skill_Wind", hitB}},
      {{BatCyclone}, {"Battle_Beast_Skill_Wind"}},
      {{ThrowRock}, {"Battle_Beast_Skill_Husler", {"Battle_Beast_Skill_Hit_Stone"}}},
      {{FireMissile}, {"Battle_Beast_Skill_Missile", {"Battle_Beast_Skill_Hit_Missile"}}},
      {{ThunderDrop}, {"Battle_Beast_Skill_Electric2"}},
      {{ElectricWave}, {"Battle_Beast_Skill_Electric"}},
      {{CarpetBoming}, {"Battle_Beast_Skill_01Z"}},
      {{LaserBeam}, {"Battle_Beast_Skill_Gaze"}},
      {{BoneRain, TurtlePrickle}, {"Battle_Beast_Skill_Ice"}},
      {{PrickleRise, PrickleDrop}, {"Battle_Beast_Skill_PrickleRise"}},
      {{BuckshotMissileNo, BuckshotMissileMu}, {"Battle_Beast_Skill_Buckshot"}},
      {{BeamRainNo, BeamRainMu}, {"Battle_Beast_Skill_BeamRain"}},
      {{GatlingGunNo, GatlingGunMu}, {"Battle_Beast_Skill_GatlingGun"}},
      {{SlashNo}, {"Battle_Beast_Skill_SlashNo"}},
      {{SlashMu}, {"Battle_Beast_Skill_SlashMu"}},
      {{ThunderRadiationNo, ThunderRadiationMu}, {"Battle_Beast_Skill_ThunderRadiation"}},
      {{SwordFlappingNo, SwordFlappingMu}, {"Battle_Beast_Skill_SwordFlapping"}},
      {{EnergyWave}, {"Battle_Beast_Skill_EnergyWave"}},
  };
  for (const auto& [types, set] : sets) {
    for (const eSkillType type : types) skillSetFileNames.Add(type, set);
  }
}

void BeastSound::PlayAttackSFX(int beastID, eAttackHand hand) const {
  const Names& names = attackFileNames.At(beastID);
  // For these beasts the hand picks the name, so their list needs an entry for each hand they
  // strike with; at() throws on a number past its end. The other beasts draw at random, whichever
  // hand it was.
  if (GameData::isTankerOrCleseTypeByGodSeries(beastID)) {
    // Each of their hands has a sound of its own.
    App::Instance()->Sound->Fx->Play(eSFX_Priority::Normal, names.at(static_cast<size_t>(hand)));
  } else {
    playRandomSFXByFileNameList(names, false);
  }
}

void BeastSound::PlayFootStepSFX(int beastID) const {
  const eFootStepType type = footSteps.At(beastID);
  if (type != eFootStepType::None) playRandomSFXByFileNameList(footStepFileNames.At(type), true);
}

void BeastSound::playRandomSFXByFileNameList(const Names& names, bool isFootStep) {
  // The draw has to stay below size(), as at() throws for an index equal to it. An empty list
  // throws too, since it has no name to give.
  const std::string& name = names.at(engine::Random::Range(0, static_cast<int>(names.size())));
  App::Instance()->Sound->Fx->Play(isFootStep ? eSFX_Priority::Low : eSFX_Priority::Normal, name);
}
