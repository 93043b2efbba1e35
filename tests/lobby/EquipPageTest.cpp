/*
 * Plays the equipment page through scripted taps and drags on a hand-made save, then compares the
 * items owned by their place. Places from 1 are the inventory, from 101 the worn items, 801 and
 * 802 the plates, 800 the finished dish, 444 the bin while it asks, and 999 a find that waits for
 * room. The list in UserProperty is the shared state, and reading it through Owned also checks the
 * icons against it. The second fixture adds the cooking machine, driven by skipping the clock.
 */
#include <gmock/gmock.h>

#include "core/App.h"
#include "core/fx/FXDeactiveSelf.h"
#include "data/Localize.h"
#include "lobby/equip/UIEquip.h"
#include "lobby/equip/UIEquipInventorySlot.h"
#include "lobby/equip/UIEquipItemInfo.h"
#include "lobby/equip/UIEquipMicrowaveButton.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "support/LobbyPageTest.h"

namespace {

using U = UserProperty;
using State = UIEquipMicrowaveButton::MachineState;
// Item ids by place.
using Places = std::map<int, int>;

// The last digit goes with the role, and the fine claw is the claw one grade up.
constexpr int kClaw = 1910101, kHelmet = 1910202, kBoots = 1910303, kFineClaw = 1920101;

class EquipPage : public LobbyPageTest {
 protected:
  // The item list replaces any in the save, while candy and stage get a default only where the
  // test gave none.
  static Json Owning(std::initializer_list<EquipData> items, Json save = Json::object()) {
    save["Equip_EquipList"] = Json::array();
    for (const auto& item : items) {
      save["Equip_EquipList"].push_back({{"ID", item.ID}, {"Level", item.Level}, {"Place", item.Place}});
    }
    if (!save.contains("Property_Candy")) save["Property_Candy"] = 0;
    if (!save.contains("Score_MaxClearStage")) save["Score_MaxClearStage"] = 1;
    return save;
  }

  // What the player owns. The slots must show just that.
  static Places Owned() {
    Places places;
    // A failed emplace means that two items claim one place, so calling Owned is a check even when
    // its result is not used.
    for (const auto& item : U::EquipList) EXPECT_TRUE(places.emplace(item->Place, item->ID).second);
    for (const int place : Master().AllSlotIDList) {
      const auto icon = Master().GetSlot(place)->Icon;
      // A hidden icon counts as empty whatever sprite it still holds.
      EXPECT_EQ(icon->Host()->ActiveSelf() ? icon->Sprite : nullptr,
                places.contains(place) ? UIEquip::GetItemIcon(places.at(place)) : nullptr)
          << "slot " << place;
    }
    return places;
  }

