// The skills that throw the beast itself at the next wreck.
#pragma once

#include "battle/actors/skills/BeastSkillPattern.h"

// The run that both share.
class RushRun {
 public:
  enum class Outcome { Running, Arrived, NoWreckLeft };

  bool IsGoing() const { return isPossibleRush; }
  // Shows the skill's effect and whirls the beast's legs.
  void Start(Beast& beast);
  // One frame of it. On arrival the wreck is the beast's target.
  Outcome Advance(Beast& beast);
  // Undoes Start, if the run is going.
  void Stop(Beast& beast);

 private:
  static constexpr float RUSH_SPEED_VALUE = 35;
  static constexpr float CAMERA_MOVE_OFFSETX = 8;
  static constexpr float RUSH_ANIMATOR_SPEED = 10;

  bool isPossibleRush = false;
  float orginAnimatorSpeed = 0;
  Ref<Object> m_kPlayedFXObject;
};

// The wind-up. Nothing goes off during it, and without a wreck to run at there is none.
class RushPattern : public BeastSkillPattern {
 public:
  void EnterAction() override;
};

// Runs up and then attacks as usual.
class BeastSkillState_Rush : public RushPattern {
 public:
  void DoingAction() override;
  void ExitAction() override;

 private:
  void setOnFinishSkillAnimation(ePawnState next) override;

  RushRun run;
};

// Its run is the after-skill below.
class BeastSkillState_RushAttack : public RushPattern {};

// Runs up, rams the wreck and walks on.
class BeastAfterSkillState_RushAttack : public BeastAfterSkillPattern {
 public:
  using BeastAfterSkillPattern::BeastAfterSkillPattern;

  void EnterAction() override;
  void DoingAction() override;
  void ExitAction() override;

 private:
  RushRun run;
};
