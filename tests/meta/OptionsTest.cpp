/*
 * Covers what lies around the game itself: cloud copies, the save's own backup, options, consent,
 * store services, reminders and the tips banner. Cases about saved data use Installation, a game
 * folder that outlives a run, so a second Play shows what a restart finds. The others use
 * BattleTest and look into the running game, with several suites sharing that fixture under their
 * own names. The scripts at the top chain the option page, the cloud buttons and the
 * confirmations, so their order follows the order of the dialogs.
 */
#include <gmock/gmock.h>

#include "core/App.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIHelpMessage.h"
#include "core/ui/UIService.h"
#include "core/ui/UIWindowElement.h"
#include "data/PhoneInfo.h"
#include "engine/Application.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/options/UIAgreementEU.h"
#include "platform/store/GameService.h"
#include "platform/store/LocalNotification.h"
#include "support/BattleTest.h"
#include "support/Installation.h"

namespace {

using engine::Files;
using testing::ElementsAre;

constexpr char kSaveKey[] = "pellowick_Tumbrelix";

const std::string kOpenOptions = "world\n tap Option\n wait 1\n";
const std::string kConfirm = "wait 1\n tap Buttons/Right\n";
// Into an empty cloud: there is nothing to replace, so the one question.
const std::string kUpload = kOpenOptions + "tap Cloud/Upload\n" + kConfirm + "wait 2\n";
// Three questions have to be confirmed before the download starts.
const std::string kDownload =
    kOpenOptions + "tap Cloud/Download\n" + kConfirm + kConfirm + kConfirm + "wait 9\n";

// The stage given is the one being played, so AtStage(42) has cleared 41.
Json AtStage(int stage) {
  return {{"Property_Tutorial", 2000}, {"Score_CurrentStage", stage}, {"Score_MaxClearStage", stage - 1}};
}

TEST(Cloud, AnUploadAndADownloadCarryTheGameAcrossAndKeepTheOldSave) {
  Installation laptop, desk;
  // Both installations point at one folder, which is how the game gets from the laptop to the
  // desk.
  const Json cloud{{"cloudFolder", laptop.Folder() / "shared"}};
  // After the result is closed, Escape has to close the options and then ask about leaving, so no
  // dialog may still hold the back key.
  laptop.Play(
      kUpload + "see Upload complete\n tap Buttons/Left\n wait 1\n key Escape\n wait 1\n see Leave Tumbrelix",
      laptop.Load(AtStage(42)) + laptop.Settings(cloud));

  // A second upload warns that it replaces the first.
  laptop.Play(kOpenOptions + "tap Cloud/Upload\n" + kConfirm + "wait 1\n see Are you sure?\n" + kConfirm +
                  "wait 2\n see Upload complete",
              laptop.Settings(cloud));

  // The desk gets a game of its own first, so that the download has something to replace.
  desk.Play("world", desk.Load(AtStage(7)));
  desk.Play(kDownload + "tap Server/Choose\n wait 1\n see Cloud save loaded", desk.Settings(cloud));
  // The replaced save is kept under this key, and at() throws if it is not there.
  const std::string old = desk.Store().at("dlteiioez_Wazppzirl_Rcfvtf");
  desk.Play("world\n expect /Score_CurrentStage == 42");

  // The store is rewritten with nothing but the old save under the normal key. Loading stage 7
  // from it shows that the kept copy was whole.
  Files::Write(desk.Folder() / "store.json", Json{{kSaveKey, old}}.dump());
  desk.Play("world\n expect /Score_CurrentStage == 7");
}

TEST(Cloud, AMissingOrDamagedCopyChangesNothingAndTheGameGoesOn) {
  const Json summary{{"Device", ""},
                     {"Level", "1"},
                     {"Stage", "9"},
                     {"Meat", "0"},
                     {"Gold", "0"},
                     {"Egg", "0"},
                     {"DateTime", "2026-01-01 12:00:00"},
                     {"SaveData", "{}"}};
  // The three copies are an empty object, a text that breaks off, and a well-formed summary whose
  // SaveData holds no game. The last one gets past the parser, so the contents must be checked as
  // well.
  for (const std::string& copy :
       {std::string("{}"), std::string("{\"com"), Json{{"com.pwk.jur.tumbrelix", summary.dump()}}.dump()}) {
    Installation game;
    Files::Write(game.Folder() / "cloud/cloud.json", copy);
    game.Play(
        kDownload + "see Download failed\n tap Buttons/Left\n wait 1\n tap Option\n wait 1\n see Options",
        game.Load(AtStage(7)));
    // A fresh start proves that the failed download left the stored save alone, not just the game
    // in memory.
    game.Play("world\n expect /Score_CurrentStage == 7");
  }
}

TEST(Cloud, AFolderThatCannotBeWrittenFailsTheUploadButNotTheSave) {
  Installation game;
  // No folder can be made under /proc, whatever rights the test runs with. The player must hear of
  // the upload but get no message about the local save, which still works.
  game.Play(
      kUpload + "see Upload failed\n unseen Could not save\n tap Buttons/Left\n wait 1\n tap Option\n wait 1",
      game.Load(AtStage(42)) + game.Settings({{"cloudFolder", "/proc/tumbrelix-cloud"}}));
  game.Play("world\n expect /Score_CurrentStage == 42");
}

TEST(Archive, RestoresThePlayerWhenTheSaveHasGone) {
  Installation game;
  game.Play("world", game.Load(AtStage(42)));
  Json store = game.Store();
  // The assertion proves that the save was under this key; otherwise the test would pass without
  // having removed anything.
  ASSERT_EQ(store.erase(kSaveKey), 1u);
  Files::Write(game.Folder() / "store.json", store.dump());
  // The previous store still holds the save and could bring it back, so it goes too. What remains
  // is the backup inside store.json.
  Files::Delete(game.Folder() / "store.previous.json");
  game.Play("world\n expect /Score_CurrentStage == 42");
}

TEST(Options, ChangesSurviveTheBackgroundAndARestart) {
  Installation game;
  // The frame rate and the music are changed before the absence and the language after it, so both
  // kinds of change have to reach the file.
  game.Play(kOpenOptions +
                "tap Frame/Control/Left\n tap Music/Slider\n away 10\n tap Language/Control/Left\n see "
                "한국어\n key Escape",
            game.Load(AtStage(1)));
  EXPECT_THAT(Files::Read(game.Folder() / "Config.data").value(), testing::StartsWith("5\n10\n0\n"));
  // One more step to the left starts from the stored language, so reaching the next one shows that
  // the setting was loaded and not just displayed.
  game.Play(kOpenOptions + "see 한국어\n tap Language/Control/Left\n see tiếng Việt\n see 30");
}

TEST(Consent, AKoreanPlayerIsAskedOnce) {
  Installation game;
  // Agreeing with only the terms ticked must not let the player through, and neither must Escape:
  // the panel still has to be there for the second box.
  game.Play(
      "until Panel/Agree\n tap Terms\n tap Panel/Agree\n key Escape\n wait 1\n key Escape\n wait 1\n"
      "tap DataUse\n tap Panel/Agree\n world",
      "--locale ko_KR");
  // This run has no step for the panel, so it would get stuck if the question came up again.
  game.Play("world", "--locale ko_KR");
}

using ServicesTest = BattleTest;

TEST_F(ServicesTest, ConsentInTheEUCanBeKeptOrWithdrawn) {
  StartAt(1);
  PhoneInfo::SetEUAgreementAccepted(true);
  // Opens a new window and refuses, which leads to the warning. The two rounds below differ in how
  // they answer it.
  auto refuse = [&] {
    auto window = engine::Clone(App::Instance()->UIElements->agreementEU, GameHost::Bind->Lobby->Host());
    Play("wait 1\n tap Disagree\n wait 1");
    return window;
  };

  auto window = refuse();
  Play("key Escape\n wait 1");
  // The reference turns false once the window is destroyed, so this checks that Escape closed it.
  EXPECT_FALSE(window);
  EXPECT_TRUE(PhoneInfo::IsEUAgreementAccepted());
  EXPECT_EQ(App::Instance()->BackKeyExecute.Count(), 0);

  refuse();
  // Escape must not call off the farewell, whose button then withdraws the consent and quits.
  Play("tap Alert/Panel/Leave\n wait 1\n key Escape\n tap Farewell/Panel/Leave");
  EXPECT_FALSE(PhoneInfo::IsEUAgreementAccepted());
  EXPECT_TRUE(engine::Application::WantsToQuit());
}

TEST_F(ServicesTest, TheStoreLearnsOfMilestonesAndRecords) {
  StartAt(651);
  // The file is read anew on each call, so a check sees what the service wrote last.
  auto held = [] { return Json::parse(Files::Read(Files::Folder() / "game-services.json").value()); };
  auto& service = *App::Instance()->GameService;
  service.ListenToIncreaseEXP();
  EXPECT_EQ(held().size(), 8u) << "stages 10 to 600, and no score for no experience";

  UserProperty::StackedAccountEXP = 1e6;
  service.ListenToIncreaseEXP();
  for (double minutes : {13.5, 12.5, 20.0, -1.0})
    service.SubmitTimeAttackRecord(static_cast<eTimeAttackType>(1), minutes);
  EXPECT_EQ(held().at("tmx.top.experience"), 600000);
  // The shortest time wins and loses its fraction, so 12.5 is held as 12. The later 20 does not
  // replace it, and -1 is not taken for a record although it is smaller.
  EXPECT_EQ(held().at("tmx.top.timed.0200"), 12);

  Play(
      "tap Achievements\n wait 1\n see Clear stage 50\n key Escape\n tap Leaderboard\n wait 1\n see 600,000");
}

TEST_F(ServicesTest, RemindersComeTomorrowAndInThreeDays) {
  StartAt(1);
  std::vector<std::string> times;
  engine::Log::Listen([&](auto, std::string_view line) {
    // The prefix, a space and the year with its dash fill 31 characters. The next 11 are the
    // month, day and time, as in "01-31 18:00".
    if (line.starts_with("[StandIn] Notification at")) times.emplace_back(line.substr(31, 11));
  });
  for (int hour : {2, 10}) {
    // The 30th of January makes the three-day reminder cross into the next month, to 02-02.
    engine::Clock::UseVirtualCalendar(DateTime::Of(2026, 1, 30, hour, 30));
    App::Instance()->Host()->Get<Pellowick::Service::LocalNotification>()->RegisterNotification();
  }
  // The listener holds a reference to the local list, so it is removed before that list goes out
  // of scope.
  engine::Log::Listen({});
  EXPECT_THAT(times, ElementsAre("01-31 18:00", "02-02 18:00", "01-31 12:00", "02-02 12:00"));
}

TEST_F(ServicesTest, TipsGrowWithTheAccountAndScrollPast) {
  StartAt(1, {}, {{"Score_AccountLevel", 3}});
  const auto banner = Find<UIHelpMessageBanner>("Tips");
  Play("wait 8");
  EXPECT_LT(banner->SentenceGuide->Position().x, banner->StartGuide->Position().x - 10);

  // The levels stand on both sides of a step: 19 has 18 tips and 20 has 23. A thousand draws make
  // it all but certain that an even draw shows each tip at least once.
  for (auto [level, count] : {std::pair{19, 18u}, {20, 23u}, {30, 25u}}) {
    UserProperty::AccountLevel = level;
    std::set<int> drawn;
    for (int i = 0; i < 1000; ++i) drawn.insert(banner->GetHelpText());
    EXPECT_EQ(drawn.size(), count);
  }
}

}  // namespace

