// The team on the road: its slots and lanes, the questions about it, and the camera that follows it.
#include <gmock/gmock.h>

#include <set>

#include "battle/actors/GaugeBar.h"
#include "battle/stage/BehaviorScore.h"
#include "battle/stage/beasts/BattleCamera.h"
#include "battle/stage/field/MapBlocks.h"
#include "battle/stage/projectile/RangeCreator.h"
#include "battle/stage/scenery/MapMultiScroll.h"
#include "core/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "support/BattleTest.h"

namespace {

using testing::ElementsAre;
using enum ePawnState;

// Runs the team and its camera through the real generator, finder and camera director, and reads
// the results from the live beasts and the view. Team tests bring beasts in with StartAt or hand a
// record to EnterTheBattle, then look at slots, lanes and who still counts as fighting. Slots hold
// records while the field holds beasts, and several tests depend on the two changing separately.
// Camera tests begin on stage 1 and send reports by hand, so that the place the view should reach
// follows from the numbers given.
constexpr int kClose = 1000010, kTank = 1000020, kFly = 1000030, kLong = 1000040;

class TeamTest : public BattleTest {
 protected:
  static BattleBeastGenerator& Generator() { return *GameHost::BattleBeastGenerator; }
  // Raises the shared serial first, so no two records made here carry the same one.
  static BeastDataPtr Record(int id, float stamina) {
    return std::make_shared<BeastData>(id, ++UserProperty::SerialBeast, false, stamina);
  }
};

TEST_F(TeamTest, EveryStageGivesEachBeastALaneOfItsOwn) {
  StartAt(1, {kClose, kTank, kFly, kLong, kClose});
  for (int stage = 0; stage < 4; ++stage) {
    std::set<int> lanes;
    for (const auto& beast : Team()) lanes.insert(beast->PlayStat.CurStageLaneIndex);
    // A set drops duplicates, so five entries for five beasts mean that no lane was given twice.
    EXPECT_EQ(lanes.size(), 5u);

    // Lets the beasts walk apart, so that the common start checked below can only come from the
    // stage change.
    Play("wait 4");
    ChangeStage(eBattleStageState::ForceClear);
    for (const auto& beast : Team()) {
      const float lift = beast->IsRoleByFly() ? 6 : 0;
      EXPECT_NEAR(beast->Position().x, -25.3, 0.2);
      // Lanes lie 0.468 apart, and a flyer hovers 6 above its own. In lane 2 a ground beast stands
      // at 44.4 + 0.936 = 45.336 and a flyer at 51.336.
      EXPECT_NEAR(beast->Position().y, 44.4 + 0.468 * beast->PlayStat.CurStageLaneIndex + lift, 1e-3);
    }
  }
}

TEST_F(TeamTest, ASpentBeastGetsALastPointAtLoadingButNotWhenItIsSentIn) {
  StartAt(1, {kClose}, {{"Beast_BeastSlots", {{"0", {{"Stamina", 0}}}}}});
  EXPECT_NE(Team().at(0)->CurrentState(), Battle_Escape);
  EXPECT_GE(Team().at(0)->Stat.Stamina(), 1);

  // The same empty stamina that loading raised to at least 1 is left alone here, and the beast
  // flees at once.
  Generator().EnterTheBattle({1, Record(kTank, 0)});
  EXPECT_EQ(Team().at(1)->CurrentState(), Battle_Escape);
}

TEST_F(TeamTest, LevellingASpeciesShowsItsFightingMutantsNewMaximumOnTheFieldAndInTheSlot) {
  StartAt(1, {kClose + 1}, {{"Beast_BeastSlots", {{"0", {{"Stamina", 50}}}}}});
  const auto mutant = Team().at(0);
  const float stamina = mutant->Stat.Stamina(), before = mutant->MainGauge()->Value();
  UserProperty::Gold.SetValue(GameHost::GameDB->GetBeastLevelUpCost(kClose));
  // The level belongs to the species, so the request names kClose although the beast in the slot
  // is its mutant, kClose + 1.
  ASSERT_TRUE(GameHost::RequestBeastLevelUp(kClose));

  const float ratio = stamina / GameHost::GameDB->GetBeastMaxStamina(kClose + 1);
  // Makes sure the maximum grew enough to matter. The stamina stays while the maximum rises: 50 of
  // 100 would become 50 of 110, or about 0.45. A gauge that was not refreshed would then fail the
  // next two checks.
  ASSERT_LT(ratio, 0.99f * before);
  EXPECT_FLOAT_EQ(mutant->MainGauge()->Value(), ratio);
  EXPECT_FLOAT_EQ(GameHost::Bind->Lobby->LaneSlots.At(0)->StaminaGauge->Value(), ratio);
}

TEST_F(TeamTest, ALatecomerStartsBehindTheTeamAndSavesTheStageFromFailing) {
  StartAt(5, {kClose});
  Play("wait 5");
  const auto first = Team().at(0);
  Generator().EnterTheBattle({3, Record(kTank, 50)});
  EXPECT_FLOAT_EQ(Team().at(1)->Position().x, first->Position().x - 23);

  Generator().ExitTheBattle({0});
  Generator().ExitTheBattle({3});
  Play("wait 0.3");
  // The field is without a fighter for only 0.3 seconds, and the newcomer arrives before the stage
  // is given up. When the last beast leaves later and nobody follows, the stage does fall from 5
  // to 4.
  Generator().EnterTheBattle({1, Record(kLong, 50)});
  Play("wait 3");
  EXPECT_EQ(UserProperty::CurrentStage, 5);
  EXPECT_EQ(first->CurrentState(), Battle_Escape);

  Generator().ExitTheBattle({1});
  AwaitCurtain();
  EXPECT_EQ(UserProperty::CurrentStage, 4);
  EXPECT_EQ(UserProperty::BeastSlots.Count(), 0);
  EXPECT_FALSE(first);
}

TEST_F(TeamTest, SwappingSlotsMovesRecordsAndNoBeasts) {
  StartAt(1, {kClose, kTank});
  const auto team = Team();
  // Traced through: the first swap puts the tank in 0 and the close beast in 1, the second moves
  // the latter to 4, the third moves the tank to 2. The last swaps two empty slots and must not
  // create a record.
  for (const SlotSwapInfo swap : {SlotSwapInfo{0, 1}, {1, 4}, {2, 0}, {0, 3}})
    Generator().SwapBeastInSlot(swap);

  EXPECT_EQ(UserProperty::BeastSlots.Count(), 2);
  EXPECT_EQ(UserProperty::BeastSlots.At(2)->ID, kTank);
  EXPECT_EQ(UserProperty::BeastSlots.At(4)->ID, kClose);
  EXPECT_EQ(Team(), team);
}

TEST_F(TeamTest, TheFinderKnowsRolesRangesAndWhoHasFled) {
  StartAt(1, {kClose, kTank, kFly, kLong});
  const auto team = Team();
  const auto close = team[0], tank = team[1], flyer = team[2], fled = team[3];
  for (auto [beast, x] : {std::pair{close, 0.f}, {tank, 4.f}, {flyer, 8.f}, {fled, -6.f}}) {
    beast->Host()->SetPosition({x, 45, 0});
  }
  fled->SetCurrentState(Battle_Escape);
  const BattleBeastFinder& finder = *Generator().Finder;

  EXPECT_THAT(finder.FindBeastOrderByDescRightSide(), ElementsAre(flyer, tank, close));
  EXPECT_EQ(finder.FindClosestBeast(0, 8), flyer);
  // The close beast stands exactly on 0 and is not found, though the flyer on 8 was found just
  // above. This search leaves out its left end and includes its right one.
  EXPECT_FALSE(finder.FindClosestBeast(0, 3));
  EXPECT_FALSE(finder.FindClosestBeast(-9, -1));
  // Here the left end does count, as the tank stands on 4. The flyer is nearer to the right end
  // but is passed over.
  EXPECT_EQ(finder.FindClosestGroundBeast(4, 8), tank);
  EXPECT_THAT(finder.FindClosestTankerOrCloseRoleBeasts(-9, 9), ElementsAre(tank, close));
  // Includes both ends and also the beast that has fled, unlike the searches above.
  EXPECT_THAT(finder.FindBeastsInRange(-6, 0), ElementsAre(close, fled));
  // The argument is the beast to leave out, and one that has fled still counts.
  EXPECT_EQ(finder.FindMostLeftSideBeast(close), fled);
  EXPECT_EQ(finder.FindMostLeftSideBeast(fled), close);
}

TEST_F(TeamTest, ABeastBreaksTheHousesItPassesUntilTheMapIsRenewed) {
  StartAt(6, {kClose});
  const auto map = GameHost::Bind->Battle->MapParent;
  const auto brokenBetween = [&](float from, float to) {
    return std::ranges::count_if(map->GetAllInChildren<MapBlockTown>(), [=](const auto& tile) {
      return RangeXInfo{from, to}.Contains(tile->Host()->Position().x) &&
             tile->SelfRenderer->Sprite->Name.starts_with("TownBroken");
    });
  };

  Until("the beast to pass", [] { return Team().at(0)->Position().x > 10; });
  EXPECT_GE(brokenBetween(-20, 8), 4);
  // Houses ahead of the beast must still be whole. The gap between 8 and 16 leaves out those it is
  // just reaching.
  EXPECT_EQ(brokenBetween(16, 500), 0);
  map->GetInChildren<MapAgent>()->SetNewMap();
  EXPECT_EQ(brokenBetween(-20, 8), 0);
}

// A late team on an early stage breaks the first houses at once, and its front runs far ahead of its rear.
TEST_F(TeamTest, TheCameraKeepsTheWholeTeamInViewWhenItsFrontRunsAhead) {
  const std::vector<int> team = {1000310, 1000321, 1000330, 1000341, 1000350};
  Json levels;
  for (const int id : team) levels[std::to_string(id)] = 2400;
  StartAt(7, team, {{"Beast_BeastFirmLevel", levels}, {"Score_MaxClearStage", 2000}});
  const auto lens = App::Instance()->BattleCamera;
  Play("wait 3");
  float worst = 0;
  for (int frame = 0; frame < 600 && UserProperty::CurrentStage == 7; ++frame) {
    const float left = lens->WorldBox().min.x;
    for (const auto& beast : Team()) {
      const ePawnState state = beast->CurrentState();
      // Beasts that are hidden, arriving or fleeing may stand outside the view and are not judged.
      if (!beast->Host()->ActiveInHierarchy() || state == Battle_Spawn || state == Battle_Escape) continue;
      // Keeps the worst shortfall of the whole run: a beast at 12 with the view's edge at 15 gives
      // -3. Starting from 0, it stays 0 if nobody falls behind.
      worst = std::min(worst, beast->Position().x - left);
    }
    Play("frames 1");
  }
  EXPECT_GE(worst, 0) << "a beast of the team stood that far beyond the view's left edge";
}

class CameraTest : public BattleTest {
 protected:
  CameraTest() { StartAt(1); }

