/*
 * Presses the developer hotkeys and tries the error popup, the frame rate meter and the merge
 * calculator. The keys work only once the developer setting is overridden, which Start does before
 * it opens the page; a case that calls Open alone sees the game as a player does. Results are read
 * from UserProperty and from global switches such as the time scale and the cage's cheat mode. The
 * calculator needs no page and is called directly.
 */
#include "core/App.h"
#include "engine/storage/Settings.h"
#include "lobby/ItemBeastCage.h"
#include "meta/developer/CheckFrameRate.h"
#include "meta/developer/LogHandler.h"
#include "meta/developer/UnionCalculator.h"
#include "support/LobbyPageTest.h"

namespace {

using engine::Clock;

class DeveloperTools : public LobbyPageTest {
 protected:
  void Start() {
    engine::Settings::Override({{"developer", true}});
    // Merging needs cleared stages.
    Open({}, {{"Score_MaxClearStage", 5}});
  }
};

TEST_F(DeveloperTools, APlayerHasNoHotkeys) {
  Open({});
  const int64_t candy = UserProperty::Candy.Value();
  Play("key 3\n key F6\n wait 3");
  EXPECT_EQ(UserProperty::Candy.Value(), candy);
  EXPECT_EQ(UserProperty::CurrentStage, 1);
}

TEST_F(DeveloperTools, ChordsAlsoRunThePlainKeyAndStopAtTheLimits) {
  Start();
  // A reference, so the later checks read the level as it stands after each key.
  const int& level = UserProperty::InventLevel.At(eInvent::AddAtk).Level;
  // The chord adds ten and the plain key it contains adds one more, which makes 11.
  Play("key LeftControl+V");
  EXPECT_EQ(level, 11);
  Play("key LeftShift+V\n key LeftControl+V");
  EXPECT_EQ(level, 100);
  Play("key B\n key V");
  EXPECT_EQ(UserProperty::InventLevel.At(eInvent::ReduceBeastLevelUpCost).Level, 91);

  Play("key LeftShift+1\n key 1");
  EXPECT_EQ(UserProperty::Meat.Value(), 50);
  Play("key LeftControl+RightBracket\n key LeftShift+LeftBracket");
  EXPECT_EQ(UserProperty::BeastUnionCount, 49u);
  // The count is unsigned, so a step below zero would wrap to a huge number instead of stopping at
  // 0.
  Play("key LeftAlt+LeftBracket");
  EXPECT_EQ(UserProperty::BeastUnionCount, 0u);
}

TEST_F(DeveloperTools, EquipmentKeysWrapAndAnUnknownItemDoesNoHarm) {
  Start();
  Play("key O\n key I");
  ASSERT_FALSE(UserProperty::EquipList.empty());
  // Going back from the first item leads round to the last key of the table.
  EXPECT_EQ(UserProperty::EquipList.back()->ID, GameHost::GameDB->EquipItemDic.Keys().back());
  // This chord adds an item with the id 0, which is in no table. Opening the equipment page must
  // survive drawing it.
  Play("key LeftAlt+U\n tap EquipTab\n wait 0.5");
  EXPECT_EQ(UserProperty::EquipList.back()->ID, 0);
  EXPECT_FALSE(drive::IsReady("Corner/Emergency")) << "shown, it could be held or worn";
}

TEST_F(DeveloperTools, TheOverclockRunsTwiceItsSecondsAndASecondStartOnlyLengthensIt) {
  Start();
  // The second press comes one second after the first and must not switch the mode off. At 29
  // seconds it still runs, and at 31 it has ended.
  Play("key F12\n wait 1\n key F12\n wait 28");
  EXPECT_TRUE(ItemBeastCage::IsCheatMode);
  Play("wait 2");
  EXPECT_FALSE(ItemBeastCage::IsCheatMode);
  EXPECT_GT(UserProperty::BeastUnionCount, 100u);
}

TEST_F(DeveloperTools, AnErrorButNoWarningStopsTheGameBehindAPopup) {
  Open({});
  const LogHandler handler;
  engine::Log::Warning("harmless");
  EXPECT_EQ(Clock::TimeScale, 1);
  engine::Log::Error("on purpose");
  EXPECT_EQ(engine::Log::TakeErrors(), 1);
  EXPECT_EQ(Clock::TimeScale, 0);
  // Waits in a script go on although the time scale is 0, so the popup can still appear and name
  // the error.
  EXPECT_NE(Play("wait 0.5\n look").dump().find("on purpose"), std::string::npos);
  Play("tap Right");
  EXPECT_EQ(Clock::TimeScale, 1);
}

TEST_F(DeveloperTools, TheMeterReadsOnceASecond) {
  Open({});
  const auto label = Object::Create("Meter")->Add<engine::Text>();
  label->Host()->Add<CP_CheckFrameRate>();
  // The label keeps its first text at 0.9 seconds and has its first reading at 1.1.
  Play("wait 0.9");
  EXPECT_EQ(label->GetText(), "FPS Checker");
  Play("wait 0.2");
  EXPECT_EQ(label->GetText(), "60.00");
}

// One beast of grade 6 takes 32 of grade 1, merged in 16 + 8 + 4 + 2 + 1 = 31 steps.
TEST(UnionCalculator, MergesDoubleFromGradeToGradeDownward) {
  const std::string report = UnionCalculator::CalcUnionMeatCount(6);
  for (const char* piece :
       {"총 31 번\n\n1 등급 :\t16 번\n2 등급 :\t8 번\n", "5 등급 :\t0 마리\n6 등급 :\t1 마리\n",
        "고기 소비\n\n5 등급 :\t30 번\n30 등급 :\t1 번\n60 등급 :\t0 번\n"}) {
    EXPECT_NE(report.find(piece), std::string::npos) << piece;
  }
  // Grade 30 takes 2^29 - 1 = 536870911 merges. It is the last grade accepted, and 31 throws.
  EXPECT_TRUE(UnionCalculator::CalcUnionMeatCount(30).starts_with("합성 횟수 총 536870911 번"));
  EXPECT_THROW(UnionCalculator::CalcUnionMeatCount(31), std::out_of_range);
}

}  // namespace
