// The main menu, its locks, and the windows that hand out rewards.
#include <map>

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/support/UISupportFires.h"
#include "content/kit/Kit.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/UIService.h"
#include "core/ui/UISlideButton.h"
#include "core/ui/UISplash.h"
#include "core/ui/UITabMenu.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "lobby/UIBeastTrash.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UIMutantMachine.h"
#include "lobby/lanes/UINewBeastWindow.h"
#include "lobby/upgrades/UILevelAccountWindow.h"
#include "meta/shop/UIShopPart.h"
#include "support/LobbyTest.h"

namespace {

using MenuTest = LobbyTest;

TEST_F(MenuTest, APageKeepsTheFingerOffThePenAndTheBackKeyLeavesIt) {
  Start();
  const auto beast = Put(kFirst, {0, 24});
  Play("tap BeastTab\n press " + At(beast));
  EXPECT_FALSE(Ruler().IsOnClickBeast);

  // The same point is pressed again with the page gone. That the beast is taken now shows that the
  // page alone kept the finger off it.
  Play("release\n key Escape\n press " + At(beast));
  EXPECT_TRUE(Lobby().MainMenu->IsSelectedTabIndex(0));
  EXPECT_TRUE(Ruler().IsOnClickBeast);
}

TEST_F(MenuTest, ABeastThatArrivesBehindAWindowIsOutOfReachUntilItCloses) {
  Start();
  Lobby().LaneSlots.At(0)->EntryBeast(Put(kFirst, {0, 24}));
  // Must be read before the second beast enters, because the slot then holds that one. The first
  // is pushed out and starts its way home.
  const auto returning = Lobby().LaneSlots.At(0)->AssignedSpirit;
  Lobby().LaneSlots.At(0)->EntryBeast(Put(kSecond, {0, 24}));

  // Five seconds cover the return of about four, so the beast arrives while the window is open.
  Play("tap Option\n wait 5");
  const auto summoned = Put(kThird, {-12, 10});
  ASSERT_TRUE(returning->Host()->ActiveSelf());
  // Both ways into the pen are covered, coming back from a lane and being placed there. Either
  // beast would arrive with a collider that takes the finger if the window were not considered.
  for (const auto& beast : {returning, summoned}) EXPECT_FALSE(beast->Coll2D()->Enabled());
  Play("key Escape");
  for (const auto& beast : {returning, summoned}) EXPECT_TRUE(beast->Coll2D()->Enabled());
}

TEST_F(MenuTest, ABeastBackFromALaneComesInThroughTheFenceNotOverTheTips) {
  Start();
  Lobby().LaneSlots.At(0)->EntryBeast(Put(kFirst, {0, 24}));
  const auto returning = Lobby().LaneSlots.At(0)->AssignedSpirit;
  Lobby().LaneSlots.At(0)->EntryBeast(Put(kSecond, {0, 24}));
  const auto tips = drive::FindObject("LobbyView/Tips")->Get<engine::RectTransform>()->WorldBox();
  float highest = -1e9f;
  for (int frame = 0; frame < 300; ++frame) {
    Play("frames 1");
    // The height counts only while the beast can be seen, because its position before it reappears
    // says nothing about the way it takes.
    if (returning->Host()->ActiveInHierarchy()) highest = std::max(highest, returning->Position().y);
  }
  // A beast that never showed would leave the starting value, which would pass the check below.
  ASSERT_GT(highest, -1e9f);
  EXPECT_LT(highest, tips.min.y);
}

TEST_F(MenuTest, ThreeLevelsAtOnceShowInOrderPayOnceAndOpenTheirTabs) {
  Start();
  const auto& levels = GameHost::GameDB->AccountDic;
  // The tab is locked at the first level, which makes the check that it is open at the end
  // meaningful.
  EXPECT_FALSE(drive::IsReady("UpgradeTab"));
  while (UserProperty::AccountLevel < 4) GameHost::AddExp(1);

  for (const int level : {2, 3, 4}) {
    // Read before the window comes up, because the reward is paid during the wait. The difference
    // must be exactly one level's reward, so a level paid twice or not at all fails.
    const int64_t candy = UserProperty::Candy.Value(), meat = UserProperty::Meat.Value();
    EXPECT_EQ(UserProperty::AccountLevelUpQueue.front(), level) << "an unpaid level must stay in the save";
    Play("wait 1.5");
    EXPECT_EQ(Lobby().AccountLevelUp->Level->GetText(), std::to_string(level));
    EXPECT_EQ(Shows("New: Shop"), level == 3);
    EXPECT_EQ(UserProperty::Candy.Value() - candy, levels.At(level).CandyReward);
    EXPECT_EQ(UserProperty::Meat.Value() - meat, levels.At(level).MeatReward);
    // The middle window is closed with the back key and the others with the button, as both must
    // lead on to the next level.
    Play(level == 3 ? "key Escape" : "tap LevelUp/Sheet/Okay");
  }

  EXPECT_FALSE(Lobby().AccountLevelUp->IsWindowOpen);
  EXPECT_EQ(App::Instance()->BackKeyExecute.Count(), 0);
  EXPECT_TRUE(drive::IsReady("UpgradeTab"));
  // Level 4 opens the upgrade page but not yet the equipment page.
  EXPECT_FALSE(drive::IsReady("EquipTab"));
  Play("tap ShopTab\n frames 2");
  EXPECT_TRUE(drive::IsReady("MarketTab"));
  EXPECT_FALSE(drive::IsReady("PacksTab")) << "this channel sells nothing for money";
}

TEST_F(MenuTest, EveryLevelsWindowHasItsTextsAndItsBonus) {
  Start();
  // Set by hand to a level above the first, so that the check after the loop shows that no level's
  // bonus resets what the player already had.
  UserProperty::BattleFuncLevel.At(eBattleItem::GoldSupportPowerB) = 7;
  for (int level = 2; level <= GameData::BeastDeleteUnlockLevel; ++level) {
    // Checked before each level is given, so the trash must stay hidden up to the last one and
    // appear only with that.
    EXPECT_FALSE(Lobby().BeastTrash->Host()->ActiveSelf());
    Ruler().EnqueueAccountLevelUp(UserProperty::AccountLevel = level);
    // The queue empties when the reward is paid. Okay is raised only then, and directly, without a
    // tap that would have to wait for the card.
    Until("the reward", [] { return UserProperty::AccountLevelUpQueue.empty(); });
    Lobby().AccountLevelUp->Okay->OnClick.Raise();
    // The comparison reads false as 0 and true as 1, so the item must be at 0 up to level 5 and at
    // exactly 1 from level 6 on.
    EXPECT_EQ(UserProperty::BattleFuncLevel.At(eBattleItem::GoldSupportPowerA), level >= 6);
  }
  EXPECT_TRUE(Lobby().BeastTrash->Host()->ActiveSelf());
  EXPECT_EQ(UserProperty::BattleFuncLevel.At(eBattleItem::GoldSupportPowerB), 7);
  // The upgrade page sold B's first levels while its card waited for the finger: its button opens too.
  for (const auto [item, button] : UISupportFires::kUpgrades) {
    EXPECT_TRUE(GameHost::Bind->Battle->UISupportFires->IsButtonShown(button)) << engine::EnumName(item);
  }
}

TEST_F(MenuTest, DiscoveriesWaitTheirTurnAndAnEarlyBackKeyLosesNothing) {
  constexpr int kFlyer = 1000060, kTank = 1000070;
  Start();
  const auto& beasts = GameHost::GameDB->BeastDic;
  // Collects the emphasis of all rows in their order, so one comparison catches a row that is lit
  // by mistake as well as one that stays dark.
  const auto emphasis = [] {
    std::vector<bool> rows;
    for (const auto& row : Lobby().NewBeast->UIStat) rows.push_back(row.Emphasis->ActiveSelf());
    return rows;
  };
  const auto beast = Put(kFirst, {-12, 10});
  const int64_t candy = UserProperty::Candy.Value();
  Ruler().RequestAnnounceNewBeast(kFlyer);
  Ruler().RequestAnnounceNewBeast(kTank);
  // The flyer is announced a second time while its first news is still waiting. It must add
  // neither a third window nor a second reward, which the sum at the end shows.
  Ruler().RequestAnnounceNewBeast(kFlyer);

  // The back key comes before the first window is up. It must not swallow the news, and the beasts
  // must already be out of reach.
  Play("key Escape\n press " + At(beast));
  EXPECT_FALSE(Ruler().IsOnClickBeast);
  Play("release\n wait 2");
  // Neither a popup that closes nor a beast that arrives meanwhile lets the finger through the window.
  Ruler().RequestBeastTouchEnable();
  for (const auto& covered : {beast, Put(kFirst, {12, 10})}) EXPECT_FALSE(covered->Coll2D()->Enabled());
  EXPECT_TRUE(Shows("Zipwing"));
  // The marked rows belong to the beast on show: the third and fourth for the flyer, the second
  // alone for the tank. Marks left from the window before would show up here.
  EXPECT_EQ(emphasis(), (std::vector{false, false, true, true}));

  Play("key Escape\n wait 2");
  EXPECT_TRUE(Shows("Boomtoad"));
  EXPECT_EQ(emphasis(), (std::vector{false, true, false, false}));

  Play("tap NewBeast/Sheet/Okay\n wait 2");
  EXPECT_FALSE(Lobby().NewBeast->IsWindowOpen);
  EXPECT_EQ(UserProperty::Candy.Value() - candy,
            beasts.At(kFlyer).FirstUnionReward + beasts.At(kTank).FirstUnionReward);
}

TEST_F(MenuTest, AWindowThatOpensByItselfWaitsUntilNoFingerIsDownAndKeepsItsOrder) {
  constexpr int kFlyer = 1000060;
  Start();
  const auto beast = Put(kFirst, {-12, 10});
  const auto opened = [] { return Lobby().NewBeast->IsWindowOpen || Lobby().AccountLevelUp->IsWindowOpen; };

  // A finger on a beast: the beast stays in hand, and the windows wait.
  Play("press " + At(beast));
  Ruler().RequestAnnounceNewBeast(kFlyer);
  // Both windows are asked for while the finger is down, the new beast first and then the level.
  Ruler().EnqueueAccountLevelUp(UserProperty::AccountLevel + 1);
  Play("wait 2");
  EXPECT_FALSE(opened());
  EXPECT_TRUE(Ruler().IsOnClickBeast);
  // A run of quick taps is one press.
  Play("release\n wait 0.1\n tap " + At(Vec2(12, 10)) + "\n wait 0.1");
  EXPECT_FALSE(opened());
  // Quiet is counted from the last release. The 0.1 seconds after each tap were too short, and
  // this further half second is enough for both windows.
  Play("wait 0.5");
  EXPECT_TRUE(Lobby().NewBeast->IsWindowOpen);
  EXPECT_TRUE(Lobby().AccountLevelUp->IsWindowOpen);
  EXPECT_TRUE(Shows("Level up"));

  // A press already on its way, not yet taken, counts as a finger down.
  Play("wait 1.3\n tap NewBeast/Sheet/Okay\n wait 0.5\n tap LevelUp/Sheet/Okay\n wait 1");
  ASSERT_FALSE(opened());
  // Feeds the press without running a frame, so the news comes before the game has taken the
  // press.
  engine::Input::Feed::Press(drive::Locate(At(beast)));
  Ruler().RequestAnnounceNewBeast(1000070);
  Play("frames 1");
  EXPECT_FALSE(opened());
  Play("release\n wait 1");
  EXPECT_TRUE(Lobby().NewBeast->IsWindowOpen);
}

// Counts the times that a sound begins, frame by frame.
struct Ear {
  std::string clip;
  // What each source was doing at the last call, by its address. A source seen for the first time
  // counts as silent.
  std::map<const engine::AudioSource*, bool> playing;
  int begun = 0;