  // What a side means depends on the question: for the bin Left throws away and Right gives back,
  // for a price Right pays.
  void Answer(const std::string& button) { Play("tap Buttons/" + button + "\n wait 0.1"); }
  static UIEquip& Master() { return *GameHost::LobbyRuler->EquipMaster; }
};

TEST_F(EquipPage, FindsFillTheGapsAndThenReplaceOneAnother) {
  Open({"Equip"}, Owning({{kClaw, 1, 1}, {kClaw, 1, 2}, {kClaw, 1, 4}}));
  int heard = 0;
  UIEquip::OnEquipLootBroadcaster().Subscribe([&] { ++heard; });
  EXPECT_FALSE(Shows("Emergency"));

  // Slots 3 and 5 are free, so they take the first two finds. The second helmet then waits at 999,
  // where the fine claw replaces it.
  for (const int id : {kHelmet, kBoots, kHelmet, kFineClaw}) GameHost::LobbyRuler->LootEquipItem(1, id);
  EXPECT_EQ(Owned(),
            (Places{{1, kClaw}, {2, kClaw}, {3, kHelmet}, {4, kClaw}, {5, kBoots}, {999, kFineClaw}}));
  EXPECT_EQ(heard, 4);
  EXPECT_EQ(U::EquipLootCount, 4u);
  EXPECT_TRUE(Shows("Emergency/New"));

  // A tap clears the mark of slot 3 alone, and the waiting find can be put on straight from where
  // it waits.
  Play("tap Slot3\n drag Emergency Slot101");
  EXPECT_FALSE(Shows("Slot3/New"));
  EXPECT_TRUE(Shows("Slot5/New"));
  EXPECT_FALSE(Shows("Emergency"));
  EXPECT_EQ(Owned().at(101), kFineClaw);
}

TEST_F(EquipPage, AWaitingFindTakesTheFirstSlotThatFrees) {
  // The five open slots are full, so a find has to wait, and the candy is exactly the price of a
  // sixth.
  Open({"Equip"}, Owning({{kClaw, 1, 1}, {kClaw, 1, 2}, {kClaw, 1, 3}, {kClaw, 1, 4}, {kClaw, 1, 5}},
                         {{"Property_Candy", 300}}));
  const auto waitFor = [&](int id) {
    Master().LootEquipItem(id);
    EXPECT_EQ(UIEquip::GetItemInSlot(999)->ID, id);
  };

  // Worn, laid on a plate, bought, and thrown into the bin once the bin has its answer.
  waitFor(kHelmet);
  Play("drag Slot2 Slot101");
  EXPECT_EQ(Owned().at(2), kHelmet);
  EXPECT_TRUE(Shows("Slot2/New"));
  EXPECT_FALSE(Shows("Emergency"));

  waitFor(kBoots);
  Play("drag Slot3 PlateA");
  EXPECT_EQ(Owned().at(3), kBoots);

  waitFor(kFineClaw);
  Play("tap Slot6/Unlock");
  Answer("Right");
  EXPECT_EQ(Owned().at(6), kFineClaw);
  EXPECT_TRUE(Shows("Slot6/New"));

  waitFor(kHelmet);
  Play("drag Slot1 Corner/Bin");
  // The bin's question is still open and the claw may come back, so slot 1 is not yet given to the
  // waiting find.
  EXPECT_EQ(Owned().at(999), kHelmet);
  Answer("Left");
  EXPECT_EQ(Owned(), (Places{{1, kHelmet},
                             {2, kHelmet},
                             {3, kBoots},
                             {4, kClaw},
                             {5, kClaw},
                             {6, kFineClaw},
                             {101, kClaw},
                             {801, kClaw}}));
  EXPECT_FALSE(Shows("Emergency"));
}

TEST_F(EquipPage, OnlyAnotherOpenSlotTakesADrop) {
  Open({"Equip"}, Owning({{kClaw, 1, 1}, {kHelmet, 1, 2}}));
  // In turn: a worn slot that the stage has not opened, an inventory slot not yet bought, the slot
  // it came from, and a bare point.
  for (const std::string drop : {"Slot103", "Slot6", "Slot1", "270,100"}) {
    // Moving to another slot first makes sure that a drag is under way before the finger reaches
    // the refused target.
    Play("press Slot1\n move Slot4\n move " + drop + "\n release");
    EXPECT_EQ(Owned(), (Places{{1, kClaw}, {2, kHelmet}})) << drop;
    EXPECT_FALSE(Shows("DraggedItem"));
  }

  // The back key closes the page under the finger.
  Play("press Slot1\n move Slot4\n key Escape\n wait 0.2\n release\n tap EquipTab\n wait 0.2\n tap Slot5");
  EXPECT_FALSE(Shows("DraggedItem"));
  // The drag was cut short by the closing page, so the icon must be back at full opacity.
  EXPECT_EQ(Master().GetSlot(1)->Icon->Color.a, 1);

  // A drop on a taken slot swaps the two items.
  Play("drag Slot1 Slot2");
  EXPECT_EQ(Owned(), (Places{{1, kHelmet}, {2, kClaw}}));

  U::MaxClearStage = 60;
  GameHost::onUpdateMaxClearStageMIC().Say();
  // Stage 60 opens slot 103 but not 104, so the second drag leaves the claw in slot 2.
  Play("drag Slot1 Slot103\n drag Slot2 Slot104");
  EXPECT_EQ(Owned(), (Places{{103, kHelmet}, {2, kClaw}}));
}

TEST_F(EquipPage, WearingEndsTheGuideAndFlashesOnlyForARoleThatFights) {
  constexpr int kBeast = 1000010;
  StartAt(2, {kBeast}, Owning({}, {{"Score_AccountLevel", kVeteran}}));
  const int role = static_cast<int>(GameHost::GameDB->BeastDic.At(kBeast).Role);
  const float power = GameHost::GameDB->GetBeastPower(kBeast);
  Play("tap EquipTab\n wait 0.2");
  EXPECT_FALSE(Lobby().EquipGuide->ActiveSelf());

  // The remainder wraps the last role round to the first, so this find surely has another role
  // than the beast. It lands in slot 1 and the fitting one in slot 2.
  Master().LootEquipItem(kClaw + (role + 1) % 4);
  Master().LootEquipItem(kClaw + role);
  Play("frames 2");
  // The guide points at the first find although its role suits no beast in the lanes.
  EXPECT_LT(
      glm::distance(drive::FindObject("Guide/Marker")->Position(), drive::FindObject("Slot1")->Position()),
      0.01f);

  const auto flashes = [](int place) {
    return Master().SetSlotDic.At(place)->ActiveFX->Host()->ActiveSelf();
  };
  // Wearing the item of the wrong role ends the guide, but gives no flash and no power.
  Play("drag Slot1 Slot101");
  EXPECT_FALSE(Lobby().EquipGuide->ActiveSelf());
  EXPECT_FALSE(flashes(101));
  EXPECT_EQ(GameHost::GameDB->GetBeastPower(kBeast), power);

  Play("drag Slot2 Slot102");
  EXPECT_FALSE(flashes(101));
  EXPECT_TRUE(flashes(102));
  EXPECT_TRUE(Lobby().LaneSlots.At(0)->RoleEmphasisFX->Host()->ActiveSelf());
  EXPECT_GT(GameHost::GameDB->GetBeastPower(kBeast), power);
}

TEST_F(EquipPage, SlotsAreSoldInOrderAtExactlyTheirPrice) {
  // One candy short of the price opens no question, and at 300 slot 7 still opens none because
  // slot 6 comes before it.
  Open({"Equip"}, Owning({}, {{"Property_Candy", 299}}));
  Play("tap Slot6/Unlock");
  U::Candy.SetValue(300);
  Play("tap Slot7/Unlock");
  EXPECT_FALSE(Shows("Buttons/Right"));

  Play("tap Slot6/Unlock");
  Answer("Right");
  EXPECT_EQ(U::Candy.Value(), 0);
  EXPECT_EQ(U::EquipUnlockInvenSlotCount, 6);
  EXPECT_FALSE(Master().GetSlot(6)->IsLocked());
  EXPECT_EQ(TextOf("Slot7/Unlock/Number"), "300");
  // The purchase used up the candy, so the next slot shows its price but cannot be pressed.
  EXPECT_FALSE(Master().InvenSlotDic.At(7)->UnlockButton->Interactable);
}

TEST_F(EquipPage, TheBinAsksAgainAfterARestartAndGivesBackWhatIsKept) {
  // The claw was in the bin when the save was made, so loading asks about it again. One open slot
  // means that the claw, once given back, fills the inventory and the boots go on waiting.
  Open({"Equip"},
       Owning({{kClaw, 1, 444}, {kHelmet, 1, 102}, {kBoots, 1, 999}}, {{"Equip_UnlockInventSlotCount", 1}}));
  Answer("Right");
  // Escape counts as keeping: the helmet returns to the worn slot it came from.
  Play("drag Slot102 Corner/Bin\n key Escape\n wait 0.1");
  EXPECT_EQ(Owned(), (Places{{1, kClaw}, {102, kHelmet}, {999, kBoots}}));

  Play("drag Slot1 Corner/Bin");
  Master().LootEquipItem(kFineClaw);
  Answer("Right");
  // The fine claw ends up in the single slot, so the claw given back has to wait, and the boots
  // that waited before are gone.
  EXPECT_EQ(Owned(), (Places{{1, kFineClaw}, {102, kHelmet}, {999, kClaw}}));

  Play("drag Emergency Corner/Bin");
  Answer("Left");
  EXPECT_EQ(Owned(), (Places{{1, kFineClaw}, {102, kHelmet}}));
}

TEST_F(EquipPage, AHoldShowsATooltipThatKeepsToTheScreenAndOutlastsAPause) {
  Open({"Equip"}, Owning({{1950803, 30, 5}, {kClaw, 10, 801}}));
  const auto tip = Lobby().EquipItemInfo;
  Play("press Slot5\n wait 0.35");
  EXPECT_FALSE(tip->IsLive());
  // Once the tooltip is up, moving the finger no longer starts a drag, so the item stays in slot
  // 5.
  Play("wait 0.2\n move Slot2\n release");
  EXPECT_TRUE(Owned().contains(5));
  EXPECT_THAT(tip->ItemName->GetText(), testing::HasSubstr("Mythic Ranged Hammer"));
  EXPECT_GE(tip->InfoRect->WorldBox().min.x, -18);
  EXPECT_EQ(tip->DescriptRect->Size().y, 35);

  // 15 % and a twentieth of that for each level.
  Play("press PlateA\n wait 0.55");
  // Level 10 adds 10 times 0.75 to 15, which is 22.5.
  EXPECT_THAT(tip->ItemDescript->GetText(), testing::HasSubstr("Power</color> <color=#CCCCFFFF>+22.5%"));
  App::Instance()->RequestPauseGame();
  // The five seconds pass during the pause and must not count towards the tooltip's time.
  Play("wait 5");
  App::Instance()->RequestResumeGame();
  Play("wait 2.5");
  EXPECT_TRUE(tip->IsLive());
  // It goes with the finger.
  Play("release");
  EXPECT_FALSE(tip->IsLive());

  // Or, held on, after three and a half seconds.
  Play("press PlateA\n wait 3.7");
  // It appears about half a second into the hold, so it should end near 4.0 s, between this check
  // and the one at 4.1 s.
  EXPECT_TRUE(tip->IsLive());
  Play("wait 0.4");
  EXPECT_FALSE(tip->IsLive());
  Play("release");

  for (const int id : GameHost::GameDB->EquipItemDic.Keys()) {
    // The sum serves only to build both texts; a missing one would throw.
    EXPECT_NO_THROW(UIEquip::GetItemFullNameSet(id, 1) + UIEquipItemInfo::GetItemDescript(id, 1)) << id;
  }
}

class Cooker : public EquipPage {
 protected:
  // Twenty minutes, for an item of level 16.
  static Json Loaded(Json save = Json::object()) {
    return Owning({{kFineClaw, 10, 801}, {kFineClaw, 5, 802}}, std::move(save));
  }

