// The names of the sounds that beasts and their skills make. There is one, GameHost::BeastSound.
#pragma once

#include <string>
#include <vector>

#include "battle/actors/eAttackHand.h"
#include "data/eSkillType.h"
#include "engine/base/Dictionary.h"

struct SkillSoundSet {
  std::string SkillActiveFileName;
  // Empty for a skill whose hits are silent.
  std::vector<std::string> SkillHitFileName;
};

class BeastSound {
 public:
  using Names = std::vector<std::string>;

  enum class eFootStepType {
    FootStepA,
    FootStepB,
    FootStepC,
    FootStepD_KingCalamity,
    FootStepE_KingGrave,
    FootStepF_GodTaren,
    FootStepG_GodMagic,
    FlappingA,
    FlappingB,
    None,
  };

  // Fills the tables, once.
  void Initialize();

  // An unknown beast id throws.
  void PlayAttackSFX(int beastID, eAttackHand hand) const;
  void PlayFootStepSFX(int beastID) const;
  // Three empty names for a beast whose hits are silent.
  const Names& GetNormalAttackHitSFXName(int beastID) const { return attackHitFileNames.At(beastID); }
  // Null for NoSkill.
  const SkillSoundSet* GetSkillSoundSet(eSkillType type) const { return skillSetFileNames.Find(type); }

 private:
  void initializeBeasts();
  void initializeFootSteps();
  void initializeSkills();
  static void playRandomSFXByFileNameList(const Names& names, bool isFootStep);

  Dictionary<int, eFootStepType> footSteps;
  Dictionary<eFootStepType, Names> footStepFileNames;
  Dictionary<int, Names> attackFileNames;
  Dictionary<int, Names> attackHitFileNames;
  Dictionary<eSkillType, SkillSoundSet> skillSetFileNames;
};