  // Must be called once after every frame. A sound that begins and ends between two calls is not
  // noticed, nor is one that starts over on the same source without a silent frame between.
  void Listen() {
    for (const auto& source : App::Instance()->Sound->Host()->GetAllInChildren<engine::AudioSource>()) {
      const bool now = source->IsPlaying() && source->Clip && source->Clip->Name == clip;
      // The exchange stores the new state and returns the old one, so only the step from silent to
      // playing counts: silent, playing, playing, silent, playing makes two. When nothing plays
      // the exchange is skipped, and the line below records the silence.
      if (now && !std::exchange(playing[&*source], now)) ++begun;
      playing[&*source] = now;
    }
  }
};

// Whatever frame of a card's fade a press comes down in, the press is not lost: either the card gives way to
// it and it goes to what lies under the card, or the card was whole before it and the press is the card's.
TEST_F(MenuTest, APressInAnyFrameOfACardsFadeIsNotLost) {
  constexpr int kFramesOfTheFade = 36;
  Start();
  const auto card = Lobby().AccountLevelUp;
  // Located once, while no card covers the tab. The press is later fed at this point directly,
  // whatever lies on top of it.
  const Vec2 tab = drive::Locate("BeastTab");
  for (int frames = 0; frames <= kFramesOfTheFade; ++frames) {
    SCOPED_TRACE(frames);
    // A round in which the card gave way has left the beast page open, so each round goes back to
    // the lobby first. Otherwise the tab would already be selected and prove nothing.
    Play("tap LobbyTab\n wait 1");
    ASSERT_FALSE(card->IsWindowOpen);
    Ruler().EnqueueAccountLevelUp(UserProperty::AccountLevel + 1);
    while (!card->Host()->ActiveSelf()) Game().Frames(1);
    Game().Frames(frames);
    // Read before the press, because the press itself can close the card and change the answer.
    const bool wasWhole = card->Okay->Interactable;
    engine::Input::Feed::Press(tab);
    Game().Frames(2);
    engine::Input::Feed::Release();
    Game().Frames(2);
    const bool gaveWay = Lobby().MainMenu->IsSelectedTabIndex(2), closed = !card->IsWindowOpen;
    // A whole card must close and keep the press from the tab. A card still fading must let the
    // tab be selected. A press that does neither is lost.
    EXPECT_TRUE(wasWhole ? closed && !gaveWay : gaveWay)
        << "whole " << wasWhole << ", gave way " << gaveWay << ", closed " << closed;
    // A card that gave way comes back, as its level still waits in the queue. It is closed here so
    // that the next round starts without one.
    if (card->IsWindowOpen || !UserProperty::AccountLevelUpQueue.empty())
      Play("until LevelUp/Sheet/Okay 3\n tap LevelUp/Sheet/Okay");
  }
}

// A finger that comes down on a beast as a card fades in takes hold of the beast, as one on a button does.
TEST_F(MenuTest, ACardGivesWayToAFingerOnABeast) {
  Start();
  const auto beast = Put(kFirst, {-12, 10});
  Play("wait 1");
  Ruler().EnqueueAccountLevelUp(UserProperty::AccountLevel + 1);
  while (!Lobby().AccountLevelUp->Host()->ActiveSelf()) Game().Frames(1);
  Play("frames 3\n press " + At(beast) + "\n frames 3");
  // Three frames after the press the card is hidden and the beast is in hand. The news is only put
  // off, so the card is awaited and confirmed after the release.
  EXPECT_FALSE(Lobby().AccountLevelUp->Host()->ActiveSelf());
  EXPECT_TRUE(Ruler().IsOnClickBeast);
  Play("release\n until LevelUp/Sheet/Okay 3\n tap LevelUp/Sheet/Okay\n wait 1");

  // The new beast's card shuts the beasts out as soon as its news comes, and lets them be taken again when it
  // gives way to the finger.
  Ruler().RequestAnnounceNewBeast(1000060);
  while (!Lobby().NewBeast->IsWindowOpen) Game().Frames(1);
  Play("press " + At(beast) + "\n wait 1");
  EXPECT_FALSE(Lobby().NewBeast->IsWindowOpen);
  EXPECT_TRUE(Ruler().IsOnClickBeast);
  Play("release");
}

// The card tells of one level once, however often it gives way to a finger before it is whole.
TEST_F(MenuTest, ACardThatGivesWayIsHeardOnceForItsNews) {
  Start();
  Ear levelUp{"Lobby_AccountLevelUp"}, newBeast{"Lobby_NewBeast"};
  // Listens after every single frame. Frames that run through Play are not heard, so the stretches
  // in which a sound could begin go through this.
  const auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      Game().Frames(1);
      levelUp.Listen();
      newBeast.Listen();
    }
  };
  // A place in the pen without a beast, so the finger makes the card give way without taking hold
  // of anything.
  const Vec2 empty = drive::Locate(At(Vec2(12, 10)));

  Ruler().EnqueueAccountLevelUp(UserProperty::AccountLevel + 1);
  while (!Lobby().AccountLevelUp->Host()->ActiveSelf()) frames(1);
  // The card comes up three times in all, twice to give way and once to stay, and its sound must
  // still have begun only once.
  for (int giveWay = 0; giveWay < 2; ++giveWay) {
    engine::Input::Feed::Press(empty);
    frames(3);
    ASSERT_FALSE(Lobby().AccountLevelUp->Host()->ActiveSelf());
    engine::Input::Feed::Release();
    while (!Lobby().AccountLevelUp->Host()->ActiveSelf()) frames(1);
  }
  frames(60);
  EXPECT_EQ(levelUp.begun, 1);
  Play("tap LevelUp/Sheet/Okay");

  // A new beast's card waits a moment after its sound before it comes, and a finger may come down meanwhile.
  Ruler().RequestAnnounceNewBeast(1000060);
  while (newBeast.begun == 0) frames(1);
  engine::Input::Feed::Press(empty);
  // The finger stays down for these frames, well past the moment at which the card would have
  // come, and the card must hold back all the while.
  frames(60);
  ASSERT_FALSE(Lobby().NewBeast->Host()->ActiveSelf());
  engine::Input::Feed::Release();
  frames(120);
  EXPECT_TRUE(Lobby().NewBeast->Host()->ActiveSelf());
  EXPECT_EQ(newBeast.begun, 1);
}

