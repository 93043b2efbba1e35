/*
 * Checks which maps, bosses, wrecks, props and troops a stage may use. The finders take no table
 * and mostly no stage: they read the current stage and the index worked out from it, so each check
 * first moves there through GoTo. The expected ids come from stages on either side of a change of
 * theme or region.
 */
#include "core/IDFinder.h"

#include <gmock/gmock.h>

#include "support/GameDataTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using IDFinderTest = GameDataTest;

// The order matters: the index is worked out from the stage just set, and the finders would
// otherwise still answer for the previous one.
void GoTo(int stage) {
  UserProperty::CurrentStage = stage;
  GameHost::updateStagePeriodIndex();
}

TEST_F(IDFinderTest, MapsAndBossesFollowThemeAndRegion) {
  // Stage 200 still has a map of the first theme, and 201 opens the next.
  for (auto [stage, map] : {std::pair{1, 3001101},
                            {11, 3001401},
                            {13, 3001101},
                            {14, 3001201},
                            {16, 3001301},
                            {100, 3101301},
                            {200, 3101301},
                            {201, 3002401},
                            {1801, 3000401}}) {
    GoTo(stage);
    EXPECT_EQ(IDFinder::FindCurrentStageMapID(), map) << stage;
  }
  for (auto [stage, boss] : {std::pair{100, 4101302}, {200, 4101301}, {1900, 4109302}, {2000, 4100301}}) {
    GoTo(stage);
    EXPECT_EQ(IDFinder::FindCurrentStageBossID(stage), boss) << stage;
  }
  EXPECT_EQ(db.GetMapTypeById(3001201), eMapType::EnterCity);
  // An id with an unknown region digit, or too short to have one, counts as AnyWhere.
  EXPECT_EQ(db.GetMapTypeById(3001501), eMapType::AnyWhere);
  EXPECT_EQ(db.GetMapTypeById(3001), eMapType::AnyWhere);
}

TEST_F(IDFinderTest, WrecksAreTheThemesOwnAndPropsAreShared) {
  // Null entries are enough, as only the ids are looked at.
  for (const int id : {2102299, 2102399, 2102300, 2102400, 2101301}) db.WreckDic.Add(id, nullptr);
  for (const int id : {2401301, 2401101, 2401002, 2404001}) db.ProbDic.Add(id, nullptr);
  GoTo(206);
  EXPECT_THAT(IDFinder::FindCurrentStageWreckIDs(), ElementsAre(2102399, 2102300));
  EXPECT_THAT(IDFinder::FindCurrentStageProbIDs(), ElementsAre(2401002, 2401301));
  EXPECT_THAT(IDFinder::FindCurrentStageBollardIDs(), IsEmpty());

  GoTo(601);
  EXPECT_THAT(IDFinder::FindRockTypeWreckIDs(), IsEmpty());
  GoTo(1801);
  EXPECT_THAT(IDFinder::FindRockTypeWreckIDs(), ElementsAre(2100101, 2200101, 2200102, 2200201, 2200202));
}

TEST_F(IDFinderTest, TroopsKeepToTheirRegionsAndRoles) {
  for (auto [id, region, role] : {std::tuple{2309001, eMapType::City, eTroopRole::Ground},
                                  {2309002, eMapType::AnyWhere, eTroopRole::Ground},
                                  {2309003, eMapType::AnyWhere, eTroopRole::Fly},
                                  {2307001, eMapType::AnyWhere, eTroopRole::Ground}}) {
    TroopDB troop;
    troop.CoverageRegion = {region};
    troop.Role = role;
    db.TroopDBDic.Add(id, troop);
  }
  // Stage 1805 is outside the city and 1806 inside, so only the city troop changes. 2307001 fits
  // by region and role but appears in neither list: the id has a say as well.
  GoTo(1805);
  EXPECT_THAT(IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Ground), ElementsAre(2309002));
  GoTo(1806);
  EXPECT_THAT(IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Ground), ElementsAre(2309001, 2309002));
}

}  // namespace
