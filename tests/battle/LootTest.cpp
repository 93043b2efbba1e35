// From a blow to the wallet.
#include "battle/stage/loot/CoinObjectPool.h"
#include "core/App.h"
#include "data/save/SaveText.h"
#include "engine/storage/Store.h"
#include "support/BattleTest.h"

namespace {

using namespace GameHost;
using engine::Random;

// Drops start at a height of 52. A coin comes to rest near 45, as the pause test measures.
constexpr Vec2 kOverTheRoad{0, 52};

class LootTest : public BattleTest {
 protected:
  // An empty wallet lets the tests compare balances directly with the loot they dropped.
  LootTest() { StartAt(1, {}, {{"Property_Gold", 0}, {"Property_Meat", 0}, {"Property_Candy", 0}}); }
};

// Each case checks two moments: the number of coins right after the drop, and the wallet once they
// have been collected.
TEST_F(LootTest, GoldIsSplitIntoCoinsByItsAmountAndSource) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  struct Case {
    int64_t amount;
    int source, count;
    bool isBuff, hasEnded;
    int coins;
    double paid;
  };
  // Each coin carries a whole share and the remainder is lost: 1001 makes two coins of 500, which
  // pay 1000. A count above zero fixes the number of coins, so 70 in 7 pays 10 each. After the
  // ending 1500 pays 3000, but the largest amount stays at the limit instead of overflowing when
  // doubled.
  const Case cases[] = {
      {0, kGoldFromHit, 0, false, false, 0, 0},
      {1000, kGoldFromHit, 0, false, false, 1, 1000},
      {1001, kGoldFromHit, 0, false, false, 2, 1000},
      {1500, kGoldFromHit, 0, true, false, 4, 1500},
      {1500, kGoldFromHit, 0, true, true, 4, 3000},
      {1500, kGoldCounted, 0, true, false, 2, 1500},
      {2'000'000'000'000, kGoldCounted, 0, false, false, 5, 2e12},
      {70, kGoldCounted, 7, false, false, 7, 70},
      {100, kGoldFromFieldObject, 0, false, false, 1, 100},
      {101, kGoldFromFieldObject, 0, false, false, 2, 100},
      {kMost, kGoldCounted, 1, false, true, 1, static_cast<double>(kMost)},
  };
  // Emptying the wallet counts as spending, and level-up windows would get in the way.
  UserProperty::AccountLevel = 999;
  for (const Case& drop : cases) {
    SCOPED_TRACE(drop.amount);
    UserProperty::Gold.SetValue(0);
    // A value of 1 turns the doubling on and -1 turns it off, so it is set anew for each case.
    UserProperty::ClearAllStage = drop.hasEnded ? 1 : -1;
    RequestGoldDrop(kOverTheRoad, drop.amount, drop.source, drop.count, drop.isBuff);
    EXPECT_EQ(GameHost::GoldCoinPool->ActiveCount(), drop.coins);
    // A drop pays nothing by itself; the gold arrives when its coins are collected.
    EXPECT_EQ(UserProperty::Gold.Value(), 0);
    Play("wait 4");
    EXPECT_EQ(UserProperty::Gold.Value(), drop.paid);
  }
}

// The pool holds 40 pieces. The 41st, 42nd and 43rd push out those worth 1, 2 and 3, which are
// paid at once as 6. The rest follow later, and the total of 946 shows that none was lost or paid
// twice.
TEST_F(LootTest, ThePieceThatOverflowsThePoolPushesOutTheOldestAndEachIsPaidOnce) {
  for (int amount = 1; amount <= 43; ++amount) RequestMeatDrop(kOverTheRoad, amount);
  EXPECT_EQ(GameHost::MeatPool->ActiveCount(), 40);
  EXPECT_EQ(UserProperty::Meat.Value(), 1 + 2 + 3);
  Play("wait 4");
  EXPECT_EQ(GameHost::MeatPool->ActiveCount(), 0);
  EXPECT_EQ(UserProperty::Meat.Value(), 43 * 44 / 2);
}

TEST_F(LootTest, LootInFlightIsPaidOnceBeforeTheStageIsSaved) {
  GameHost::StageChanger->CheckStageChange(eBattleStageState::ForceClear);
  Play("wait 0.6");
  RequestGoldDrop(kOverTheRoad, 500, kGoldCounted, 5);
  RequestMeatDrop(kOverTheRoad, 7);
  RequestCandyDrop(kOverTheRoad, 3);
  Play("wait 0.4");

  // Reads the stored text and not UserProperty, because loot paid only in memory would be missing
  // after a restart.
  const Json saved = Json::parse(*save::getDecryptData(engine::Store::Get(UserProperty::SAVE_KEY)));
  EXPECT_EQ(saved["Score_CurrentStage"], 2);
  EXPECT_EQ(saved["Property_Gold"], 500);
  EXPECT_EQ(saved["Property_Meat"], 7);
  EXPECT_EQ(saved["Property_Candy"], 3);
  Play("wait 4");
  // The coins had their usual time to arrive after being paid early, and must not pay again.
  EXPECT_EQ(UserProperty::Gold.Value(), 500);
}