// The texts of toasts that overlap a text of the window, one line for each.
std::vector<std::string> ToastsOver(std::string_view window) {
  std::vector<drive::Sighting> toasts, covered;
  for (auto& seen : drive::VisibleTexts()) {
    const std::string path = drive::PathOf(*seen.object);
    if (path.find("ToastCanvas") != std::string::npos) toasts.push_back(seen);
    // The name may match anywhere in the path, so a trailing slash limits it to what lies inside
    // the window.
    if (path.find(window) != std::string::npos) covered.push_back(seen);
  }
  std::vector<std::string> faults;
  for (const auto& toast : toasts) {
    for (const auto& text : covered) {
      if (toast.box.Overlaps(text.box)) faults.push_back(toast.text + " over " + text.text);
    }
  }
  // The list is also empty when no toast or no text of the window is visible, so a caller should
  // make sure that they show before it trusts an empty result.
  return faults;
}

TEST_F(MenuTest, ToastsStandClearOfTheWindowOnTopAndDoNotPileUp) {
  constexpr int kFlyer = 1000060, kGradeSkipped = 1000002, kBagIsFull = 1901910;
  Start();
  const auto ui = App::Instance()->UI;
  Ruler().RequestAnnounceNewBeast(kFlyer);
  Play("wait 0.5");
  ui->ShowSplash(Localize::Word(kGradeSkipped));
  Ruler().ShowMutantAlarm(MutantOf(kFlyer));
  Play("wait 0.6");
  ASSERT_TRUE(Shows("Zipwing"));
  ASSERT_TRUE(Shows("Lucky merge"));
  EXPECT_THAT(ToastsOver("NewBeast/"), testing::IsEmpty());

  Play("wait 1\n key Escape\n wait 2");
  ASSERT_FALSE(Lobby().NewBeast->IsWindowOpen);
  UIShopPart::ShowGamePartSuccess();
  // The three calls come 0.3 seconds apart with the same text. They must leave one toast, not a
  // pile of three.
  for (int i = 0; i < 3; ++i) {
    ui->ShowSplash(Localize::Word(kBagIsFull));
    Play("wait 0.3");
  }
  EXPECT_THAT(ToastsOver("PopupCanvas/"), testing::IsEmpty());
  const auto shown = ui->Splash->Host()->GetAllInChildren<UISplashElement>();
  EXPECT_EQ(shown.size(), 1u) << "the same message again while it shows";

  // Without a window they come back to their own place.
  const float lifted = shown.front()->Host()->Position().y;
  Play("tap Buttons/Right\n frames 2");
  EXPECT_LT(shown.front()->Host()->Position().y, lifted);
}