  // The first press opens the question and Right starts the twenty minutes. The candy given is
  // what the test can spend on ending them early.
  void StartCooking(int candy = 0) {
    Open({"Equip"}, Loaded({{"Property_Candy", candy}}));
    Press();
    Answer("Right");
  }

  void Press() { Play("tap Cooker/Cook\n wait 0.1"); }
  // The skip moves the clock in one jump, and the wait gives the page frames in which to notice
  // it. Negative seconds set the clock back.
  void PassSeconds(double seconds) {
    engine::Clock::Skip(TimeSpan::FromSeconds(seconds));
    Play("wait 0.6");
  }

  static UIEquipMicrowaveButton& Machine() { return *UIEquip::MicrowaveButton(); }

  static void ExpectOneDish() {
    // The assertion leaves the function early, so the list is not indexed when it is empty.
    ASSERT_EQ(Owned().size(), 1u);
    EXPECT_EQ(U::EquipList[0]->Place, 800);
    EXPECT_EQ(U::EquipList[0]->Level, 16);
    EXPECT_EQ(U::EquipCookCount, 1u);
    EXPECT_EQ(Machine().CurrentState, State::Finished);
    EXPECT_TRUE(Machine().Button->Interactable);
  }
};

TEST_F(Cooker, CooksBehindAnotherTabAndServesOnceThereIsRoom) {
  Open({"Equip"}, Owning({{kFineClaw, 10, 1}, {kFineClaw, 5, 802}}, {{"Equip_UnlockInventSlotCount", 1}}));
  Press();
  // With one plate empty the machine asks nothing.
  EXPECT_FALSE(Shows("Buttons/Right"));
  Play("drag Slot1 PlateA");
  Press();
  Play("see It takes 20m.");
  Answer("Right");

  Master().LootEquipItem(kBoots);
  // While it cooks, the plates neither give up their items nor take another.
  Play("drag PlateA Slot101\n drag Slot1 PlateB");
  EXPECT_EQ(Owned(), (Places{{1, kBoots}, {801, kFineClaw}, {802, kFineClaw}}));
  PassSeconds(600);
  EXPECT_NEAR(Machine().Process->Value(), 0.5, 0.01);
  // Half of the time is left, so the price is half of the full 200.
  EXPECT_EQ(Machine().Cost->GetText(), "100");

  Play("tap LobbyTab");
  PassSeconds(600);
  EXPECT_EQ(U::EquipCookCount, 1u);
  Play("tap EquipTab\n wait 0.2");
  Press();
  // The boots hold the only slot, so the dish stays in the machine.
  EXPECT_EQ(Machine().CurrentState, State::Finished);

  Play("drag Slot1 Slot101");
  Press();
  EXPECT_EQ(Owned().size(), 2u);
  EXPECT_EQ(UIEquip::GetItemInSlot(1)->Level, 16);
  EXPECT_EQ(Machine().CurrentState, State::Ready);
}

TEST_F(Cooker, AWaitingFindTakesTheSlotThatFreesWhileADishWaits) {
  Open({"Equip"}, Owning({{kClaw, 1, 1},
                          {kClaw, 1, 2},
                          {kClaw, 1, 3},
                          {kClaw, 1, 4},
                          {kHelmet, 1, 5},
                          {kFineClaw, 16, 800}}));
  // The five slots are full and a dish waits as well, so the find and the dish compete for the
  // slot that frees; the find gets it.
  Master().LootEquipItem(kBoots);
  EXPECT_EQ(Owned().at(999), kBoots);

  Play("drag Slot1 Corner/Bin");
  Answer("Left");
  EXPECT_EQ(Owned(),
            (Places{{1, kBoots}, {2, kClaw}, {3, kClaw}, {4, kClaw}, {5, kHelmet}, {800, kFineClaw}}));
  EXPECT_TRUE(Shows("Slot1/New"));
  EXPECT_FALSE(Shows("Emergency"));
  EXPECT_EQ(Machine().CurrentState, State::Finished);

  // The dish comes out into the next slot that frees.
  Play("drag Slot2 Slot101");
  Press();
  EXPECT_EQ(Owned().at(2), kFineClaw);
  EXPECT_EQ(Machine().CurrentState, State::Ready);
}

TEST_F(Cooker, ACookThatEndedWhileTheGameWasClosedIsServedOnLoading) {
  // The test clock stands at 12:00, so this cook ended a minute ago and must be served without a
  // press.
  Open({}, Loaded({{"Equip_IsStartCook", true},
                   {"Time_CoolTimeFinishDic", {{"EquipCook", "2026-01-01 11:59:00"}}}}));
  ExpectOneDish();

  // A clock set back must not cook the empty plates.
  PassSeconds(-600);
  Master().ReloadInfo();
  PassSeconds(3600);
  ExpectOneDish();
}

TEST_F(Cooker, ACookUnderWayGoesOnAfterLoadingAndAFindMayEndIt) {
  Open({}, Loaded({{"Equip_IsStartCook", true},
                   {"Equip_LastCookTotalTime", 1200},
                   {"Time_CoolTimeFinishDic", {{"EquipCook", "2026-01-01 12:05:00"}}}}));
  // Five of the twenty minutes are left, so 900 of 1200 seconds are done.
  EXPECT_NEAR(Machine().Process->Value(), 0.75, 0.01);
  engine::Clock::Skip(TimeSpan::FromMinutes(5));
  // The reload meets the end before the machine has run a frame, and the dish must still be made
  // just once.
  Master().ReloadInfo();
  Play("wait 1");
  ExpectOneDish();
}

TEST_F(Cooker, CandyFinishesItAtOnce) {
  StartCooking(200);
  Press();
  // Stopping is told apart from waiting on.
  Play("see Stop\n see Keep cooking");
  Answer("Right");
  ExpectOneDish();
  EXPECT_EQ(U::Candy.Value(), 0);
}

TEST_F(Cooker, WithoutCandyItCanBeStoppedOrFinishedInItsLastSeconds) {
  StartCooking();
  PassSeconds(600);
  Press();
  // Without candy the payment is refused and the cook goes on.
  Answer("Right");
  EXPECT_EQ(Machine().CurrentState, State::Cooking);
  Press();
  // The first Left chooses to stop and the second confirms it.
  Answer("Left");
  Answer("Left");
  PassSeconds(3600);
  // An hour later nothing was cooked, so stopping also dropped the finish time.
  EXPECT_EQ(Owned(), (Places{{801, kFineClaw}, {802, kFineClaw}}));

  Press();
  Answer("Right");
  EXPECT_EQ(Machine().QuickCost, 200);
  // Fewer than 25 seconds are left, and ending it then costs nothing, as the player has no candy.
  PassSeconds(1175);
  Press();
  Answer("Right");
  ExpectOneDish();
}

TEST_F(Cooker, AnAnswerThatComesAfterTheEndCostsNothing) {
  StartCooking(200);
  Press();
  // No frame runs after the skip, so the question is still open when the cook is already over.
  engine::Clock::Skip(TimeSpan::FromMinutes(20));
  Answer("Right");
  Play("wait 1");
  ExpectOneDish();
  EXPECT_EQ(U::Candy.Value(), 200);
}

}  // namespace
