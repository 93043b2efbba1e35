// The start-up, the pages, and what the application does about the back key, pauses and time away.
#include "core/App.h"

#include <fstream>

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/GameScreen.h"
#include "core/LoadingCurtain.h"
#include "core/LoginDays.h"
#include "core/ui/UIService.h"
#include "core/ui/UITabMenu.h"
#include "core/ui/UIWindowElement.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/ParseInfo.h"
#include "data/UserProperty.h"
#include "engine/Application.h"
#include "engine/package/Package.h"
#include "engine/ui/Ui.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "support/PlayTest.h"

using namespace engine;

namespace {

class AppTest : public PlayTest {
 protected:
  // The activity is read through the whole hierarchy, so a popup under a switched-off parent
  // counts as closed too.
  static bool PopupIsUp() { return App::Instance()->UI->PopupWindow->Host()->ActiveInHierarchy(); }

  // The tutorial value is changed while the title waits for its button, so the world is entered
  // with it in place. Tests of the popup, the wallet or time away start here, because a world
  // entered with the tutorial unfinished neither saves nor pays.
  void EnterWorldAfterTutorial() {
    Play("until StartButton");
    UserProperty::Tutorial = 2000;
    Play("world");
  }
};

TEST_F(AppTest, TheCurtainCountsUpToAWorldWhoseBattleBandStandsOnTheLobby) {
  Play("until StartButton\n tap StartButton\n tap StartButton");
  const auto app = App::Instance();
  std::vector<int> percents;
  // The condition doubles as the sampler: whenever it is checked it notes the figure on the
  // curtain, and only while the indicator shows. std::stoi stops at the first character that is
  // not a digit, so a sign after the number does no harm.
  Game().WaitUntil(
      [&] {
        if (app->LoadingCurtain->Indicator->ActiveInHierarchy()) {
          percents.push_back(std::stoi(app->LoadingCurtain->Percent->GetText()));
        }
        return app->CurrentScene == eScene::World;
      },
      10, "the world");

  // Sorted still allows repeats, as one figure may stand for several frames; what it forbids is a
  // step back. The superset asks for each listed step to be seen and leaves room for others
  // between them.
  EXPECT_TRUE(std::ranges::is_sorted(percents));
  EXPECT_THAT(percents, testing::IsSupersetOf({5, 10, 13, 15, 28, 54, 68, 72, 73, 82, 93, 100}));
  EXPECT_FALSE(Object::FindGlobal("Scene_Title"));
  EXPECT_EQ(Play("stats")["scene"], "Scene_World");

  const GameScreen& screen = *GameHost::GameScreen;
  EXPECT_NEAR(screen.LobbyWorldWidth, 36, 1e-3);
  // The two figures belong together: a world 36 wide at 9:16 is 64 high, and 0.675 of 64 is 43.2,
  // the height at which the battle's band begins.
  EXPECT_NEAR(app->BattleCamera->Viewport.min.y, 0.675, 1e-5);
  EXPECT_NEAR(app->BattleCamera->WorldBox().min.y, 43.2, 1e-3);
  EXPECT_NEAR(screen.GetBattleViewOffsetLeft(), app->BattleCamera->WorldBox().min.x, 1e-3);
  EXPECT_NEAR(screen.GetBattleViewOffsetRight(), app->BattleCamera->WorldBox().max.x, 1e-3);
}

// The window runs an unseen frame at once and does not draw it: what the player waits for at the start is
// the frames that are seen, and every other one is hidden by the black screen.
TEST_F(AppTest, TheStartUpsStepsBehindTheBlackScreenAreNotWaitedFor) {
  Game();
  const auto app = App::Instance();
  int seen = 0, unseen = 0;
  // The limit of 200 frames keeps a start-up that never reaches the title from hanging the test;
  // the assertion after the loop then reports it before the counts are compared.
  for (int frame = 0; frame < 200 && app->CurrentScene != eScene::Title; ++frame) {
    Game().Frames(1);
    if (!IsFrameUnseen()) {
      ++seen;
      continue;
    }
    ++unseen;
    EXPECT_TRUE(app->UI->ScreenMask->ActiveInHierarchy()) << "frame " << Clock::Frame();
  }
  ASSERT_EQ(app->CurrentScene, eScene::Title);
  EXPECT_EQ(unseen, 10);
  // Those of the two waits of a tenth of a second, the first, and the title's first.
  EXPECT_EQ(seen, 15);
}

TEST_F(AppTest, DamagedTablesOfferARetryUntilTheyAreWhole) {
  const TemporaryFolder overlay;
  const auto damaged = overlay.Path() / ParseInfo::PathOf("Beast");
  std::filesystem::create_directories(damaged.parent_path());
  // The Beast table is given the text of the Wreck table: a file that exists and can be read, but
  // whose content belongs elsewhere. This tests the check of the data rather than a missing file.
  std::ofstream(damaged) << Files::Read(Package::ShippedFolder() / ParseInfo::PathOf("Wreck")).value();
  Package::SetOverlay(overlay.Path());

  Play("until Buttons/Middle\n see Invalid Game Data");
  // The exit window manages without the tables, and declining it brings the popup back.
  Play("key Escape\n see Do you want to exit game?\n tap Buttons/Right\n see Invalid Game Data");
  // Damage that is still there brings the message back after a pause: it is gone 0.8 seconds after
  // the tap and up again at 1.2.
  Play("tap Buttons/Middle\n wait 0.8\n unseen Invalid Game Data\n wait 0.4\n see Invalid Game Data");
  Log::TakeErrors();

  // The overlay stays set, but without this file the shipped table is found again. The same button
  // must then lead on to the title without a restart.
  std::filesystem::remove(damaged);
  Play("tap Buttons/Middle\n until StartButton");
}

TEST(LoginDays, CountCalendarDaysFromTheFirstReadableOne) {
  // Five minutes past midnight separates calendar days from elapsed time: the first day is stored
  // as midnight, not as the moment of the login. The first day itself counts as one, so 31
  // December to 1 January gives 2. Text that is no date is replaced by today, while a readable
  // date in the future is kept and gives 0.
  Clock::UseVirtualCalendar(DateTime::Of(2026, 1, 1, 0, 5));
  const std::tuple<std::string, std::string, int> cases[] = {
      {"", "2026-01-01 00:00:00", 1},
      {"Tuesday", "2026-01-01 00:00:00", 1},
      {"2025-12-31 00:00:00", "2025-12-31 00:00:00", 2},
      // A clock set back before the first day.
      {"2026-03-01 00:00:00", "2026-03-01 00:00:00", 0},
  };
  for (const auto& [stored, firstDay, days] : cases) {
    UserProperty::FirstLoginDay = stored;
    UpdateLoginData();
    EXPECT_EQ(UserProperty::FirstLoginDay, firstDay) << stored;
    EXPECT_EQ(UserProperty::LoginDays, days) << stored;
  }
}

TEST_F(AppTest, TheBackKeySavesAndAsksBeforeLeavingTheWorld) {
  EnterWorldAfterTutorial();
  // An emptied time serves as a marker: if it is still empty after the first key, nothing was
  // saved on the way.
  UserProperty::LastSavedTime = {};
  const auto& menu = *GameHost::Bind->Lobby->MainMenu;

  // The time attack's first toast is fading in: it lets the key through.
  Play("tap BeastTab\n key Escape");
  EXPECT_TRUE(menu.IsSelectedTabIndex(0));
  EXPECT_FALSE(PopupIsUp());
  EXPECT_EQ(UserProperty::LastSavedTime, DateTime()) << "only the tab changed";

  Play("key Escape\n see Leave Tumbrelix for now?");
  // Asking the question has already saved, so the time since the last save is close to zero before
  // the player has answered.
  EXPECT_LT(App::LeaveTime().TotalSeconds(), 1);
  // A second back key answers no: it closes the question and must not quit. Only the left button
  // does that.
  Play("key Escape");
  EXPECT_FALSE(PopupIsUp());
  EXPECT_FALSE(Application::WantsToQuit());

  Play("key Escape\n tap Buttons/Left");
  EXPECT_TRUE(Application::WantsToQuit());
}

TEST_F(AppTest, TheBackKeyWaitsForHoldsAndTheBlocker) {
  Play("until StartButton");
  const auto app = App::Instance();

  // Each hold hands back the action that ends it. Clearing makes earlier actions void, so the
  // stale one called below must not end the hold taken after it.
  const Action stale = app->HoldBackKey();
  app->ClearBackKeyHolds();
  const Action release = app->HoldBackKey();
  stale();
  Play("key Escape");
  EXPECT_FALSE(PopupIsUp()) << "a hold from before the clearing let go of a later one";

  release();
  // Letting go twice must count once. Otherwise the number of holds would fall below zero and
  // swallow the next real hold.
  release();
  EXPECT_EQ(app->RequestWaitBackkey(), 0);
  app->UI->CallBlocker(true);
  Play("key Escape");
  EXPECT_FALSE(PopupIsUp());

  app->UI->DismissBlocker();
  Play("key Escape");
  EXPECT_TRUE(PopupIsUp());
}

TEST(BackKeyStack, AWindowRemovesOnlyItsOwnEntry) {
  BackKeyStack stack;
  std::string closed;
  // The three variables only lend their addresses as keys. Separate objects have separate
  // addresses, though their values are equal.
  const char lower = 0, middle = 0, upper = 0;
  stack.Push(&lower, [&] { closed += 'l'; });
  stack.Push(&middle, [&] { closed += 'm'; });
  stack.Push(&upper, [&] {
    closed += 'u';
    stack.Remove(&upper);
  });

  stack.Remove(&middle);
  // The lower handler never removes itself, yet the loop ends, so running an entry also takes it
  // off the stack. The upper handler removes its own key while it runs, and that must not cost the
  // lower one its place: hence "ul".
  while (stack.RunTop()) {
  }
  EXPECT_EQ(closed, "ul");
}

TEST_F(AppTest, TimeAwayBeyondFiveMinutesPaysGoldOnceAndFillsTheCreator) {
  EnterWorldAfterTutorial();
  const double before = UserProperty::Gold.Value();
  // Four minutes are under the limit of five, so there is neither gold nor a popup.
  Play("away 240");
  EXPECT_EQ(UserProperty::Gold.Value(), before);
  EXPECT_FALSE(PopupIsUp());

  // The first five minutes are not paid: 3900 seconds are 65 minutes, which leaves the 60 asked
  // for here. The gold is in the wallet as soon as the popup shows, before any button is tapped.
  const double hourOfGold = GameHost::GameDB->GetOfflineGold(60);
  ASSERT_GT(hourOfGold, 0);
  UserProperty::CreatorStack = 0;
  Play("away 3900\n see Welcome back!\n see " + Localize::Gold(hourOfGold));
  EXPECT_EQ(UserProperty::Gold.Value(), before + hourOfGold);
  EXPECT_GT(UserProperty::CreatorStack, 1);

  Play("away 3900");
  EXPECT_EQ(UserProperty::Gold.Value(), before + hourOfGold) << "the first popup is still open";
  // Once the popup is closed, the next time away is greeted again.
  Play("tap Buttons/Right\n away 3900\n see Welcome back!");
}

// The battle runs behind the curtain, and any save of its own would forget the time away.
TEST_F(AppTest, TimeAwayBetweenTwoRunsIsPaidWhenTheCurtainLifts) {
  Play("until StartButton");
  UserProperty::Tutorial = 2000;
  UserProperty::CreatorStack = 0;
  // A save time 65 minutes back stands for the gap between two runs. It has to be set before the
  // world is entered, where the time away is worked out.
  UserProperty::LastSavedTime = App::CurrentTime() - TimeSpan::FromMinutes(65);

  Play("world\n see Welcome back!");
  // 50 to start with, and a twentieth of 50 a minute for an hour.
  EXPECT_EQ(UserProperty::Gold.Value(), 200);
  EXPECT_EQ(UserProperty::CreatorStack, GameHost::GameDB->CreatorMaxStack());
}

TEST_F(AppTest, TheTutorialIsNeitherSavedNorPaidForTimeAway) {
  Play("world");
  // The tutorial is left unfinished here on purpose. The save time must not move either, although
  // the game has gone to the background and come back.
  const auto savedAt = UserProperty::LastSavedTime;
  const double gold = UserProperty::Gold.Value();
  Play("away 3900");
  EXPECT_EQ(UserProperty::LastSavedTime, savedAt);
  EXPECT_EQ(UserProperty::Gold.Value(), gold);
}

TEST_F(AppTest, PausesAreCountedAndOutlastTheBackground) {
  EnterWorldAfterTutorial();
  const auto app = App::Instance();

  app->RequestPauseGame();
  // Going away pauses and coming back resumes, on top of the pause asked for above. Were the
  // pauses not counted, the return would start the game again; one more resume is what ends it.
  Play("away 1");
  EXPECT_EQ(Clock::TimeScale, 1e-10f);
  app->RequestResumeGame();
  EXPECT_EQ(Clock::TimeScale, 1);

  app->RequestEndingPause();
  Play("away 1");
  EXPECT_EQ(Clock::TimeScale, 0.01f);
  app->RequestResumeGame();

  // The limit lies between the two: 0.01, the speed during the ending, does not count as paused,
  // and anything slower does.
  for (auto [scale, paused] : {std::pair{0.009f, true}, {0.01f, false}}) {
    Clock::TimeScale = scale;
    EXPECT_EQ(app->IsPaused(), paused) << scale;
  }
}

TEST_F(AppTest, CountersRollToAnyAmountAndWaitDuringAPause) {
  EnterWorldAfterTutorial();
  const auto world = GameHost::Bind;

  UserProperty::Candy.SetValue(1000);
  Play("frames 1");
  EXPECT_EQ(world->Candy()->GetText(), "86");
  App::Instance()->RequestPauseGame();
  Play("frames 1");
  // The text is noted one frame into the pause, and a second later it must be the same.
  const std::string frozen = world->Candy()->GetText();
  Play("wait 1");
  EXPECT_EQ(world->Candy()->GetText(), frozen);
  App::Instance()->RequestResumeGame();
  Play("wait 1");
  EXPECT_EQ(world->Candy()->GetText(), "1,000");

  // Steps too fine for a float, or even a double, must not leave a counter rolling for ever.
  UserProperty::Meat.SetValue(40'000'000);
  UserProperty::Gold.SetValue(1e20);
  Play("wait 2");
  // Taken once the counters have settled. A counter that never reached its goal would keep its
  // routine and raise this number.
  const int routines = RoutineCount();
  // Near 40 million, neighbouring floats are 4 apart, so adding 1 changes nothing in a float. Near
  // 1e20, neighbouring doubles are 16,384 apart: 20,000 is just enough to move the total, but a
  // small part of it for one frame would be lost.
  UserProperty::Meat.Add(1);
  UserProperty::Gold.Add(20'000);
  Play("wait 2");
  EXPECT_EQ(world->Meat()->GetText(), Localize::Unit(40'000'001));
  EXPECT_LE(RoutineCount(), routines);
}

TEST_F(AppTest, AmountsTooLongForTheBarAreShortenedRatherThanDrawnSmaller) {
  EnterWorldAfterTutorial();
  const auto world = GameHost::Bind;
  UserProperty::Meat.SetValue(1'000'000'000);
  UserProperty::Candy.SetValue(100'000'000);
  UserProperty::Gold.SetValue(999'999'999);
  Play("wait 3");
  EXPECT_EQ(world->Meat()->GetText(), "1,000M");
  for (const auto& amount : {world->Meat(), world->Candy(), world->Gold()}) {
    EXPECT_LE(amount->PreferredWidth(), amount->Rect()->Size().x) << amount->GetText();
  }
  // Shortening depends on the length of the amount: 12,345 stays whole here, where Localize::Unit
  // would make it 12.3K.
  UserProperty::Meat.SetValue(12'345);
  Play("wait 3");
  EXPECT_EQ(world->Meat()->GetText(), "12,345");
}

TEST_F(AppTest, TheEndingHoldsTheWorldAndTheBackKeyFromStartToFinish) {
  EnterWorldAfterTutorial();
  const auto app = App::Instance();

  app->StartEnding();
  Play("wait 2.5\n key Escape");
  // The white curtain is half opaque after 2.5 seconds, so this back key falls in the middle of
  // the fade.
  EXPECT_NEAR(GameHost::Bind->Lobby->EndingCurtainWhite->Color.a, 0.5, 0.02);
  EXPECT_FALSE(PopupIsUp());
  Play("wait 3");
  EXPECT_EQ(Clock::TimeScale, 0.01f);
  EXPECT_FALSE(GameHost::Bind->Battle->Host()->ActiveSelf());

  Play("wait 1");
  app->FinishEnding();
  // The back key is still held four seconds after the finish was asked for. Just over a second
  // later the pause, the hidden battle and the hold must all be undone; a hold left over would
  // block the key for good.
  Play("wait 4\n key Escape");
  EXPECT_FALSE(PopupIsUp());
  Play("wait 1.2");
  EXPECT_FALSE(app->IsPaused());
  EXPECT_TRUE(GameHost::Bind->Battle->Host()->ActiveSelf());
  EXPECT_TRUE(drive::IsReady("Option"));
  EXPECT_EQ(app->RequestWaitBackkey(), 0);
}

}  // namespace