TEST_F(MenuTest, ToastsOfTheCreatorLeaveThePensCounterAndTheTipsToBeRead) {
  Start();
  // Fills the pen until the game reports no more room, each beast 4 further to the right, so the
  // creator has to refuse and explain itself with a toast.
  for (float x = -12; GameHost::GameDB->HasEmptyRoomLobby(); x += 4) Put(kFirst, {x, 24});
  Play("tap CreatorPad/Creator\n wait 0.5");
  ASSERT_TRUE(Shows("The lobby is full"));
  EXPECT_THAT(ToastsOver("LobbyView/BeastCount"), testing::IsEmpty());
  EXPECT_THAT(ToastsOver("LobbyView/Tips"), testing::IsEmpty());
  EXPECT_THAT(ToastsOver("CreatorPad/"), testing::IsEmpty());
}

TEST_F(MenuTest, OverAPageToastsLeaveItsTabsAndHeadersAndTheBandToBeReadAndWaitTheirTurn) {
  // Positions of the pages in the main menu, as RequestActiveTab takes them.
  constexpr int kEquip = 1, kUpgrade = 3, kRewards = 4, kShop = 5;
  constexpr int kBagIsFull = 1901910, kGradeSkipped = 1000002;
  Start();
  const auto ui = App::Instance()->UI;
  const auto toastsShown = [] {
    // Counts visible texts under the toast canvas, so a toast that waits its turn does not count.
    return std::ranges::count_if(drive::VisibleTexts(), [](const drive::Sighting& seen) {
      return drive::PathOf(*seen.object).find("ToastCanvas") != std::string::npos;
    });
  };
  for (const int tab : {kShop, kEquip, kUpgrade, kRewards}) {
    SCOPED_TRACE(tab);
    Lobby().MainMenu->RequestActiveTab(tab);
    Play("wait 0.3");
    ui->ShowSplash(Localize::Word(kBagIsFull));
    ui->ShowSplash(Localize::Word(kGradeSkipped));
    // The third message carries the number of the tab, so each round waits for a text of its own.
    ui->ShowSplash("Third " + std::to_string(tab));
    Play("wait 0.6");
    EXPECT_EQ(toastsShown(), 2) << "two stand over the lanes, the third waits";
    EXPECT_THAT(ToastsOver("Screens/"), testing::IsEmpty());
    EXPECT_THAT(ToastsOver("BattleArea/"), testing::IsEmpty());
    ASSERT_FALSE(Shows("Third")) << "no third piles up";
    Play("until-text \"Third\" 10");
    EXPECT_THAT(ToastsOver("Screens/"), testing::IsEmpty());
    // Lets the toasts of this page run out, since any left over would add to the count on the next
    // one.
    Play("wait 8");
  }
}

