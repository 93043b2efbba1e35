/*
 * Runs adverts, events, the cloud archive, bridge callbacks and toasts, and checks what comes back
 * out of them. The callbacks and a scripted OutsideSdk append to one shared list, `heard`, so most
 * cases compare both the content and the order of calls. The SdkTest cases get the scripted SDK
 * from their fixture's constructor. The StandInTest cases play the real game and tap the card that
 * stands in for a video.
 */
#include <gmock/gmock.h>

#include "core/App.h"
#include "data/Words.h"
#include "desktop/StandInCard.h"
#include "engine/storage/Settings.h"
#include "platform/PanelReport.h"
#include "platform/archive/LocalHostCloudArchiveServer.h"
#include "platform/sdk/BridgeCallbacks.h"
#include "platform/sdk/NimbraSdk.h"
#include "platform/sdk/OutsideSdk.h"
#include "platform/sdk/ToastGUI.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace {

using namespace Nimbra;
using engine::Store;
using testing::ElementsAre;

// Shared by the whole process and not reset by the fixture, so a test that checks in rounds must
// empty it itself.
std::vector<std::string> heard;

// Keeps the pointer and not the text, so pass a literal or something else that outlives the
// action.
Action hear(const char* what) {
  return [what] { heard.push_back(what); };
}

struct ScriptedSdk : OutsideSdk {
  // While this is null IsReady answers false, which is what keeps Show from calling an empty
  // function.
  std::function<void(const AdvertRequest&)> Script;

  bool IsReady(Advert) override { return Script != nullptr; }
  void Show(AdvertRequest request) override { Script(request); }
  void CallActivity(Text, Text argument) override { heard.push_back(argument); }
  void AcknowledgeDelivery(Text) override { heard.push_back("acknowledged"); }
};

class SdkTest : public EngineTest {
 protected:
  SdkTest() { OutsideSdk::Install(std::make_unique<ScriptedSdk>()); }

  // The cast holds because the constructor installed a ScriptedSdk; a test that installs another
  // kind must not call this.
  ScriptedSdk& outside() { return static_cast<ScriptedSdk&>(OutsideSdk::Current()); }
};

TEST_F(SdkTest, EventsReachTheActivityAsOrderedJson) {
  // Keys stay in the order given, z before a. The bool arrives as the string "true", the empty
  // value as 1, and 0.1f as 0.1 without the digits of its float error.
  AdManager::Instance()->ReportEvent("mixed", KVItems{{"z", true}, {"a", {}}, {"time", 0.1f}});
  auto page = Object::Create("Page");
  page->Add<PanelTag>(AdManager::SceneName::shop_panel);
  // Adding the tag and then turning the page off and on must give one panel event in total.
  page->SetActive(false);
  page->SetActive(true);
  EXPECT_THAT(heard, ElementsAre(R"({"eventName":"mixed","data":{"z":"true","a":1,"time":0.1},"level":0})",
                                 R"({"eventName":"panle","data":{"scene":"shop_panel"},"level":0})"));
}

TEST_F(SdkTest, AVideoThatStartedEndsExactlyOnce) {
  using Request = const OutsideSdk::AdvertRequest&;
  struct Case {
    std::function<void(Request)> script;
    std::vector<std::string> expected;
  };
  // With no script neither callback runs. Two failures give one "fail". After a reward, both a
  // second success and a late failure are ignored, so "reward" stands alone.
  for (const Case& each :
       {Case{nullptr, {}}, Case{[](Request r) { r.showFailed(), r.rewardFailed(); }, {"fail"}},
        Case{[](Request r) { r.rewarded(), NimbraSdk::Instance()->InvokeVideoSuccess(), r.showFailed(); },
             {"reward"}}}) {
    outside().Script = each.script;
    AdManager::Instance()->ShowVideo(hear("reward"), hear("fail"));
    // The exchange also empties the list, so the next case starts from nothing.
    EXPECT_EQ(std::exchange(heard, {}), each.expected);
  }
}