  static Ref<engine::Camera> Lens() { return App::Instance()->BattleCamera; }
  static float X() { return Lens()->Host()->Position().x; }
  static void Report(eBehaviorState state, float x) {
    GameHost::battleCamDirector->ListenToBehaviorState(
        GameHost::BehaviorScore->Report(eCameraActType::Move, state, {x, 0, 0}));
  }
};

TEST_F(CameraTest, ItFollowsTheBestReportAndTheLeaderOfAMarch) {
  using enum eBehaviorState;
  Report(ToMove_CloseAttack, 30);
  Play("wait 1");
  // Farther ahead but of lower rank than the attack, so the camera must stay with the 30.
  Report(ToMove_CloseMove, 90);
  Play("wait 6");
  EXPECT_NEAR(X(), 30, 0.1);

  Report(ToMove_CloseMove, 60);
  // Between reports of the same kind the one farthest ahead wins, not the latest, so the view goes
  // to 60.
  Report(ToMove_CloseMove, 20);
  Play("wait 6");
  EXPECT_NEAR(X(), 60, 0.1);

  Report(ToMove_Escape, -40);
  Play("wait 6");
  // The report asks for -40, but the camera does not go back past the start.
  EXPECT_THAT(X(), testing::AllOf(testing::Ge(0), testing::Lt(3)));
}

TEST_F(CameraTest, ItZoomsOutFromItsBottomEdgeAndTheNextStageUndoesEverything) {
  const engine::Box start = Lens()->WorldBox();
  GameHost::battleCamZoomInOut->ListenToBehaviorState({eBehaviorState::ToZoom_Attack});
  Report(eBehaviorState::ToMove_LongAttack, 50);
  Play("wait 3");
  EXPECT_NEAR(Lens()->WorldBox().Size().y, start.Size().y + 7, 0.1);
  // Growing by 7 about its centre would lower the bottom edge by 3.5, so the camera has to rise by
  // as much while it zooms.
  EXPECT_NEAR(Lens()->WorldBox().min.y, start.min.y, 1e-3);

  ChangeStage(eBattleStageState::ForceClear);
  EXPECT_EQ(Lens()->WorldBox(), start);
}

TEST_F(CameraTest, FartherLayersTravelFurtherWithIt) {
  Lens()->Host()->Translate({100, 0, 0});
  // The layers follow the camera during a frame, so one must pass before they are read.
  Play("frames 1");
  std::vector<int> travelled;
  for (const auto& layer : GameHost::Bind->Battle->MapParent->GetAllInChildren<MapMultiScroll>()) {
    travelled.push_back(engine::RoundToInt(layer->Host()->LocalPosition().x));
  }
  // A layer that travels the full 100 stands still in the view, one at 0 stays with the ground,
  // and the one at -75 sweeps past by 175.
  EXPECT_THAT(travelled, ElementsAre(100, 95, 60, 0, -75));
}

}  // namespace