TEST_F(MenuTest, AWindowOpenedOverAnotherIsTheOnlyOneThatShowsUntilItCloses) {
  Start();
  const auto levelUp = [] {
    // Gives experience one point at a time and stops as soon as the level differs from the one at
    // the start.
    for (const int level = UserProperty::AccountLevel; UserProperty::AccountLevel == level;)
      GameHost::AddExp(1);
  };
  levelUp();
  ASSERT_TRUE(Lobby().AccountLevelUp->IsWindowOpen);
  Play("wait 0.2");
  UIShopPart::ShowGamePartSuccess();
  Play("wait 1.5");
  EXPECT_TRUE(Shows("Thank you!"));
  EXPECT_FALSE(Shows("Level up!"));
  // The card below must be out of reach as well as out of sight, or a tap could confirm it through
  // the popup.
  EXPECT_FALSE(drive::IsReady("LevelUp/Sheet/Okay"));

  Play("tap Buttons/Right\n wait 0.5");
  EXPECT_TRUE(Shows("Level up!"));
  EXPECT_TRUE(drive::IsReady("LevelUp/Dimmer"));
  Play("key Escape\n wait 0.5");
  EXPECT_FALSE(Lobby().AccountLevelUp->IsWindowOpen);

  // One that would open while a popup is up waits for it.
  UIShopPart::ShowGamePartSuccess();
  // The reverse order: the popup is already up when the level comes. The card must stay closed for
  // as long as the popup shows and open by itself afterwards.
  levelUp();
  Play("wait 1.5");
  EXPECT_FALSE(Lobby().AccountLevelUp->IsWindowOpen);
  Play("tap Buttons/Right\n wait 1.5");
  EXPECT_TRUE(Shows("Level up!"));
  EXPECT_TRUE(drive::IsReady("LevelUp/Sheet/Okay"));
}

