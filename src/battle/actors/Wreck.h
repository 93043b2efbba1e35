// A building or a bollard: it stands until its hit points are gone, sinks, and leaves loot and debris. Troops
// and bosses are wrecks too.
//
// A template needs an animator ("Damaged", "Death", "DeathEnd"), a collider, a PivotMarker and a
// DebrisMarker.
#pragma once

#include "battle/actors/Pawn.h"
#include "battle/stage/ScorePeriod.h"
#include "data/ContentIDs.h"
#include "data/WreckStatus.h"

class Wreck : public Pawn {
 public:
  WreckStatus Stat;
  // The part that sinks, and what is shown in its place.
  Ref<Object> PivotTrans;
  Ref<Object> DebrisObj;
  // Decides what flies off when it is hit.
  bool AreYouRockType = false;

  // What the battle camera should know.
  Broadcaster<const ScorePeriod&>::MIC OnBehaviorScoreMic;
  Broadcaster<const ScorePeriod&>& OnBehaviorScoreBroadcaster() { return OnBehaviorScoreMic.Broadcaster(); }

  // All the set-up of a building or a bollard.
  void InitizlieWholeInfo(const WreckStatus& wreckStatus);
  void Initialize() override;
  virtual void InitializeFSMStates();
  virtual void InitializeWreckInfo(const WreckStatus& stat);
  void SetPositionAndScale(Vec3 wreckPos);

  bool IsBollard() const { return Stat.ID > content_id::kBollard && Stat.ID < content_id::kTroop; }
  bool AreYouBoss() const { return Stat.ID > 4100000; }
  // Also while it sinks.
  bool IsWreckAlive() const { return currentState != ePawnState::Battle_Death; }
  Vec2 TopCenter() const;
  // How far to the side the effect of a hit at that height is drawn.
  float GetHitPosOffsetX(Vec3 hitPos) const;

  float CalculateDamageFromDefensive(float damageAmount) const { return damageAmount / Stat.Def; }
  // The defence has been allowed for already.
  void ReceiveDamage(float damage);
  void SayWreckDestroyToCamera(float offsetX, eBehaviorState behavior);
  void SetAnimatorByDeath(bool isInactiveGauge);

 protected:
  // Sets PivotTrans and DebrisObj from their markers, and hides the debris.
  void findPivotAndDebris();
};
