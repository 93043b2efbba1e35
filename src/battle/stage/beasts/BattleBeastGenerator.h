// Turns the player's lane slots into beasts on the field, and lines them up again for every stage. It is the
// one writer of UserProperty::BeastSlots during play.
#pragma once

#include <memory>
#include <vector>

#include "battle/stage/beasts/BattleBeastFinder.h"
#include "lobby/SlotInfos.h"

struct LaneInfo;

class BattleBeastGenerator {
 public:
  // Shuffled at every stage change. A beast that gave out stays in it; one taken from its slot does not.
  std::vector<Ref<Beast>> GenerateBeasts;
  std::unique_ptr<BattleBeastFinder> Finder;

  void Initialize();
  void PrepareBeasts();
  // Leaves every beast waiting in its lane, until StartNewStage().
  void ListenToStageChangeEvent();
  void StartNewStage();

  void EnterTheBattle(const SlotEntryInfo& info);
  // A beast without stamina turns back at once, unless `isRecoveryStamina` gives it a last point.
  void EnterTheBattle(int slotID, BeastDataPtr data, bool isRecoveryStamina);
  void ExitTheBattle(const SlotEjectInfo& info);
  void SwapBeastInSlot(const SlotSwapInfo& info);

  void RequestLevelUpEvent(int id);
  void RequestReloadStaminaGauge();
  void SetForceWaitingBeasts();

 private:
  static constexpr int MECHA_KAIJU_NORMAL_ID = 1000350;
  static constexpr int MECHA_KAIJU_MUTANT_ID = 1000351;

  Ref<Beast> findBeastOf(const BeastData& data) const;
  Ref<Beast> createBeast(BeastDataPtr data, bool isRecoveryStamina);
  void setArrangementByLanePosition(Ref<Beast> beast);
  Vec3 getRelativeSpawnPos(const LaneInfo& emptyLane, Ref<Beast> beast) const;
  void destroyReservedBeasts();
  void updateGenerateBeastContainer();

  // Running off the field, to be destroyed behind the next curtain.
  std::vector<Ref<Beast>> reserveDestroyBeasts;
  Ref<Object> beastsParentTransform;
};