TEST_F(MenuTest, TwoMutantsFoundAtOnceStillBringOutTheMachine) {
  Start();
  const auto machine = Lobby().MutantMachine;
  ASSERT_FALSE(machine->IsUsable()) << "the save knew no mutant when the lobby was built";
  // Both mutants are announced before either window has closed, so the machine must come out
  // although more news is waiting behind the first.
  Ruler().RequestAnnounceNewBeast(1000041);
  Ruler().RequestAnnounceNewBeast(1000051);

  Play("wait 2\n tap NewBeast/Sheet/Okay\n wait 0.2");
  EXPECT_TRUE(machine->IsUsable());
  Play("wait 2\n tap NewBeast/Sheet/Okay\n wait 0.2");
  EXPECT_TRUE(machine->IsUsable());
  EXPECT_FALSE(Lobby().NewBeast->IsWindowOpen);
}

// A supply box on offer holds the game almost still, and the window must not be held with it.
TEST_F(MenuTest, TheLevelsWindowCelebratesInRealTimeAndTheNewLevelPops) {
  Start();
  const auto level = Lobby().Level->Host()->Get<engine::Animator>();
  const auto state = [&] { return level->CurrentState().name; };
  Play("wait 1");
  ASSERT_EQ(state(), "Still");

  engine::Clock::TimeScale = 0.01f;
  // Taken before the level is gained, so the card's animation can be measured against the real
  // time that has passed since.
  const double opened = engine::Clock::RealTime();
  while (UserProperty::AccountLevel < 2) GameHost::AddExp(1);
  const auto window = Lobby().AccountLevelUp;
  const auto rays = [&] { return window->Host()->Get<engine::Animator>()->StateTime(1); };
  Until("the paid level to pop", [&] { return state() == "Pop"; }, 1);
  EXPECT_EQ(Lobby().Level->GetText(), "2");
  // The pop must be over after 0.4 real seconds. At this time scale only 0.004 seconds of game
  // time pass, so an animation on game time would hardly have moved.
  Play("wait 0.4");
  EXPECT_EQ(state(), "Still");
  EXPECT_TRUE(window->UIFX->IsAlive());
  EXPECT_NEAR(rays(), engine::Clock::RealTime() - opened, 0.1);

  // Writing the text that already stands there must not start the pop again, as only a new level
  // does that.
  Lobby().Level->SetText("2");
  Play("frames 3");
  EXPECT_EQ(state(), "Still") << "the same level again";
  Play("wait 2");
  EXPECT_NEAR(rays(), engine::Clock::RealTime() - opened, 0.1);
  EXPECT_FALSE(window->UIFX->IsAlive()) << "the confetti has landed";
}

