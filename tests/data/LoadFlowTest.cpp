// The load as the player meets it: the real start-up, with its popups.
#include <gmock/gmock.h>

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/UIService.h"
#include "core/ui/UIWindowElement.h"
#include "data/GameData.h"
#include "data/PhoneInfo.h"
#include "data/UserProperty.h"
#include "data/save/SaveText.h"
#include "engine/Application.h"
#include "engine/storage/Store.h"
#include "engine/text/ParseJson.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/options/UIWindowForCloud.h"
#include "platform/AdManager.h"
#include "platform/archive/LocalHostCloudArchiveServer.h"
#include "support/PlayTest.h"

using engine::Files;
using engine::Store;
using testing::ElementsAre;
using U = UserProperty;

namespace {

// Each test gets its own temporary data folder and runs the real start-up on it. What a test
// writes there before Start is what the launch finds. Tests that need a second load change the
// store afterwards and call the load directly, with AnswerPopups carrying it to its end.
class LoadFlow : public PlayTest {
 protected:
  // The language has to be in the folder before the launch, because the tests compare the popups'
  // titles and texts in English.
  LoadFlow() {
    Files::SyncsToDisk = false;
    Write("Language.data", "EN");
  }

  void Write(const std::string& name, const std::string& text) { Files::Write(folder.Path() / name, text); }

  // What the popups answered said.
  std::vector<std::string> contents;

  // Given members go into start.json, which the launch receives as its save. With none, the launch
  // has only what already lies in the folder, such as a store.json written by the test. It returns
  // once AccountLevel is above zero, which can be while popups still wait for an answer.
  void Start(const std::string& members = "") {
    drive::Options options{.launch = {.dataDir = folder.Path()}};
    if (!members.empty()) {
      Write("start.json", members);
      options.launch.save = folder.Path() / "start.json";
    }
    Launch(options);
    Game().WaitUntil([] { return U::AccountLevel > 0; }, 30, "the player's state");
  }

  // Answers popups until the load has finished, and gives their titles.
  std::vector<std::string> AnswerPopups() {
    std::vector<std::string> titles;
    // If the load has already finished, this waits for nothing and gives an empty list. Title and
    // content are read before the tap, since the tap dismisses the popup they belong to. The
    // titles are new for each call, but contents keeps growing.
    while (!U::IsLoadProcessFinished) {
      Play("until Buttons/Right");
      titles.push_back(App::Instance()->UI->PopupWindow->Title->GetText());
      contents.push_back(App::Instance()->UI->PopupWindow->Content->GetText());
      Play("tap Buttons/Right");
    }
    return titles;
  }

  engine::TemporaryFolder folder;
};

TEST_F(LoadFlow, AFirstStartMakesANewPlayerQuietlyAndSavesNothing) {
  Start();
  EXPECT_TRUE(U::IsLoadProcessFinished);
  // A new player exists only in memory until something asks for a save.
  EXPECT_FALSE(Store::Has(U::SAVE_KEY));
  Play(R"(expect /Property_Gold == 50
          expect /Property_Meat == 5
          expect /Lobby_CreatorStack == 3
          expect /Beast_BeastFirmKnown/1000010 == true
          expect /Beast_BeastLobby/# == 0
          expect /Invent_Level/AddAtk/Type == AddAtk)");
  // Each of these has to fail: 50 is not above 50, a number cannot be compared with true even by
  // !=, the third path is misspelt, and a single = is no comparison.
  for (auto wrong :
       {"/Property_Gold > 50", "/Property_Gold != true", "/Property_Mead == 5", "/Property_Gold = 50"}) {
    EXPECT_EQ(Game().Run(std::string("expect ") + wrong)["ok"], false) << wrong;
  }
}

class DamagedSave : public LoadFlow, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedSave, IsKeptAndThePlayerIsToldAndStartsAnew) {
  // DamagedSave1 is already taken, so the unreadable text has to move on to DamagedSave2 and leave
  // the earlier one alone.
  Write("store.json", Json{{U::SAVE_KEY, GetParam()}, {"DamagedSave1", "an earlier one"}}.dump());
  Start();
  EXPECT_THAT(AnswerPopups(), ElementsAre("Save not loaded"));
  Play("expect /Score_CurrentStage == 1");