namespace {

using CloudDialogs = BattleTest;

TEST_F(CloudDialogs, FollowOneAnotherAtOneWidth) {
  StartAt(5);
  // Looks the popup up on each call, so it measures whichever dialog is open at that moment.
  const auto width = [] { return App::Instance()->UI->PopupWindow->Target->Size().x; };
  std::vector<float> widths;
  Play("tap Option\n wait 1\n tap Cloud/Upload\n wait 1");
  widths.push_back(width());
  Play("tap Buttons/Right\n wait 4");
  widths.push_back(width());
  Play("tap Buttons/Left\n wait 1\n tap Option\n wait 1\n tap Cloud/Download\n wait 1");
  // Each round measures a question before confirming it, since the tap replaces it with the next
  // one.
  for (int step = 0; step < 3; ++step) {
    widths.push_back(width());
    Play("tap Buttons/Right\n wait 1");
  }
  Play("wait 9");
  widths.push_back(width());
  EXPECT_THAT(widths, testing::Each(widths.front()));
}

}  // namespace

namespace {

using CloudButtons = BattleTest;

TEST_F(CloudButtons, KeepTheirJapaneseWordsClearOfTheirIcons) {
  StartAt(5);
  // The language is changed before the options open, so the captions are laid out with the
  // Japanese words from the start.
  App::Instance()->ChangeLanguage(eLang::JP);
  Play("tap Option\n wait 1");
  for (const std::string button : {"Cloud/Upload", "Cloud/Download"}) {
    const auto icon = drive::FindObject(button + "/Icon")->Get<engine::RectTransform>()->WorldBox();
    const auto words = drive::FindObject(button + "/Caption")->Get<engine::RectTransform>()->WorldBox();
    // The gap runs from the icon's right edge to the left edge of the words and would be negative
    // if they overlapped.
    EXPECT_GE(words.min.x - icon.max.x, 0.3f) << button;
  }
}

}  // namespace
