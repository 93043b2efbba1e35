#include "drive/autoplay/Chores.h"
#include "drive/autoplay/Sight.h"
#include "lobby/lanes/UIBeastLaneSlot.h"

namespace drive {
namespace {

// Shares of a beast's stamina. The gap between them keeps two beasts from changing places all the time.
constexpr float kSpent = 0.05f, kRested = 0.5f;

// Its power, or a small part of that while it has less stamina than `needed`.
float Worth(Ref<BeastSpirit> beast, float needed) {
  constexpr float kTiredShare = 0.2f;
  if (!beast) return 0;
  const bool isFit = beast->SelfData->Stamina() >= needed * Rules().GetBeastMaxStamina(beast->ID());
  return Rules().GetBeastPower(beast->ID()) * (isFit ? 1 : kTiredShare);
}

bool ImproveALane(Hands& hands) {
  constexpr float kWorthTheTrouble = 1.1f;

  Ref<UIBeastLaneSlot> weakest;
  for (const auto& [lane, slot] : Lobby().LaneSlots) {
    if (!slot->IsEarned()) continue;
    if (!weakest || Worth(slot->AssignedSpirit, kSpent) < Worth(weakest->AssignedSpirit, kSpent))
      weakest = slot;
  }
  const auto beasts = PenBeasts();
  if (!weakest || beasts.empty()) return false;

  const auto best = std::ranges::max(beasts, {}, [](const auto& beast) { return Worth(beast, kRested); });
  return Worth(best, kRested) > kWorthTheTrouble * Worth(weakest->AssignedSpirit, kSpent) &&
         hands.Carry(best, weakest->Host());
}

}  // namespace

void TendLanes(Hands& hands) {
  for (int lane = 0; lane < SubScene_Lobby::kLaneSlotCount; ++lane) {
    if (!ImproveALane(hands)) break;
  }
}

}  // namespace drive