  // Saving and then reading the store back from its file proves that the kept texts are on disk
  // and outlive the new player's first save.
  U::SaveData(true, false);
  Store::Load();
  EXPECT_EQ(Store::Get("DamagedSave1"), "an earlier one");
  // The default differs from each parameter, so an absent key cannot pass for a kept text.
  EXPECT_EQ(Store::Get("DamagedSave2", "nothing"), GetParam());
  EXPECT_TRUE(save::TryLoad(Store::Get(U::SAVE_KEY)));
}

// The last text is sound JSON, yet as a stored save it counts as damaged: the player starts at
// stage 1, not 77. The tests are named by index because gtest allows only letters, digits and
// underscores in a name.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedSave,
                         testing::Values("", "not a save", "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVowMTIzNDU=",
                                         "{broken}", "{\"Score_CurrentStage\":77}"),
                         [](const auto& each) { return std::to_string(each.index); });

TEST_F(LoadFlow, TheArchivesCopyStandsInForADamagedSaveUnlessItIsDamagedToo) {
  Start(R"({"Score_CurrentStage": 77})");
  // Without the hook, the reloads below see just what the test has put in the store.
  U::BeforeLoad = nullptr;
  auto restartWith = [](const std::string& localSave) {
    // Zero is neither the archived stage nor a new player's, so the 77 or 1 checked later must
    // come from the load itself.
    U::CurrentStage = 0;
    Store::Set(U::SAVE_KEY, localSave);
    U::LoadUserProperty();
  };

  restartWith("torn");
  EXPECT_THAT(AnswerPopups(), ElementsAre("Save restored"));
  EXPECT_EQ(U::CurrentStage, 77);
  EXPECT_EQ(Store::Get("DamagedSave1"), "torn");

  // The stamp is one later than now, so the burnt copy counts as newer than the good one it
  // replaces.
  AdManager::Instance()->SetCloudArchieve(AdManager::CloudArchieve, AdManager::GetTimeStamp() + 1, "burnt");
  restartWith("torn");
  EXPECT_THAT(AnswerPopups(), ElementsAre("Save not loaded"));
  EXPECT_EQ(U::CurrentStage, 1);
  // The same torn text was kept as DamagedSave1 by the first reload and takes no second slot,
  // which leaves DamagedSave2 for the archive's text.
  EXPECT_EQ(Store::Get("DamagedSave2"), "burnt");
}

