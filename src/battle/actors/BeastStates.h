// What a battle beast does:
//
//   Spawn -> Move -> Skill -> Attack -> AfterAttack -> Skill again, or Idle -> Move once the wreck is down
//
// Skill only decides, unless the skill fires: then its pattern takes over. Escape and ForceIdle can break in
// anywhere, and last until the stage changes.
#pragma once

#include <memory>

#include "battle/actors/skills/BeastSkillPattern.h"
#include "core/FSMState.h"

class Beast;

// Does nothing but what it overrides.
class BeastState : public FSMState {
 public:
  explicit BeastState(Ref<Beast> beast);

  void Enter() override {}
  void Doing() override {}
  void Exit() override {}

 protected:
  Ref<Beast> beast;
};

// Waits for the curtain, and then a little more.
class BeastStateBattle_Spawn : public BeastState {
 public:
  using BeastState::BeastState;

  void Enter() override;
  void Doing() override;

 private:
  float elapsedTime = 0;
};

// A breather after a wreck has fallen.
class BeastStateBattle_Idle : public BeastState {
 public:
  using BeastState::BeastState;

  void Enter() override;
  void Doing() override;

 private:
  static constexpr float idiotTime = 0.4f;

  float elapedTime = 0;
  int delayCount = 0;
};

class BeastStateBattle_Move : public BeastState {
 public:
  using BeastState::BeastState;

  void Enter() override;
  void Doing() override;
  void Exit() override;

 private:
  // Uses up the next spot if the beast has reached it. True when its skill is to be tried there.
  bool passTrySpot();
};

class BeastStateBattle_Skill : public BeastState {
 public:
  explicit BeastStateBattle_Skill(Ref<Beast> beast)
      : BeastState(beast), skillPattern(createSkillFSMState(beast)) {}

  void Enter() override;
  void Doing() override { skillPattern->DoingAction(); }
  void Exit() override { skillPattern->ExitAction(); }

 private:
  static std::unique_ptr<BeastSkillPattern> createSkillFSMState(Ref<Beast> beast);
  bool drawsSkill() const;
  // Battle_Skill when the skill fires.
  ePawnState decide();

  std::unique_ptr<BeastSkillPattern> skillPattern;
};

// Lasts until the swing makes contact.
class BeastStateBattle_Attack : public BeastState {
 public:
  using BeastState::BeastState;

  void Enter() override;

 private:
  void callCamera();
};

class BeastStateBattle_AfterAttack : public BeastState {
 public:
  using BeastState::BeastState;

  void Enter() override;
  void Doing() override;
  void Exit() override;

 private:
  bool hasLiveTarget() const;
  void SetNextStateByAttackFinish();

  float elapsedTime = 0;
};

class BeastStateBattle_ForceIdle : public BeastState {
 public:
  using BeastState::BeastState;

  void Enter() override;
};

// Runs off to the left, and waits there.
class BeastStateBattle_Escape : public BeastState {
 public:
  using BeastState::BeastState;

  void Enter() override;
  void Doing() override;
  void Exit() override;

 private:
  static constexpr float CAM_HALF_WIDTH_SIZE_BY_WHOLE_SCREEN_RATIO = 30;
  static constexpr float ESCAPE_OFFSET_X = 3;

  void finish();

  bool isEscapeComplete = false;
};

class BeastStateBattle_AfterSkill : public BeastState {
 public:
  BeastStateBattle_AfterSkill(Ref<Beast> beast, eAfterSkillType type);

  void Enter() override { m_kBeastAfterSkillPattern->EnterAction(); }
  void Doing() override { m_kBeastAfterSkillPattern->DoingAction(); }
  void Exit() override { m_kBeastAfterSkillPattern->ExitAction(); }

 private:
  std::unique_ptr<BeastAfterSkillPattern> m_kBeastAfterSkillPattern;
};
