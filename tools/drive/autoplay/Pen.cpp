/*
 * Plays the pen's part of the automatic player's turn by moving beasts through `Hands`. TendPen
 * first deals with the creator's switch, then summons and merges until neither works, then may
 * call back one fighter, and last may bin one beast. Nothing is remembered between moves: the
 * helpers ask PenBeasts afresh, because a carry or a tap changes what stands there. They lean on
 * its order, lowest ID first, to find twins side by side and the lowest beast at the front.
 */
#include "drive/Targets.h"
#include "drive/autoplay/Chores.h"
#include "drive/autoplay/Sight.h"
#include "engine/input/ColliderTouch.h"
#include "engine/ui/Controls.h"
#include "lobby/UIBeastCreateSelector.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/UIBeastTrash.h"
#include "lobby/lanes/UIBeastLaneSlot.h"

namespace drive {
namespace {

bool MayMerge(Ref<BeastSpirit> beast) {
  return SpeciesOf(beast->ID()) < GameData::MaxUnionalbleBeast &&
         LobbyRuler::IsStageUnionableBeastGrade(beast->ID()) && LobbyRuler::IsEnoughMeatUnion(beast);
}

bool AreTwins(Ref<BeastSpirit> a, Ref<BeastSpirit> b) {
  return a && b && SpeciesOf(a->ID()) == SpeciesOf(b->ID());
}

bool MergeAPair(Hands& hands) {
  const auto beasts = PenBeasts();
  // Starting at 1 and comparing with the one before makes an empty pen or a single beast end the
  // search at once.
  for (size_t i = 1; i < beasts.size(); ++i) {
    const auto a = beasts[i - 1], b = beasts[i];
    // The carry the other way round is tried when the first one fails.
    if (AreTwins(a, b) && MayMerge(a) && (hands.Carry(a, b) || hands.Carry(b, a))) return true;
  }
  return false;
}

bool Summon(Hands& hands) {
  if (UserProperty::CreatorStack == 0 || !Rules().HasEmptyRoomLobby() || !hands.ShowPen()) return false;
  const auto point = Reach(Lobby().BeastCreator->Host());
  // With a collider at the point the tap is not made, and the false sends TendPen on to merging.
  if (!point || engine::ColliderTouch::Pick(*point)) return false;
  hands.TapAt(*point);
  return true;
}

bool IsJammed() {
  const auto beasts = PenBeasts();
  // With 12 babies and 3 of them in lanes, 9 must be free to merge. If 8 are, one is still on its
  // way or busy, and the pen may yet sort itself out.
  const bool hasAllLanded = beasts.size() + UserProperty::BeastSlots.Count() == Screens().Babies.size();
  const auto isPair = [](auto a, auto b) { return AreTwins(a, b) && MayMerge(a); };
  return !Rules().HasEmptyRoomLobby() && hasAllLanded &&
         std::ranges::adjacent_find(beasts, isPair) == beasts.end();
}

// A fighter is called back to be merged when that discovers a species, or when nothing else makes room.
void RecallATwin(Hands& hands) {
  constexpr double kWayBack = 4.5;
  // With a single fighter out, calling it back would leave the lanes empty.
  if (UserProperty::BeastSlots.Count() < 2 || !UserProperty::BeastEscQueue.empty()) return;

  const bool isJammed = IsJammed();
  for (const auto& beast : PenBeasts()) {
    const bool discovers = SpeciesOf(beast->ID()) == SpeciesOf(UserProperty::BeastKnownMaxID);
    if (!MayMerge(beast) || !(discovers || isJammed)) continue;
    for (const auto& [lane, slot] : Lobby().LaneSlots) {
      if (!AreTwins(beast, slot->AssignedSpirit)) continue;
      if (!hands.ShowPen() || !hands.Drag(slot->Host(), Lobby().BeastCreator->Host())) return;
      // MergeAPair reads the pen anew, so the fighter has to be back and free before it looks.
      hands.Wait(kWayBack);
      MergeAPair(hands);
      // The lane just emptied is filled again, and returning here keeps it to one recall a turn,
      // as `beasts` is now out of date.
      return TendLanes(hands);
    }
  }
}

// Below the creator's grade no partner will ever come.
void BinALeftover(Hands& hands) {
  const auto beasts = PenBeasts();
  // Both of the first two beasts are read below, so fewer than two ends it here.
  if (beasts.size() < 2 || !Lobby().BeastTrash->Host()->ActiveSelf()) return;
  if (GradeOf(beasts[0]->ID()) >= CreatorGrade() || AreTwins(beasts[0], beasts[1])) return;
  if (hands.Carry(beasts[0], Lobby().BeastTrash->Host())) hands.Reply(Hands::Answer::Left);
}

// Its hint stays in the way until the creator's switch has been tried.
void TryCreatorSwitch(Hands& hands) {
  const auto isAsked = [] {
    return !UserProperty::ActiveCreatorUpgrade ||
           Lobby().TutorialCreatorSelector->Popup->Host()->ActiveSelf();
  };
  while (CreatorGrade() > 1 && isAsked() && hands.ShowPen() &&
         hands.Tap(Lobby().BeastCreateSelector->SelectButton))
    hands.Wait(1);
}

}  // namespace

void TendPen(Hands& hands) {
  constexpr int kMostMoves = 40;

  TryCreatorSwitch(hands);
  for (int move = 0; move < kMostMoves; ++move) {
    // Merging is tried when summoning fails, and the merge may make the room that the next summon
    // needs.
    if (!Summon(hands) && !MergeAPair(hands)) break;
  }
  RecallATwin(hands);
  BinALeftover(hands);
}

}  // namespace drive