// A start loads the first copy that is whole: the main save, the generation before it, the archive, the
// archive inside a damaged store. It says which, and the generation before is replaced only by one that
// loads.
TEST_F(LoadFlow, AStartLoadsTheFirstWholeCopyAndSaysSo) {
  Start(R"({"Score_CurrentStage": 77})");
  U::BeforeLoad = nullptr;
  // This save is what gives the store a previous generation; without both files on disk, the
  // value() calls below would throw.
  U::SaveData(true, false);
  const auto store = folder.Path() / "store.json", previous = folder.Path() / "store.previous.json";
  const std::string newest = Files::Read(store).value(), older = Files::Read(previous).value();
  const std::string archive = LocalHostCloudArchiveServer::KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STORE_KEY;
  // Replaces the chosen entries but leaves the file valid JSON, so only the saves inside it are
  // damaged, not the store around them.
  auto tear = [](const std::string& file, std::initializer_list<std::string> keys) {
    Json members = Json::parse(file);
    for (const std::string& key : keys) members[key] = "torn";
    return members.dump();
  };
  // True if the file holds a save that can be loaded. A file that does not exist or does not parse
  // gives false instead of an exception.
  auto loads = [](const std::filesystem::path& file) {
    const Json members = engine::ParseJson(Files::Read(file).value_or(""));
    return members.is_object() && members.contains(U::SAVE_KEY) && save::TryLoad(members[U::SAVE_KEY]);
  };

  // An empty optional means that the file does not exist. In the case of the cut store, the added
  // brace makes the whole file invalid JSON, and the previous file's save and archive are both
  // torn, so stage 77 can only come from the archive text inside the broken file.
  const struct {
    const char* name;
    std::optional<std::string> newest, previous;
    std::vector<std::string> popups;
    int64_t stage;
    // What the notice, if any, says of the save.
    const char* notice;
  } cases[] = {
      {"whole", newest, older, {}, 77, ""},
      {"a torn main save", tear(newest, {U::SAVE_KEY}), older, {"Save restored"}, 77, "could not be read"},
      {"no main store", std::nullopt, older, {"Save restored"}, 77, "could not be found, so its spare"},
      {"no main store and a torn previous one",
       std::nullopt,
       tear(older, {U::SAVE_KEY}),
       {"Save restored"},
       77,
       "could not be found, so the copy kept for the cloud"},
      {"both saves torn",
       tear(newest, {U::SAVE_KEY}),
       tear(older, {U::SAVE_KEY}),
       {"Save restored"},
       77,
       "could not be read"},
      {"a store cut after its archive",
       tear(newest, {U::SAVE_KEY}) + "{",
       tear(older, {U::SAVE_KEY, archive}),
       {"Save restored"},
       77,
       "could not be read"},
      {"nothing whole",
       tear(newest, {U::SAVE_KEY, archive}),
       tear(older, {U::SAVE_KEY, archive}),
       {"Save not loaded"},
       1,
       "could not be read"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    for (const auto& [file, text] : {std::pair(store, each.newest), std::pair(previous, each.previous)}) {
      // Deleting first clears away what the case before left, so a file without text is really
      // absent.
      Files::Delete(file);
      if (text) Files::Write(file, *text);
    }
    // Asked before the load, which may itself rewrite the previous file.
    const bool previousLoaded = loads(previous);
    Store::Load();
    // The archive is an entry of the store, so its server starts again only after the store has
    // been read.
    LocalHostCloudArchiveServer::Instance()->StartServer(30);
    U::CurrentStage = 0;
    U::LoadUserProperty();
    // The texts gathered in earlier cases would otherwise be held against this case's notice.
    contents.clear();
    EXPECT_EQ(AnswerPopups(), each.popups);
    for (const auto& content : contents) {
      EXPECT_THAT(content, testing::HasSubstr(each.notice));
      // The notice may speak of damage only when there was a main store to be damaged; one that
      // was not found must not be called that.
      EXPECT_EQ(content.find("damaged") == std::string::npos, each.newest == std::nullopt) << content;
    }
    EXPECT_EQ(U::CurrentStage, each.stage);
    // A previous generation that could be loaded before the start must still load after it. One
    // that was already torn is under no such demand.
    EXPECT_TRUE(!previousLoaded || loads(previous));
    // A single save has to leave both files loadable, even after the case in which nothing was
    // whole.
    U::SaveData(true, false);
    EXPECT_TRUE(loads(store) && loads(previous));
  }
}

TEST_F(LoadFlow, ALostStoreIsOwnedUpTo) {
  // The file breaks off inside its first key, so no save entry can be read from it at all. The
  // player must still be told, and not be taken for someone starting for the first time.
  Write("store.json", "{\"half");
  Start();
  EXPECT_THAT(AnswerPopups(), ElementsAre("Save not loaded"));
}

TEST_F(LoadFlow, ASaveThatCannotBeWrittenBringsOneToast) {
  Start();
  Play("wait 2");
  // A directory with something in it stands where the store file belongs, so the file cannot be
  // put there. This relies on the start having written no store.json, as create_directories throws
  // if a plain file is in its path.
  std::filesystem::create_directories(folder.Path() / "store.json" / "in the way");
  U::SaveData(true, false);
  // The change gives the second save something new to write, so it fails in its own right and
  // still must not add a second toast.
  U::Gold.Add(1);
  U::SaveData(true, false);
  Play("wait 0.3");
  auto isWarning = [](const drive::Sighting& seen) { return seen.text.starts_with("Could not save"); };
  EXPECT_EQ(std::ranges::count_if(drive::VisibleTexts(), isWarning), 1);
}

TEST_F(LoadFlow, AnEventsGiftIsGrantedAndSavedWhenItIsAccepted) {
  // One of the four events is marked as taken. Of the others, two bring a gift, and the flag of
  // 181214 stays false, so that one is not granted.
  Start(R"({"SaveFileVersion": 1050, "Event_EggMeat_190214": true})");
  // Nothing is paid while the popups are still open.
  EXPECT_EQ(U::Candy.Value(), 0);
  EXPECT_THAT(AnswerPopups(), ElementsAre(testing::EndsWith("Ⅱ"), testing::EndsWith("Ⅳ")));

  // The test does not save here, so these amounts show that accepting a gift saves by itself. The
  // meat is the 5 a new player has plus two gifts of 50,000, which makes 100,005.
  const Json saved = Json::parse(save::getDecryptData(Store::Get(U::SAVE_KEY)).value());
  EXPECT_EQ(saved["Property_Candy"], 2 * 5000);
  EXPECT_EQ(saved["Property_Meat"], 5 + 2 * 50000);
  EXPECT_EQ(saved["Event_EggMeat_181214"], false);
  EXPECT_GE(saved["SaveFileVersion"], 1058);
}

// Loads old saves one after another over one running game, with the gifts taken and prices that we know.
class Compensation : public LoadFlow {
 protected:
  Compensation() {
    Start();
    fresh = U::GetSaveObject();
    // With the events marked as taken and no meat to begin with, the wallets and popups after a
    // load show the compensation alone.
    for (auto event : {"181214", "190122", "190214", "190419"})
      fresh[std::string("Event_EggMeat_") + event] = true;
    fresh["Property_Meat"] = 0;

    GameData& db = *GameHost::GameDB;
    // Fixed prices keep the expected sums independent of tuning. The rewards grow by one per
    // level, so a payment worked out from the wrong row gives a different sum.
    for (int level = 0; level <= 20; ++level) {
      db.UpgradeChanceDic.At(level).Cost = 1000;
      db.CreatorUpgradeDic.At(level).Cost = 500;
      db.CreatorAutoDic.At(level).Cost = 100;
      db.CreatorDic.At(level).StackCountCost = 150;
      db.CreatorDic.At(level).ReduceTimeCost = 290;
      db.LobbySpaceDic.At(level).Cost = 201;
      for (eQuest quest : db.QuestDic.Keys()) db.QuestDic.At(quest).Value.At(level).Reward = 3000 + level;
    }
    for (int level : db.AccountDic.Keys()) {
      db.AccountDic.At(level).CandyReward = 60;
      db.AccountDic.At(level).MeatReward = 20;
    }
  }

  void Load(int version, const char* members) {
    Json save = fresh;
    // merge_patch goes into nested objects, so naming one level in a case leaves its neighbours as
    // they are in fresh. The version is set last and wins over the members.
    save.merge_patch(Json::parse(members));
    save["SaveFileVersion"] = version;
    ASSERT_TRUE(U::LoadLocalData(save.dump()));
  }

  Json fresh;
};

TEST_F(Compensation, EachPaysOnlySavesFromBeforeItsBuild) {
  const struct {
    int version;
    const char* members;
    int candy, meat;
    size_t notices;
  } cases[] = {
      {1049, R"({"Lobby_FuncLevel": {"CreatorUpgrade": 2}})", 0, 0, 0},
      {1048, R"({"Lobby_FuncLevel": {"CreatorUpgrade": 2}})", 500 + 2500, 0, 1},
      {1046, R"({"Lobby_FuncLevel": {"CreatorUpgrade": 2}})", (500 + 1500) + (500 + 2500), 0, 2},
      // The twentieth level is newer than the old prices, whose nineteen add up to 769,000.
      {1048, R"({"Lobby_FuncLevel": {"CreatorUpgrade": 20}})", 769'000 - 19 * 500, 0, 1},
      {1047, R"({"Lobby_FuncLevel": {"AutoUnion": 3, "CreatorMaxCount": 1, "CreatorTime": 2, "Space": 4},
                 "Invent_Level": {"AddAtk": {"Level": 2}}})",
       3 * 200 + 50 + 2 * 10 - 4 + 2 * 50, 0, 1},
      {1047, R"({"Lobby_FuncLevel": {"Space": 4}})", 0, 0, 0},
      {1043, R"({"Lobby_FuncLevel": {"UnionUpgradeChance": 3}})", 3 * 2000, 0, 1},
      {1033,
       R"({"Score_AccountLevel": 100, "Quest_Level": {"Stage": 1, "UseSupport": 1, "NewMutant": 2, "BeastSpace": 5}})",
       98 * 10 + 2900 + 2950, 1 + 2, 1},
      {20, R"({"Quest_Level": {"NewBeast": 3}})", 300, 730 + 600 + 9000 + 6, 4},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.version << each.members);
    Load(each.version, each.members);
    // Compensation is in the wallets before its notice is answered, unlike an event's gift.
    // Answering the notices then finishes this load before the next case begins.
    EXPECT_EQ(U::Candy.Value(), each.candy);
    EXPECT_EQ(U::Meat.Value(), each.meat);
    EXPECT_EQ(AnswerPopups().size(), each.notices);
  }
}