TEST_F(SdkTest, AChannelWithoutAnImplementationStillAnswersFromTheLocalArchive) {
  engine::Settings::Override({{"channel", 7}});
  // Starts at -1 so that a callback that never came can't pass for an answer of version 0.
  int64_t version = -1;
  AdManager::Instance()->LoadCloudArchieve("key", [&](const auto& entry) { version = entry.Version; }, {});
  EXPECT_EQ(version, 0);
  EXPECT_EQ(NimbraSdk::GetVersionCode(), "1.0.0.230830_w_release");
  // Taking the one expected error also clears it; otherwise the fixture's destructor, which
  // expects none, would fail the test.
  EXPECT_EQ(engine::Log::TakeErrors(), 1);
}

TEST_F(SdkTest, TheArchiveIsAJsonObjectAndADamagedOneIsKept) {
  const std::string key = LocalHostCloudArchiveServer::KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STORE_KEY;
  Store::Set(key, R"({"k": {"Version": "damaged"}})");
  AdManager::Instance()->SetCloudArchieve("k", 5, "text");
  // Reads the store again, so the next check sees what was written out and not what was left in
  // memory.
  Store::Load();
  EXPECT_EQ(Store::Get(key), R"({"k":{"Key":"k","Version":5,"Content":"text"}})");
  // The key itself now holds the new archive, so the damaged text has to survive elsewhere in the
  // same file.
  EXPECT_THAT(engine::Files::Read(folder.Path() / "store.json").value(), testing::HasSubstr("damaged"));
}

TEST_F(SdkTest, ABridgeAnswerReachesItsOwnHandlerOnce) {
  auto handler = [](const char* name) {
    return CallBackHandler::Register(
        std::make_shared<GetCacheSizeResultHandler>([name](int64_t) { heard.push_back(name); }));
  };
  int64_t first = handler("first"), second = handler("second");
  // The repeated id must do nothing the second time, and must not use up the other handler.
  for (int64_t id : {first, first, second}) CallBackHandler::Run(id, int64_t{1});
  SessionInvoker::ReceiveSession(3);
  SessionInvoker::Invoke("{}");
  EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(SdkTest, AToastShowsForItsWholeDuration) {
  SdkToast::Toast("Hello", false, 1);
  // 54 frames and then 12 more: the toast of one second is still up at 0.9 s and gone by 1.1 s.
  RunSeconds(0.9);
  EXPECT_TRUE(ToastGUI::Instance()->IsPlaying);
  RunSeconds(0.2);
  EXPECT_FALSE(ToastGUI::Instance()->IsPlaying);
}

using StandInTest = PlayTest;

TEST_F(StandInTest, TheVideoCardPausesTheGameAndPaysOnlyWhenWatched) {
  Play("world");
  App::Instance()->ClearBackKeyHolds();
  auto show = [] {
    AdManager::Instance()->ShowVideo(
        [] { heard.push_back(App::Instance()->IsPaused() ? "too early" : "reward"); }, hear("fail"));
  };
  show();
  // At 2.5 s the card still holds the game, and Escape then counts as a failure. Closing it after
  // 1 s fails too, while 3.2 s untouched pays.
  Play("wait 2.5");
  EXPECT_TRUE(App::Instance()->IsPaused());
  Play("key Escape");
  show();
  Play("wait 1\n tap StandInCard/Canvas/Panel/Close");
  show();
  Play("wait 3.2");
  EXPECT_THAT(heard, ElementsAre("fail", "fail", "reward"));
}

TEST_F(StandInTest, AListAskedForTwiceIsClosedOnce) {
  Play("world");
  // The second request comes while the first list is open. Were two stacked, the single tap on
  // Close would leave the game paused.
  for (int times = 0; times < 2; ++times) desktop::StandInCard::ShowList(word::kOk, {});
  Play("wait 0.5\n tap StandInCard/Canvas/Panel/Close");
  EXPECT_FALSE(App::Instance()->IsPaused());
}

}  // namespace
