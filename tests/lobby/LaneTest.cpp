/*
 * Plays the lobby's lane slots and the mutant machine with simulated fingers, and checks the
 * result on screen, in the save and in the windows that open. Each test starts with Begin, which
 * writes the save and then enters the world, because the other helpers need a running lobby. Drags
 * go through Carry, and Team reads the slots back while comparing them with the save. The
 * machine's tests build on the same fixture and drop beasts on the machine through Offer. Waits
 * are part of the checks, since ejected beasts return and windows open only after some time.
 */
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/BeastElements.h"
#include "core/ui/UIService.h"
#include "core/ui/UITabMenu.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIBeastInfoWindow.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UIBeastLaneSlotHoldCheck.h"
#include "lobby/lanes/UIMatantMachineWindow.h"
#include "lobby/lanes/UIMutantMachine.h"
#include "support/PlayTest.h"

namespace {

using Ids = std::vector<int>;
constexpr int kSprout = 1000010, kSnail = 1000020, kBee = 1000030, kCap = 1000040;
constexpr int kMutantSprout = kSprout + 1;

// A player past the tutorial, with four open slots and a known mutant.
class LaneTest : public PlayTest {
 protected:
  // Writes the save between the two Play steps, before the world is entered. The slotted beasts
  // fill the slots from 0 up, and those in the pen stand in row 6 at columns 3, 6, 9 and so on, so
  // no two share a cell.
  void Begin(const Ids& slotted, const Ids& inPen = {}) {
    Play("until StartButton");
    UserProperty::Tutorial = 2000;
    UserProperty::MaxClearStage = 10;
    UserProperty::CurrentStage = 11;
    for (int id : {kSprout, kSnail, kBee, kCap, kMutantSprout}) UserProperty::SetBeastDiscovery(id);
    const auto record = [](int id) {
      // Each record takes the next serial, so two beasts of one kind stay distinct in the save.
      return std::make_shared<BeastData>(id, ++UserProperty::SerialBeast, false,
                                         GameHost::GameDB->GetBeastMaxStamina(id));
    };
    UserProperty::BeastSlots.Clear();
    for (int slot = 0; int id : slotted) UserProperty::BeastSlots.Add(slot++, record(id));
    for (int column = 0; int id : inPen) {
      UserProperty::BeastInLobby.push_back(record(id));
      UserProperty::BeastInLobby.back()->SetGrid(column += 3, 6);
    }
    Play("world");
  }

  static Ref<SubScene_Lobby> Lobby() { return LobbyRuler::LobbyBind(); }
  static Ref<UIBeastLaneSlot> Slot(int id) { return Lobby()->LaneSlots.At(id); }
  // Gives the first beast with this id, or null if the lobby has none. AtBeast uses the result
  // unchecked, so the beast must exist there.
  static Ref<BeastSpirit> Beast(int id) {
    for (const auto& baby : GameHost::LobbyRuler->Babies) {
      if (baby->ID() == id) return baby;
    }
    return nullptr;
  }

  static Vec2 At(Vec2 world) { return App::Instance()->LobbyCamera->WorldToScreen({world, 0}); }
  static Vec2 AtSlot(int id) { return At(Slot(id)->Host()->Position()); }
  static Vec2 AtBeast(int id) { return drive::Locate(Beast(id)->Host()); }
  static Vec2 InPen() { return At({-8, 20}); }

  // Slowly enough for every slot on the way to forget the finger.
  void Carry(Vec2 from, Vec2 to) {
    Game().Press(from);
    Game().Move(glm::mix(from, to, 0.5f));
    Game().Move(to);
    Game().Wait(0.2);
    Game().Release();
  }

