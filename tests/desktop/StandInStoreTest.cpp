#include "desktop/StandInStore.h"
#include "platform/store/GameServiceIds.h"
#include "support/BattleTest.h"

namespace {

using StandInStoreTest = BattleTest;

bool Shows(std::string_view text) {
  return std::ranges::any_of(drive::VisibleTexts(),
                             [&](const auto& seen) { return seen.text.find(text) != std::string::npos; });
}

TEST_F(StandInStoreTest, TheRecordsGroupTheStagesAsTheScore) {
  StartAt(1);
  desktop::StandInStore store;
  store.ReportScore(GameServiceIds::Leaderboard_ExpLeader, 335793, {});
  store.ShowLeaderboard(GameServiceIds::Leaderboard_ExpLeader);
  // Lets frames pass before the texts are looked for.
  Play("frames 2");
  EXPECT_TRUE(Shows("335,793"));
  EXPECT_TRUE(Shows("Stages 801 to 1,000"));
  EXPECT_TRUE(Shows("Stages 1,001 to 1,200"));
}

}  // namespace