// The pixels of each text of the level-up card that are drawn otherwise than once the confetti has landed.
TEST_F(MenuTest, TheLevelsConfettiFliesClearOfTheCardsTexts) {
  Start();
  while (UserProperty::AccountLevel < 2) GameHost::AddExp(1);
  const auto window = Lobby().AccountLevelUp;
  // Waits until the card is whole, so that its own fade is not taken for confetti in the
  // comparison.
  Until("the card to open", [&] { return window->Okay->Interactable; }, 3);
  std::vector<drive::Sighting> texts;
  for (auto& seen : drive::VisibleTexts()) {
    const std::string path = drive::PathOf(*seen.object);
    // The level bobs on its badge.
    if (path.find("LevelUp/") != std::string::npos && seen.object->Name != "Level") texts.push_back(seen);
  }
  ASSERT_GE(texts.size(), 3u);
  std::vector<engine::Picture> inFlight;
  // Takes a picture about every 0.1 seconds for as long as the confetti lives. The picture taken
  // after the loop has none and serves as the reference.
  while (window->UIFX->IsAlive()) {
    inFlight.push_back(engine::Screen::Capture());
    Play("wait 0.1");
  }
  ASSERT_GE(inFlight.size(), 4u);
  const engine::Picture landed = engine::Screen::Capture();
  // The screen's y runs up, the picture's down.
  const Vec2 screen = App::Instance()->LobbyCamera->ScreenBox().Size();
  // Pixels of the picture for one unit of the screen: a picture 540 wide of a screen 1080 wide
  // gives 0.5.
  const float scale = float(landed.Width) / screen.x;
  for (const auto& text : texts) {
    int covered = 0;
    for (const auto& shot : inFlight) {
      // Turns the box upside down for the picture: on a screen 100 high at scale 1, a text from y
      // 20 to 30 lies in rows 70 to 79.
      for (int y = int((screen.y - text.box.max.y) * scale); y < int((screen.y - text.box.min.y) * scale);
           ++y) {
        for (int x = int(text.box.min.x * scale); x < int(text.box.max.x * scale); ++x) {
          const Color a = shot.At(x, y), b = landed.At(x, y);
          // The differences of the three channels are added up, so slight shifts in shade are let
          // through and only a clear change counts.
          if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f) ++covered;
        }
      }
    }
    // The count runs over all pictures together, so a pixel covered in three of them counts three
    // times toward the 20.
    EXPECT_LT(covered, 20) << text.text;
  }
}

TEST_F(MenuTest, ASlidingRowTurnsBackFromWhereItIs) {
  Start();
  auto button = kit::Button(Lobby().Canvas, "More", {.text = "More"});
  auto row = kit::Group(button, "Row", {.size = {50, 20}});
  auto slide = button->Host()->Add<UISlideButton>();
  slide->ButtonParent = row;
  slide->ButtonRect = kit::RectOf(row);
  // Where the row stands when it is out. It goes back to 0 when put away, and is then switched
  // off.
  slide->ShowPos = -100;

  Play("frames 2\n tap More\n wait 1");
  EXPECT_NEAR(slide->ButtonRect->AnchoredPosition().x, -100, 0.1f);
  // From the open row, three quick taps mean away, out and away again, so it must end at 0. A tap
  // ignored during a slide would leave it on the wrong side.
  Play("tap More\n tap More\n tap More\n wait 1");
  EXPECT_NEAR(slide->ButtonRect->AnchoredPosition().x, 0, 0.1f);
  EXPECT_FALSE(row->ActiveSelf());
}

}  // namespace