  // The slots as the player sees them, which must be what the save holds. 0 is an empty one.
  static Ids Team() {
    // Reads slots 0 to 3 only, so a test that needs slot 4 must ask for it directly. Each call is
    // a check in itself: a slot that differs from the save fails with its number.
    Ids team;
    for (int id = 0; id < 4; ++id) {
      const auto* saved = UserProperty::BeastSlots.Find(id);
      team.push_back(Slot(id)->IsAssigned() ? Slot(id)->AssignedSpirit->ID() : 0);
      EXPECT_EQ(saved ? (*saved)->ID : 0, team.back()) << "slot " << id;
    }
    return team;
  }
};

TEST_F(LaneTest, ADroppedBeastReplacesEvenTheLastFighterWhoComesHomeAsItself) {
  Begin({kSprout}, {kSnail});
  Carry(AtBeast(kSnail), AtSlot(0));
  EXPECT_EQ(Team(), (Ids{kSnail, 0, 0, 0}));
  // The pen is empty in the save as well: the sprout that was replaced is still on its way home,
  // which takes about four seconds.
  EXPECT_TRUE(UserProperty::BeastInLobby.empty());

  Play("wait 4.2");
  const auto home = Beast(kSprout)->Host();
  ASSERT_TRUE(home->ActiveInHierarchy());
  // The pen must hold exactly one record, the one that the returned beast carries itself.
  EXPECT_EQ(UserProperty::BeastInLobby, std::vector{Beast(kSprout)->SelfData});
  EXPECT_FLOAT_EQ(std::abs(home->WorldScale().y), LobbyRuler::GetBeastSize(kSprout));
  EXPECT_LT(home->Position().z, 1) << "a page would not hide it";

  Play("wait 8");
  Carry(AtBeast(kSprout), AtSlot(2));
  EXPECT_EQ(Team(), (Ids{kSnail, 0, kSprout, 0}));
}

TEST_F(LaneTest, IconsSwapAndMoveButTheLastFighterCannotLeave) {
  Begin({kSprout, kSnail});
  Carry(AtSlot(0), AtSlot(1));
  EXPECT_EQ(Team(), (Ids{kSnail, kSprout, 0, 0}));
  // Slot 0 may be emptied because the sprout still fights in slot 1. From here on the sprout is
  // the last fighter, which may change slots but not go to the pen.
  Carry(AtSlot(0), InPen());
  EXPECT_EQ(Team(), (Ids{0, kSprout, 0, 0}));
  Carry(AtSlot(1), AtSlot(3));
  EXPECT_EQ(Team(), (Ids{0, 0, 0, kSprout}));

  Carry(AtSlot(3), InPen());
  EXPECT_EQ(Team(), (Ids{0, 0, 0, kSprout}));
  // The refused drop raises the slot's alert mask, which must be gone 1.5 seconds later.
  EXPECT_TRUE(Slot(3)->AlertMask->ActiveSelf());
  Play("wait 1.5");
  EXPECT_FALSE(Slot(3)->AlertMask->ActiveSelf());
}

TEST_F(LaneTest, EjectedBeastsReturnFourSecondsApartOnAnyTabButNotInAPause) {
  Begin({kSprout, kSnail, kBee, kCap});
  Carry(AtSlot(3), InPen());
  // The clock starts as the first beast is ejected. The next two follow within moments, yet they
  // are due at 8 and 12 seconds, not 4 seconds after their own drops, because the returns queue up
  // one behind another.
  const double start = engine::Clock::RealTime();
  Carry(AtSlot(2), InPen());
  Carry(AtSlot(1), InPen());
  // Leaves the pen for another tab, since the returns must go on while a page is open.
  Game().Tap(drive::Locate(Lobby()->MainMenu->GetButtonIndex(2)->Host()));

  const auto returnTime = [&](int id) {
    // Asks for the beast's own active flag, which does not depend on whether its parents are
    // shown.
    Game().WaitUntil([id] { return Beast(id)->Host()->ActiveSelf(); }, 10, "its return");
    return engine::Clock::RealTime() - start;
  };
  EXPECT_NEAR(returnTime(kCap), 4, 0.1);
  EXPECT_NEAR(returnTime(kBee), 8, 0.1);
  App::Instance()->RequestPauseGame();
  Play("wait 3");
  App::Instance()->RequestResumeGame();
  // The pause of 3 seconds runs on the real clock but not on the queue, so the third return moves
  // from 12 to 15.
  EXPECT_NEAR(returnTime(kSnail), 12 + 3, 0.15);
}

TEST_F(LaneTest, TouchesThatWereNotMeantForASlotLeaveItsBeastAlone) {
  Begin({kSprout, kSnail}, {kBee});

  // A beast that stands in front of the slot is picked up.
  Beast(kBee)->Host()->SetPosition({Vec2(Slot(0)->Host()->Position()) - Vec2(0, 1), 0});
  Carry(AtSlot(0), InPen());
  // The bee went along with the finger to about the height of InPen, which is 20, so the drag took
  // the beast and not the icon behind it.
  EXPECT_NEAR(Beast(kBee)->Position().y, 20, 4);
  EXPECT_EQ(Team(), (Ids{kSprout, kSnail, 0, 0}));

  // The second press of a double tap comes while the slot is still forgetting the first.
  Game().Tap(AtSlot(1));
  Game().Press(AtSlot(1));
  Play("wait 0.3\n release");
  EXPECT_EQ(Team(), (Ids{kSprout, kSnail, 0, 0}));
}

TEST_F(LaneTest, ALockedSlotExplainsItselfAndOpensWithItsStage) {
  Begin({kSprout}, {kSnail});
  Game().Tap(AtSlot(4));
  Play("wait 0.3\n see Clear the stage");
  Carry(AtBeast(kSnail), AtSlot(4));
  EXPECT_FALSE(Slot(4)->IsAssigned());

  UserProperty::MaxClearStage = 20;
  // The stage was set straight in the save, so the announcement that lets the lobby react is
  // raised by hand.
  GameHost::onUpdateMaxClearStageMIC().Say();
  Play("wait 8");
  Carry(AtBeast(kSnail), AtSlot(4));
  ASSERT_TRUE(Slot(4)->IsAssigned());

  Game().Press(AtSlot(4));
  Play("wait 0.5\n release");
  EXPECT_FALSE(Lobby()->BeastInfo->Host()->ActiveSelf());
}

TEST_F(LaneTest, HoldingASlotOverAListCountsUpItsBeastsFigures) {
  Begin({kSprout});
  const auto window = Lobby()->BeastInfo->Host();
  const auto shown = [&](const std::string& cell) { return Find<engine::Text>("Table/" + cell)->GetText(); };
  // With a list open a hold takes effect sooner than over the pen: 0.12 seconds is still a tap,
  // but 0.25 is enough, where 0.4 over the pen is not.
  Game().Tap(drive::Locate(Lobby()->MainMenu->GetButtonIndex(2)->Host()));

  Game().Press(AtSlot(0));
  Play("wait 0.12\n release\n wait 0.3");
  EXPECT_FALSE(window->ActiveSelf());

  // The rows of shares read as shares in every column, the total too, from the zeros on.
  const auto expectShares = [&] {
    for (const auto* row : {"CriChance", "LootChance", "LootRatio", "Recovery"}) {
      for (const auto* column : {"Basis", "Equip", "Research", "Invent", "Sum"}) {
        const std::string text = shown(std::string(row) + "/" + column);
        // A cell with nothing to show holds a grey dash, whose text ends in the closing colour
        // tag, so that ending is accepted beside the percent sign.
        EXPECT_TRUE(text.ends_with("%") || text.ends_with("-</color>"))
            << row << "/" << column << ": " << text;
      }
    }
  };
  Game().Press(AtSlot(0));
  Play("wait 0.25\n release\n frames 2");
  // Checked two frames after the release, while the figures are still counting up, and once more
  // when they have settled.
  expectShares();
  Play("wait 2");
  ASSERT_TRUE(window->ActiveSelf());
  EXPECT_EQ(shown("Defense/Basis"), "50.0");
  EXPECT_EQ(shown("Defense/Equip"), "+0%");
  EXPECT_EQ(shown("Defense/Research"), "<color=#555555>-</color>");
  EXPECT_EQ(shown("LootRatio/Sum"), "100%");
  expectShares();

  Play("key Escape");
  EXPECT_FALSE(window->ActiveSelf());
  // Closing must also take the window's handler off the back key, or the next back key would go to
  // a window that is gone.
  EXPECT_EQ(App::Instance()->BackKeyExecute.Count(), 0);
}

TEST_F(LaneTest, AStillHoldOverThePenOpensTheFiguresAndLeavesTheBeastInItsSlot) {
  Begin({kSprout, kSnail});
  const auto window = Lobby()->BeastInfo->Host();

  Game().Press(AtSlot(1));
  Play("wait 0.4");
  EXPECT_FALSE(window->ActiveSelf());
  // After 0.4 seconds the gauge shows but the window does not. Another 0.4 completes the hold, 0.8
  // in all.
  EXPECT_TRUE(Slot(1)->HoldChecker->HoldGauge->Host()->ActiveSelf());
  Play("wait 0.4\n release\n wait 1.5");
  ASSERT_TRUE(window->ActiveSelf());
  EXPECT_EQ(Team(), (Ids{kSprout, kSnail, 0, 0}));

  // A press that moves on is still a drag.
  Play("key Escape");
  Game().Press(AtSlot(1));
  Play("wait 0.2");
  // The finger leaves after 0.2 seconds, before the hold is complete, so the long wait at the far
  // end opens nothing and the release drops the snail in the pen.
  Game().Move(glm::mix(AtSlot(1), InPen(), 0.5f));
  Game().Move(InPen());
  Play("wait 1\n release");
  EXPECT_FALSE(window->ActiveSelf());
  EXPECT_EQ(Team(), (Ids{kSprout, 0, 0, 0}));
}

TEST_F(LaneTest, ToastsStandOverTheFiguresRatherThanOnTheirRows) {
  Begin({kSprout});
  Game().Press(AtSlot(0));
  Play("wait 0.8\n release\n wait 1.5");
  ASSERT_TRUE(Lobby()->BeastInfo->Host()->ActiveSelf());
  for (const char* news : {"First news", "Second news", "Third news"}) App::Instance()->UI->ShowSplash(news);
  Play("wait 1");

  std::vector<drive::Sighting> toasts, figures;
  for (auto& seen : drive::VisibleTexts()) {
    const std::string path = drive::PathOf(*seen.object);
    if (path.find("ToastCanvas") != std::string::npos) toasts.push_back(seen);
    if (path.find("BeastInfo/") != std::string::npos) figures.push_back(seen);
  }
  // Both lists must hold something, or the loops below would pass without comparing a single pair.
  EXPECT_FALSE(toasts.empty());
  EXPECT_FALSE(figures.empty());
  for (const auto& toast : toasts) {
    for (const auto& figure : figures)
      EXPECT_FALSE(toast.box.Overlaps(figure.box)) << toast.text << " over " << figure.text;
  }

  // Closed, it leaves them their own place.
  Play("key Escape\n frames 1");
  EXPECT_EQ(App::Instance()->UI->TopWindowTop(), nullptr);
}

class MutantMachineTest : public LaneTest {
 protected:
  static Vec2 AtMachine() { return At(Lobby()->MutantMachine->MachineRect->WorldBox().Center()); }
  // The price of changing a snail, the beast that the tests about candy offer.
  static int Price() { return GameHost::GameDB->MutantChangeDic.At(kSnail).Cost; }