TEST_F(Compensation, ALanguageWithoutTheNoticeIsPaidInSilence) {
  PhoneInfo::SetLanguage(eLang::FR);
  Load(
      30,
      R"({"Property_Gold": 1.5e14, "Beast_BeastFirmKnown": {"1000050": true}, "Property_BeastLastSerial": 4})");
  // No popup was answered, so the load must have finished by itself, with the payment made all the
  // same. The known beast also appears in the lobby, with the serial after the last one used: 4 +
  // 1 = 5.
  EXPECT_TRUE(U::IsLoadProcessFinished);
  Play(R"(expect /Property_Meat == 1500
          expect /Property_Gold == 7865185000000
          expect /Beast_BeastLobby/0/ID == 1000050
          expect /Beast_BeastLobby/0/Serial == 5)");
}

TEST_F(LoadFlow, ADamagedCloudCopyEndsInAPopupThatResumesTheGame) {
  Start();
  // Pausing the game and switching saving off sets up the state in which a downloaded copy is
  // handled.
  App::Instance()->RequestPauseGame();
  U::SetDisableSave();
  U::LoadUserPropertyFromCloud("{}");
  Play("until Buttons/Left\n tap Buttons/Left");

  EXPECT_FALSE(App::Instance()->IsPaused());
  U::SaveData(true, false);
  // The first start stored no save, so finding one now proves that the popup switched saving on
  // again.
  EXPECT_TRUE(Store::Has(U::SAVE_KEY));
}

