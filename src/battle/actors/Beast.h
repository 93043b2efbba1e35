// One of the player's beasts on the battle field. Its hit points are the stamina in its saved record. Its
// states (BeastStates.h) decide what it does, and its animations (BeastAnimationEvent) when that lands.
//
// The lobby's beast derives from it, and uses only InitializeBeastData, the gauge and the face.
#pragma once

#include <functional>

#include "battle/actors/BeastSkill.h"
#include "battle/actors/BeastStatus.h"
#include "battle/actors/Pawn.h"
#include "battle/actors/eAttackHand.h"
#include "battle/stage/ScorePeriod.h"

class ProjectilePool;
class Wreck;
struct LaneInfo;

class Beast : public Pawn {
 public:
  BeastDataPtr SelfData;
  BeastStatus Stat;
  BeastPlayStatus PlayStat;
  BeastSkill Skill;
  Ref<Wreck> TargetWreck;
  // Of its normal attack.
  Ref<::ProjectilePool> ProjectilePool;
  Vec3 OriginScale{1};
  bool IsFullStamina = false;
  // A foot is on the ground.
  bool IsHoldMoving = false;
  bool AutoFaceMotion = false;

  // What the battle camera should know.
  Broadcaster<const ScorePeriod&>::MIC OnBehaviorScoreMic;
  Broadcaster<const ScorePeriod&>& OnBehaviorScoreBroadcaster() { return OnBehaviorScoreMic.Broadcaster(); }

  // A skill sets these, and each runs once: as it goes off, as its animation ends, and as the stage changes.
  std::function<void(Vec3 contact)> OnShootSkill;
  Action OnSkillAnimationFinish;
  engine::Event<> OnStageChange;

  // Set-up

  // All the set-up of a battle beast.
  void InitializeWholeInfo(BeastDataPtr beastData, BeastStatus beastStatus, ePawnState initState);
  void Initialize() override;
  void InitializeBeastData(BeastDataPtr beastData);
  void SetPositionByLane(Vec3 spawnPos);
  void SetPlayStatusByLane(const LaneInfo& laneInfo);
  // Forgets the old stage's shots, target, skill and buffs, and stands by.
  void ListenToStageChangeEvent();

  bool IsRoleByFly() const { return Stat.Role() == eBeastRole::Fly; }
  bool IsRoleByFlyOrLong() const { return IsRoleByFly() || Stat.Role() == eBeastRole::Long; }

  // Walking

  void SetFaceDir(Vec3 dir) override;
  void SetEnterMoveState();
  void SetAnimatorByEscapeStart();
  void Move();
  virtual void OnStepLand(float footPosX);
  virtual void OnStepDepart() { IsHoldMoving = false; }
  virtual void OnWingFlap();
  // A stamp that clears the ground around it.
  void OnStepLandForce();

  // Attacking

  // The x up to which it reaches.
  float AttackRangeWithPos() const { return Position().x * FaceDir().x + PlayStat.AttackRange; }
  float AttackSpeedUpWaitTime() const { return m_kAttackSpeedUpEntity.WaitTime(); }
  float GetAttackPower() const;
  // What its skill's shots share: the skill's constant times the attack power.
  float SkillPower() const { return Skill.Attribute.Constant * GetAttackPower(); }
  bool hasCriticalChance() const { return Stat.CriChance() > engine::Random::Value(); }
  // Starts the swing, whose contact calls one of the next two.
  void Attack();
  virtual void OnAttackA(Vec3 contact) { HitTarget(contact.x, contact.y, eAttackHand::OnAttackA); }
  virtual void OnAttackB(Vec3 contact) { HitTarget(contact.x, contact.y, eAttackHand::OnAttackB); }
  void HitTarget(float x, float y, eAttackHand hand);

  // Stamina

  Vec2 RandomHitPos() const;
  // The defence has been allowed for already. False when the beast gives out.
  bool ReciveDamage(float damage);
  // By a share of its full stamina.
  void Heal(float healValPer);
  void HealByHealer(float healAmount, const std::function<void(float, Vec2)>& healPopMsg);
  void RecoveryStaminaByStageChange();
  // Also cuts the stamina down to the maximum.
  void SetStaminaGauge();
  // Only shows or hides the shield: InGameAffect decides what hurts.
  void Invincibility(bool isOn);

  // For its skill

  void SetAnimatorBySkill();
  virtual void OnActiveSkill(Vec3 contact);
  void OnFinishSkillAnimation();
  void ScaleUpByOffensePowerUpSkill();
  void BackOriginScaleToBeast();
  // Hastens itself or the whole team, as its skill has it.
  void AttackSpeedUp();
  void AttackSpeedUp(const AttackSpeedUpEntity& kEntityData);
  void AllAttackSpeedUp();

  // Tells the camera of something that happens at `targetPos`.
  void UpdateBehaviorScore(eCameraActType actType, eBehaviorState state, Vec3 targetPos);
  void SetAnimationSpeed();

  // The face

  void SetEnableAutoFaceMotion(bool autoBlink, bool autoMouth);
  void SetEnableAutoFaceMotion(bool both) { SetEnableAutoFaceMotion(both, both); }
  void SetDisableAutoFaceMotion();

  void OnMessage(const engine::Message& message) override;
  void OnDestroyed() override;

 protected:
  // An animation may still run when the beast has fled or the stage has changed. What it reports is void.
  bool isOutOfAction() const;
  // Aims `attr` at the target and, unless that is dead, gives it `power` and the beast's luck.
  void aimAtTarget(::ProjectileAttr& attr, float power) const;
  void finishHit();

 private:
  void InitializeBeastSkill();
  void InitializeBattleFSMStates();
  void InitializeBeastProjectilePool();
  void InitializeInvincibilityObject();
  void standBack();
  void setShadowPosition(float offsetY);
  void cancelPendingActions();
  void resize(Vec3 scale);
  void addStamina(float amount);

  void MoveScoreSay();
  void BurstAroundTroopAndProb(float footPosX, float burstRangeX, bool isWithoutMargin);

  void SetFaceBlink();
  void SetFaceOpenMouth();
  void scheduleBlink();
  void scheduleOpenMouth();
  void playFace(std::string_view trigger);

  AttackSpeedUpEntity m_kAttackSpeedUpEntity;
  Ref<Object> m_kCreatedAttackSpeedUpCircleFX;
  Ref<Object> m_kInvincibilityFXObject;
  Ref<Object> shadowTransform;
  Vec3 gaugeOriginScale{1};
  int curAttackAnimIndex = 0;
};

// A name for the mightiest beasts. They need nothing more.
class BeastSuper : public Beast {};