  void Offer(int id) {
    Carry(AtBeast(id), AtMachine());
    Play("wait 1");
  }
};

TEST_F(MutantMachineTest, TheQuestionShowsAKnownMutantAndKeepsAnUnknownOneSecret) {
  Begin({kBee}, {kSprout, kSnail});
  const auto window = Lobby()->MutantMachine->Window;
  const auto& beasts = *App::Instance()->BeastElements;
  Offer(kSprout);
  // Begin marked the sprout's mutant as discovered, but not the snail's, so the one question shows
  // an icon and the other the placeholder.
  EXPECT_EQ(window->MutantIcon->Sprite, beasts.GetLobbyBeastIconSprite(kMutantSprout));
  Play("tap Cancel\n wait 1");
  Offer(kSnail);
  EXPECT_EQ(window->MutantIcon->Sprite, window->UnknownMutant);
  // Without this, two null sprites would satisfy the comparison above.
  EXPECT_NE(window->UnknownMutant, nullptr);
}

TEST_F(MutantMachineTest, ExactlyThePriceBuysALockedMutantThatCannotBeGrabbedMeanwhile) {
  Begin({kBee}, {kSnail});
  UserProperty::Candy.SetValue(Price());
  Offer(kSnail);
  Play("tap Mutate");
  EXPECT_EQ(UserProperty::Candy.Value(), 0);

  // First the snail is in the tank, and then its mutant.
  for (double wait : {0.0, 1.5}) {
    Game().Wait(wait);
    // Turns touch on for the beasts again, so a press that still takes nothing is refused because
    // of the machine and not because touch was off.
    GameHost::LobbyRuler->RequestBeastTouchEnable();
    // The change replaces the snail 1000020 by its mutant 1000021, so whichever of the two exists
    // now is pressed.
    Game().Press(AtBeast(Beast(kSnail) ? kSnail : kSnail + 1));
    EXPECT_FALSE(GameHost::LobbyRuler->IsOnClickBeast);
    Game().Release();
  }

  Play("wait 9");
  EXPECT_FALSE(Beast(kSnail));
  ASSERT_TRUE(Beast(kSnail + 1));
  EXPECT_TRUE(Beast(kSnail + 1)->SelfData->IsLock);
  EXPECT_TRUE(UserProperty::BeastKnownDic.At(kSnail + 1));
  EXPECT_EQ(Lobby()->MutantMachine->MachineRect->Size(), Vec2(62, 58));

  // Once the result is confirmed, the mutant can be taken in hand like other beasts.
  Play("tap Okay\n wait 3");
  Game().Press(AtBeast(kSnail + 1));
  EXPECT_TRUE(GameHost::LobbyRuler->IsOnClickBeast);
}

TEST_F(MutantMachineTest, TheCageGoesUpBehindTheTipsRatherThanAcrossThem) {
  Begin({kBee}, {kSnail});
  UserProperty::Candy.SetValue(Price());
  Offer(kSnail);
  Play("tap Mutate");
  const auto bars = Lobby()->MutantMachine->CageT;
  const float tipsBottom =
      drive::FindObject("LobbyView/Tips")->Get<engine::RectTransform>()->WorldBox().min.y;
  // Starts far below everything, so bars that never became active would fail the lower bound
  // instead of passing unseen.
  float highest = -1e9f;
  for (int frame = 0; frame < 600; ++frame) {
    Play("frames 1");
    if (!bars->ActiveInHierarchy()) continue;
    engine::Box seen = bars->Get<engine::RectTransform>()->WorldBox();
    // Only the part inside the clip counts: bars that reach 30 under a clip that ends at 25 are
    // seen up to 25.
    if (const auto clip = engine::RectMask::ClipOf(*bars)) seen.max.y = std::min(seen.max.y, clip->max.y);
    highest = std::max(highest, seen.max.y);
  }
  EXPECT_GT(highest, tipsBottom - 1) << "it goes up to the tips";
  EXPECT_LE(highest, tipsBottom + 0.01f);
}

TEST_F(MutantMachineTest, WhatIsNotChangedComesBackAsItWas) {
  Begin({kBee}, {kSnail, kMutantSprout});
  Offer(kMutantSprout);
  Play("see a mutant already");

  // Runs with both lock states, since the beast must get back the one it had and not a fixed one.
  // One candy less than the price is enough for the refusal.
  for (bool wasLocked : {false, true}) {
    UserProperty::Candy.SetValue(Price() - 1);
    Beast(kSnail)->SelfData->IsLock = wasLocked;
    // Gives the beast from the round before time to come back before it is offered again.
    Play("wait 6");
    Offer(kSnail);
    // The shortage is told before Mutate is tapped and still stands after it, so the tap neither
    // buys nor closes the question.
    Play("see Not enough candy\n tap Mutate\n see Not enough candy");
    Play(wasLocked ? "key Escape" : "tap MutantWindow/Panel/Cancel");
    EXPECT_EQ(Beast(kSnail)->SelfData->IsLock, wasLocked);
    EXPECT_EQ(UserProperty::Candy.Value(), Price() - 1);
    EXPECT_EQ(App::Instance()->BackKeyExecute.Count(), 0);
  }
}

}  // namespace
