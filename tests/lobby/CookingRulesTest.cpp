/*
 * Checks what two items cook into, how long that takes and how loot is drawn. A foretold number
 * settles the branch under test, and repeated picks on a moving clock collect the ids that the
 * remaining chance can produce. Ids carry the grade in their ten-thousands, so the tests can build
 * items and read results from the number.
 */
#include <map>
#include <set>

#include "lobby/equip/UIEquipCooker.h"
#include "support/GameDataTest.h"

namespace {

using Cooker = UIEquipCooker;

class CookingRules : public NewPlayerTest {
 protected:
  static EquipDataPtr Item(int id, int level = 1) { return std::make_shared<EquipData>(id, level, 0); }
  // Grade 2 gives 1900101 + 20000 = 1920101.
  static EquipDataPtr OfGrade(int grade, int level) { return Item(1900101 + 10000 * grade, level); }

  // How often each id comes out, while the clock moves as it does between two finds.
  static std::map<int, int> Tally(int count, const std::function<int()>& pick) {
    // Restarting the calendar lets each tally begin at the same moment, whatever ran before it.
    engine::Clock::UseVirtualCalendar(DateTime::Of(2026, 1, 1));
    std::map<int, int> tally;
    for (int i = 0; i < count; ++i) {
      engine::Clock::Skip(TimeSpan::FromSeconds(1));
      ++tally[pick()];
    }
    return tally;
  }

  static std::set<int> Seen(const std::map<int, int>& tally, const std::function<int(int)>& trait) {
    std::set<int> seen;
    for (const auto& [id, count] : tally) seen.insert(trait(id));
    return seen;
  }
};

// The time follows the higher grade, ten minutes for each up to 40, and 59.9 for grade 5. Levels
// stop at 30, which 20 and 15 would exceed. Swapping the plates must change neither result.
TEST_F(CookingRules, TheBetterItemSetsTheTimeAndTheOtherAddsLevels) {
  struct Case {
    int gradeA, levelA, gradeB, levelB, level;
    float minutes;
  };
  for (const Case& c : {Case{2, 10, 2, 5, 16, 20},
                        {3, 1, 1, 30, 5, 30},
                        {4, 12, 4, 12, 27, 40},
                        {1, 1, 1, 1, 2, 10},
                        {5, 3, 1, 1, 4, 59.9f},
                        {5, 20, 5, 15, 30, 59.9f}}) {
    const auto a = OfGrade(c.gradeA, c.levelA), b = OfGrade(c.gradeB, c.levelB);
    EXPECT_EQ(Cooker::GetCookedItem(a, b)->Level, c.level);
    EXPECT_EQ(Cooker::GetCookedItem(b, a)->Level, c.level);
    EXPECT_EQ(Cooker::GetCookTime(b, a), c.minutes);
  }
}

TEST_F(CookingRules, TwinsKeepTheirKindAndSeldomGainAGrade) {
  const auto cook = [](int a, int b, float luck) {
    engine::Random::Foretell({luck});
    return Cooker::GetCookedItem(Item(a), Item(b))->ID;
  };
  // The two ids differ only in grade. Luck has to be below 0.05 to gain one, so 0.05 itself keeps
  // the better grade of the two.
  EXPECT_EQ(cook(1910302, 1930302, 0.05f), 1930302);
  EXPECT_EQ(cook(1910302, 1930302, 0.049f), 1940302);
  // With no item at the next grade the lucky case keeps the better one, as it does at grade 5.
  db.EquipItemDic.Remove(1940302);
  EXPECT_EQ(cook(1910302, 1930302, 0), 1930302);
  EXPECT_EQ(cook(1950302, 1950302, 0), 1950302);
}

TEST_F(CookingRules, AMixedDishKeepsOnlyASharedRole) {
  const auto role = [](int id) { return static_cast<int>(EquipData::GetRole(id)); };
  const auto cook = [](int a, int b, float luck) {
    return Tally(500, [=] {
      // Foretelling anew before each pick keeps the branch fixed, while the choice of the dish
      // still varies.
      engine::Random::Foretell({luck});
      return Cooker::GetCookedItem(Item(a), Item(b))->ID;
    });
  };

  // The first pair shares a role and misses the luck at 0.175 exactly; the second has two roles
  // and falls just below it.
  const auto sameRole = cook(1920102, 1910202, 0.175f), lucky = cook(1920102, 1910203, 0.174f);
  EXPECT_EQ(Seen(sameRole, role), std::set{role(1920102)});
  EXPECT_EQ(Seen(sameRole, EquipData::GetGrade), std::set{2});
  EXPECT_EQ(Seen(lucky, role).size(), 4u);
  EXPECT_EQ(Seen(lucky, EquipData::GetGrade), (std::set{2, 3}));
}

TEST_F(CookingRules, LootOpensAfterItsStageAndFallsByWeight) {
  const auto grades = [](int stage) {
    UserProperty::MaxClearStage = stage;
    return Seen(Tally(300, Cooker::GetAllRandomEquipItem), EquipData::GetGrade);
  };
  EXPECT_EQ(grades(100), std::set{1});
  EXPECT_EQ(grades(101), (std::set{1, 2}));
  UserProperty::MaxClearStage = 0;
  EXPECT_EQ(Cooker::GetAllRandomEquipItem(), Cooker::kNoItem);

  db.EquipItemDic.At(1910101).DropChance = 3;
  db.EquipItemDic.At(1910102).DropChance = 1;
  db.EquipItemDic.At(1910103).DropChance = 0;
  const auto tally = Tally(4000, [] { return Cooker::randomPickEquipItem({1910101, 1910102, 1910103}); });
  // Weights of 3, 1 and 0 give the first item three quarters of 4000 picks. The standard deviation
  // is about 27, so 100 leaves ample room.
  EXPECT_NEAR(tally.at(1910101), 3000, 100);
  EXPECT_FALSE(tally.contains(1910103));
}

}  // namespace