TEST_F(LootTest, DuringAPauseACoinLandsButIsNotCollected) {
  App::Instance()->RequestPauseGame();
  const auto coin = GameHost::GoldCoinPool->PopObj(kOverTheRoad);
  coin->GoldAmount = 9;
  Play("wait 5");
  // Accepts a resting height between 42.6 and 47.8, below the 52 it started from.
  EXPECT_NEAR(coin->Host()->Position().y, 45.2, 2.6);
  EXPECT_EQ(UserProperty::Gold.Value(), 0);
  App::Instance()->RequestResumeGame();
  Play("wait 1.1");
  EXPECT_EQ(UserProperty::Gold.Value(), 9);
}

TEST_F(LootTest, ABlowIsDividedByTheDefenceAndOnlyABeastsCanBeCritical) {
  const auto wreck = Wrecks().at(0);
  wreck->Stat.HP = wreck->Stat.MaxHP = 1000;
  wreck->Stat.Def = 2;
  // Fixing the random draw makes the damage exact. A draw of 0 gives the low end of the spread and
  // 1 the high end.
  const auto strike = [](float luck, float criRatio, bool isSupport) {
    Random::Foretell({luck});
    return SendDamageToWreck(160, criRatio, Vec3(0), isSupport);
  };

  // With a defence of 2, a blow of 160 gives 70 at the lowest draw and 85 at the highest. The
  // critical ratio of 3 makes 255 of the 85, but support fire stays at 85. Together they take 410
  // from the 1000.
  EXPECT_FLOAT_EQ(strike(0, -1, false), 70);
  EXPECT_FLOAT_EQ(strike(1, 3, false), 255);
  EXPECT_FLOAT_EQ(strike(1, 3, true), 85);
  EXPECT_FLOAT_EQ(wreck->Stat.HP, 590);

  // A dead wreck takes no damage through either overload, and both report 0.
  wreck->SetCurrentState(ePawnState::Battle_Death);
  EXPECT_EQ(SendDamageToWreck(160, -1, Vec3(0), false), 0);
  EXPECT_EQ(SendDamageToWreck(wreck, Vec3(0), 160, -1, false), 0);
}

TEST_F(LootTest, GoldPerMinuteIsAveragedAtPlainSpeed) {
  UserProperty::BeastGoldPerMinute = 100;
  GameDB->GameSpeedBuffRatioCached = 14;
  App::Instance()->LastLootGoldTime = App::CurrentTime();
  // No time has passed since the last loot, so the gold is only buffered and the average stays as
  // it was.
  CalcAverageGoldPerMinute(1400);
  EXPECT_EQ(UserProperty::BeastGoldPerMinute, 100);

  engine::Clock::Skip(TimeSpan::FromMinutes(2));
  CalcAverageGoldPerMinute(4200);
  // The buffered 1400 and the new 4200 make 2800 a minute over two minutes. The speed ratio of 14
  // counts as 1.4, which leaves 2000 at plain speed. A hundredth of that, 20, joins 99 hundredths
  // of the old 100.
  EXPECT_NEAR(UserProperty::BeastGoldPerMinute, 99 + 20, 1e-6);
  EXPECT_EQ(gpmBuffer, 0);
}

// The time away is paid for by itself, and is no time in which the battle earned nothing.
TEST_F(LootTest, TheAverageAfterTimeAwayCountsOnlyTheMinutesPlayed) {
  UserProperty::BeastGoldPerMinute = 100;
  App::Instance()->LastLootGoldTime = App::CurrentTime();
  Play("away 3600");
  // Only this minute may count: 300 gold in it adds 3. Spread over the hour away as well, it would
  // add about 0.05.
  engine::Clock::Skip(TimeSpan::FromMinutes(1));
  CalcAverageGoldPerMinute(300);
  // And the frame that the return took.
  EXPECT_NEAR(UserProperty::BeastGoldPerMinute, 99 + 3, 0.01);
}

TEST_F(LootTest, ExperienceCarriesOverSeveralLevelsAndStopsAtTheLast) {
  const auto need = [](int level) { return GameDB->AccountDic.At(level).EXP; };
  // Pays for levels 1 and 2 exactly, with one point left over to show at level 3.
  AddExp(need(1) + need(2) + 1);
  EXPECT_EQ(UserProperty::AccountLevel, 3);
  EXPECT_EQ(UserProperty::AccountEXP, 1);

  UserProperty::AccountLevel = 997;
  AddExp(1e300);
  EXPECT_EQ(UserProperty::AccountLevel, 999);
  AddExp(1e300);
  // At the last level experience goes to the stack. Only the second gift is there; had the rest of
  // the first been kept too, it would hold 2e300.
  EXPECT_EQ(UserProperty::StackedAccountEXP, 1e300);
}

}  // namespace
