// What the publisher hears of a game that is being played.
#include <gmock/gmock.h>

#include "support/LobbyPageTest.h"

namespace {

using testing::ElementsAre;

class Analytics : public LobbyPageTest {
 protected:
  ~Analytics() override { engine::Log::Listen({}); }

  // Collects the events of that name from now on.
  void ListenFor(const std::string& eventName) {
    // The name is captured by value because callers pass temporaries that are gone before the
    // first line arrives.
    engine::Log::Listen([this, eventName](auto, std::string_view line) {
      if (!line.starts_with("[StandIn] ReportEvent ")) return;
      const Json event = Json::parse(line.substr(line.find('{')));
      if (event["eventName"] == eventName) events.push_back(event);
    });
  }

  std::vector<Json> events;
};

TEST_F(Analytics, AFailedStageIsReportedWithItsTime) {
  StartAt(7);
  ListenFor("game");
  Play("wait 3");
  ChangeStage(eBattleStageState::CheatClearFail);

  Json failure = events.at(0);
  EXPECT_GE(failure["data"]["time"].get<float>(), 3);
  // The time varies from run to run, so it is checked on its own and then zeroed to let the whole
  // event be compared as text.
  failure["data"]["time"] = 0;
  EXPECT_EQ(
      failure.dump(),
      R"({"eventName":"game","data":{"id":7,"is_start":0,"is_exception":0,"iswin":0,"time":0},"level":0})");
}

TEST_F(Analytics, EveryPageIsReportedOnceAsItComesIntoView) {
  Open({});
  ListenFor("panle");
  // Beast is tapped twice in a row, so twelve taps must give eleven reports.
  for (const std::string tab : {"Equip", "Beast", "Beast", "Upgrade", "Battle", "Invent", "Rewards", "Book",
                                "Boss", "Shop", "Market", "Lobby"})
    Play("tap " + tab + "Tab\n wait 0.2");

  std::vector<std::string> pages;
  for (const Json& event : events) pages.push_back(event["data"]["scene"]);
  EXPECT_THAT(pages, ElementsAre("adandon_panel", "monster_study", "produce_study", "fight_study",
                                 "invention", "task", "monster_illustrated", "enemy_illustrated", "ad_panel",
                                 "resources_panel", "main"));
}

}  // namespace