TEST_F(LoadFlow, ThePlayerChoosesBetweenTheCloudsSaveAndThisOne) {
  Start(R"({"Property_Tutorial": 2000, "Property_Meat": 12345})");
  Play("world");
  // Taken while the meat is still 12,345, this stands for the cloud's side. Setting the meat to 0
  // afterwards makes the two sides differ.
  const std::string summary = U::GetSaveDataMetaForCloud();
  U::Meat.SetValue(0);

  // A bare window will do: its looks are not the point.
  auto host = Object::Create("Comparison");
  auto window = GameHost::Bind->Lobby->CloudCheckWindow = host->Add<UIWindowForCloud>();
  for (auto* text : {&window->ServerInfo, &window->ServerStage, &window->ServerLevel, &window->ServerMeat,
                     &window->ServerGold, &window->ServerCandy, &window->LocalStage, &window->LocalLevel,
                     &window->LocalMeat, &window->LocalGold, &window->LocalCandy}) {
    *text = Object::Create("Figure", host)->Add<engine::Text>();
  }
  for (auto* button : {&window->SelectServer, &window->SelectLocal})
    *button = Object::Create("Choice", host)->Add<engine::Button>();
  // Plays one download up to the player's choice and returns the meat in the save that is stored
  // afterwards, which tells whose save won.
  auto downloadAndChoose = [&](Ref<engine::Button> choice) {
    App::Instance()->RequestPauseGame();
    U::SetDisableSave();
    U::LoadUserPropertyFromCloud(summary);
    Play("wait 1");
    choice->OnClick.Raise();
    EXPECT_FALSE(host->ActiveSelf());
    U::SaveData(true, false);
    return Json::parse(save::getDecryptData(Store::Get(U::SAVE_KEY)).value())["Property_Meat"].get<int>();
  };

  EXPECT_EQ(downloadAndChoose(window->SelectLocal), 0);
  EXPECT_EQ(window->ServerMeat->GetText(), "12,345");
  EXPECT_EQ(window->LocalMeat->GetText(), "0");
  EXPECT_FALSE(App::Instance()->IsPaused());

  // The cloud's choice comes last because it ends in a popup after which the application wants to
  // quit. The save made after choosing must hold the cloud's 12,345, not the 0 that was in play.
  EXPECT_EQ(downloadAndChoose(window->SelectServer), 12345);
  Play("until Buttons/Left\n tap Buttons/Left");
  EXPECT_TRUE(engine::Application::WantsToQuit());
}

}  // namespace
