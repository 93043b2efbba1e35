// How stages are built, end and follow one another.
#include <gmock/gmock.h>

#include "battle/stage/beasts/BattleSkillTrySpotGenerator.h"
#include "battle/stage/field/BattleMapGenerator.h"
#include "battle/stage/scenery/CurtainFX.h"
#include "battle/stage/scenery/TimeColorChanger.h"
#include "battle/stage/scenery/WeatherMixer.h"
#include "core/App.h"
#include "data/ContentIDs.h"
#include "data/GameData.h"
#include "engine/physics/Collider.h"
#include "support/BattleTest.h"

namespace {

using engine::Clock;
using Change = eStageChangeType;
using Event = eBattleStageState;

// Checks first the rules that choose the next stage and the map theme, as plain calls on saved
// values, and then the real battle as it builds, ends and replaces stages. A battle test begins
// with StartAt, brings an ending about by toppling wrecks, spending beasts or handing an event to
// the stage changer, and reads the outcome from UserProperty and the live objects. Events given
// straight to CheckStageChange take effect over time, so those tests must play on before they
// look. Clock, UserProperty and GameHost are shared by everything here, which is why a test sets
// the stage and speed it depends on.
TEST(StageRules, EachChangeLeadsToItsStage) {
  struct Case {
    Change change;
    int from, to;
    int clearAllStage = -1;
  };
  // A forward jump lands on the first stage of the next hundred, so 601 and 700 lead to 701 and
  // 1901, and 1901 wraps to 1. A backward jump goes to the start of its own hundred, or of the one
  // before when it already stands there: 702 to 701, 701 to 601. The cheats may land on 2000
  // exactly, but 1995 + 10 passes it and gives 1.
  const Case cases[] = {
      {Change::BattleStart, 7, 7},
      {Change::Clear, 1999, 2000},
      {Change::Clear, 2000, 1},
      {Change::Ending, 2000, 1},
      {Change::ClearFail, 2, 1},
      {Change::ClearFail, 1, 1},
      {Change::CheatAdd10Stage, 1990, 2000},
      {Change::CheatAdd10Stage, 1995, 1},
      {Change::CheatAdd100Stage, 1950, 1},
      {Change::JumpForward, 601, 701},
      {Change::JumpForward, 700, 701},
      {Change::JumpForward, 1900, 1901},
      {Change::JumpForward, 1901, 1},
      {Change::JumpBackward, 702, 701},
      {Change::JumpBackward, 701, 601},
      {Change::JumpBackward, 2, 1, 1},
      {Change::JumpBackward, 1, 1},
      {Change::JumpBackward, 1, 1901, 1},
  };
  for (const auto& [change, from, to, clearAllStage] : cases) {
    UserProperty::CurrentStage = from;
    // Written for every row, because the value would otherwise carry over. The row from 2 leaves 1
    // here, and with 1 the next row, a jump back from stage 1, would lead to 1901 instead of
    // staying at 1.
    UserProperty::ClearAllStage = clearAllStage;
    EXPECT_EQ(StageChangeInfo::GetChangeStageNumber(change)->TargetStageNumber, to)
        << engine::EnumName(change) << " from " << from;
  }
  // No change yields an empty result, not a target equal to the current stage, so a caller has to
  // test the result before reading TargetStageNumber.
  EXPECT_FALSE(StageChangeInfo::GetChangeStageNumber(Change::None));
}

TEST(StageRules, APartOfTheWorldEndsWithItsLastStage) {
  using enum eMapTheme;
  // The pairs sit on the borders: 600 still belongs to the first theme and 601 to the second.
  // Stage 2001 lies past the last one and wraps to Earth.
  for (auto [stage, theme] :
       {std::pair{600, Earth}, {601, Universe}, {1600, Space}, {2000, Evil}, {2001, Earth}}) {
    EXPECT_EQ(MapData().GetCurrentStageMapTheme(stage), theme) << stage;
  }
}

class StageFlowTest : public BattleTest {
 protected:
  // The tests keep this Ref across a stage change. It turns false when the map is destroyed, which
  // tells a replaced map from a kept one.
  static Ref<Object> Map() { return GameHost::Bind->Battle->MapParent->Child(0); }

  // Real seconds from the end of the last wreck to the start of the change.
  double SecondsToClear() {
    for (const auto& wreck : Wrecks()) Topple(wreck);
    Until("the wrecks to sink", [] { return GameHost::BattleWreckGenerator->IsAllDeathState(); });
    // The clock starts only after the last wreck has sunk, so the length of the fall is left out.
    // Real time is used because the caller changes TimeScale.
    const double start = Clock::RealTime();
    Until("the change", [] { return GameHost::IsStageChanging; });
    const double seconds = Clock::RealTime() - start;
    AwaitCurtain();
    return seconds;
  }
};

TEST_F(StageFlowTest, TheNumberOfWrecksFollowsThePeriodAndTheirSkillSpotsAscend) {
  StartAt(1);
  // One entry for each stage from 1 to 11, as the forced clear at the end of the loop moves on by
  // one. Stage 5 has three wrecks, for instance, and so six skill spots.
  for (const size_t count : {1, 1, 2, 2, 3, 2, 3, 3, 4, 4, 2}) {
    SCOPED_TRACE(UserProperty::CurrentStage);
    ASSERT_EQ(Wrecks().size(), count);
    // Only the last wreck of a stage is the main one, and all those before it must be bollards.
    for (const auto& wreck : Wrecks()) EXPECT_EQ(wreck->IsBollard(), wreck != Wrecks().back());

    const auto spots = GameHost::SkillTrySpotGenerator->SkillTrySpotInfos();
    ASSERT_EQ(spots.size(), 2 * count);
    EXPECT_EQ(spots.front().SpotPosX, 5);
    EXPECT_TRUE(std::ranges::is_sorted(spots, {}, &SkillTrySpotInfo::SpotPosX));
    EXPECT_TRUE(spots.front().IsFiltered(eSkillType::LaserBeam) && spots.back().IsFiltered(eSkillType::Rush));
    ChangeStage(Event::ForceClear);
  }
}

TEST_F(StageFlowTest, EveryThemeHasAMapAndWrecksForEveryKindOfStage) {
  StartAt(1);
  // The bases run from 0 to 1800, so the places added to them reach from stage 11 to 1800 + 200 =
  // 2000, the last stage.
  for (int first = 0; first < 2000; first += 200) {
    for (const int place : {11, 12, 14, 16, 100, 200}) {
      GoTo(first + place);
      // The index comes from the number of wrecks the stage should have, so at() also fails when
      // fewer were built.
      EXPECT_FALSE(Wrecks().at(GameHost::CurStageWreckNum() - 1)->IsBollard()) << first + place;
    }
  }
}

// IDFinder picks a stage's pieces among the templates, so the roster is all that a stage can hold.
TEST_F(StageFlowTest, TheTemplatesAreThoseOfTheRosterOfEachTheme) {
  using namespace content_id;
  StartAt(1);
  const GameData& data = *GameHost::GameDB;
  // Builds every sum of base, group and number, so two groups and three numbers give six ids. Both
  // this list and the keys are sorted, since the comparison must not depend on the order in which
  // a dictionary hands out its keys. A template too many fails as surely as one too few.
  const auto ids = [](int base, const auto& groups, const auto& numbers) {
    std::vector<int> all;
    for (const int group : groups) {
      for (const auto& number : numbers) all.push_back(base + group + number);
    }
    std::ranges::sort(all);
    return all;
  };
  const auto keys = [](const auto& templates) {
    std::vector<int> all = templates.Keys();
    std::ranges::sort(all);
    return all;
  };
  EXPECT_EQ(keys(data.WreckDic), ids(kWreck, kThemes, kWreckNumbers));
  EXPECT_EQ(keys(data.BollardDic), ids(kBollard, kThemes, kBollardNumbers));
  EXPECT_EQ(keys(data.ProbDic), ids(kProb, kArmies, kPropNumbers));

  std::vector<int> troopNumbers;
  for (const TroopKind& kind : kTroopKinds) troopNumbers.push_back(kind.number);
  // An ASSERT, because the loop below looks up every one of these ids.
  ASSERT_EQ(keys(data.TroopDBDic), ids(kTroop, kArmies, troopNumbers));
  for (const int army : kArmies) {
    for (const TroopKind& kind : kTroopKinds) {
      const TroopDB& troop = data.TroopDBDic.At(kTroop + army + kind.number);
      EXPECT_TRUE(troop.IsSameRole(kind.role)) << kind.number;
      EXPECT_EQ(troop.OneTimeShootCount, kind.shots) << kind.number;
      EXPECT_THAT(troop.CoverageRegion, testing::ElementsAre(eMapType::AnyWhere));
    }
  }
}

// A beast stops at a wreck's left edge, and its blow must reach the middle from there.
TEST_F(StageFlowTest, NothingIsTooWideToBeHit) {
  constexpr float kScale = 10, kWidestHalf = 11;

  StartAt(1);
  const GameData& data = *GameHost::GameDB;
  for (const auto* templates : {&data.WreckDic, &data.BollardDic, &data.BossDic}) {
    for (const auto& [id, original] : *templates) {
      const auto collider = original->Get<engine::BoxCollider>();
      // This is the distance from the collider's left edge to the object's origin: half the width
      // less the offset, scaled. A width of 2 with an offset of 0.1 gives 10 * (1 - 0.1) = 9 and
      // passes, while a width of 2.4 with no offset gives 12 and fails. It must exceed 0, so the
      // origin has to lie right of the edge.
      EXPECT_THAT(kScale * (collider->Size.x / 2 - collider->Offset.x),
                  testing::AllOf(testing::Gt(0), testing::Lt(kWidestHalf)))
          << id;
    }
  }
}

TEST_F(StageFlowTest, AMapIsKeptUntilTheRegionChangesButABossAlwaysGetsANewOne) {
  StartAt(2);
  const auto fields = Map();
  ChangeStage(Event::ForceClear);
  EXPECT_EQ(Map(), fields);
  ChangeStage(Event::ForceClear);
  // Stages 2 and 3 share a map, and the change to 4 destroys it.
  EXPECT_FALSE(fields);

  GoTo(100);
  const auto arena = Map();
  // Going to the same stage again rules out a change of region as the reason for the new map.
  GoTo(100);
  EXPECT_FALSE(arena);
}

TEST_F(StageFlowTest, TheTargetIsTheFirstWreckThatHasNotFinishedSinking) {
  StartAt(5);
  auto& generator = *GameHost::BattleWreckGenerator;
  const auto wrecks = Wrecks();

  // The last wreck falls before the first, so the target cannot simply be the wreck after the
  // latest one to fall.
  Topple(wrecks[2]);
  Topple(wrecks[0]);
  EXPECT_EQ(generator.FindMostLeftSideLiveWreck(), wrecks[0]);
  EXPECT_EQ(generator.FindWreckInRange(0, 500), wrecks[0]);
  Play("wait 6");
  EXPECT_EQ(generator.FindMostLeftSideLiveWreck(), wrecks[1]);
  EXPECT_EQ(generator.FindWreckInRange(0, 500), wrecks[1]);
  EXPECT_EQ(UserProperty::CurrentStage, 5);

  Topple(wrecks[1]);
  // IsAllDeath holds as soon as the last wreck is beaten, IsAllDeathState only when it has sunk as
  // well. Between the two there is still a target, and afterwards the finder returns an empty Ref.
  EXPECT_TRUE(generator.IsAllDeath());
  EXPECT_FALSE(generator.IsAllDeathState());
  Until("the last to sink", [&] { return generator.IsAllDeathState(); });
  EXPECT_FALSE(generator.FindMostLeftSideLiveWreck());
}

TEST_F(StageFlowTest, AClearWaitsInRealTimeAndRecordsTheStage) {
  StartAt(3);
  int64_t stageWhenTold = 0;
  // Reads the stage at the moment of the broadcast. It must still be 3, so the record is announced
  // before CurrentStage moves to 4.
  GameHost::OnUpdateMaxClearStageBroadcaster().Subscribe([&] { stageWhenTold = UserProperty::CurrentStage; });
  // At double speed a wait in game time would take half as long, so the 1.2 seconds expected below
  // can only be real ones.
  Clock::TimeScale = 2;

  EXPECT_NEAR(SecondsToClear(), 1.2, 0.05);
  EXPECT_EQ(UserProperty::CurrentStage, 4);
  EXPECT_EQ(UserProperty::MaxClearStage, 3);
  EXPECT_EQ(stageWhenTold, 3);
}

TEST_F(StageFlowTest, OnlyAClearBeatsAMainBoss) {
  // The fireworks wait for a beast to march past them.
  StartAt(200, {1000340});
  // Fetched while stage 200 is current and kept, since the clear moves CurrentStage to 201. The
  // same record is read after the failure and after the victory.
  const BossClear* record = UserProperty::GetCurStageBeforeBossClearInfo();
  ChangeStage(Event::CheatClearFail);
  EXPECT_FALSE(record->IsClear);
  GoTo(200);
  for (const auto& wreck : Wrecks()) Topple(wreck);
  AwaitCurtain();
  EXPECT_TRUE(record->IsClear);
  EXPECT_EQ(UserProperty::CurrentStage, 201);
}

TEST_F(StageFlowTest, WhenTheLastBeastFleesTheTeamFallsBackAStageAndRecovers) {
  StartAt(8, {1000010, 1000020});
  Play("wait 3");
  const auto team = Team();

  // Returns true for the blow that spends the beast and false for one that strikes it afterwards,
  // so a caller can count each loss once.
  EXPECT_TRUE(GameHost::damageToBeast(team[0], 1e9f));
  EXPECT_FALSE(GameHost::damageToBeast(team[0], 1e9f));
  Play("wait 3");
  EXPECT_EQ(UserProperty::CurrentStage, 8);

  GameHost::damageToBeast(team[1], 1e9f);
  AwaitCurtain();
  EXPECT_EQ(UserProperty::CurrentStage, 7);
  // Falling back lowers CurrentStage alone; the highest stage keeps its value.
  EXPECT_EQ(UserProperty::MaxClearStage, 8);
  Play("wait 2");
  // These are the Refs taken before the failure, so the same beasts march again and are not
  // replaced by new ones.
  for (const auto& beast : team) {
    EXPECT_GT(beast->Stat.Stamina(), 0);
    EXPECT_EQ(beast->CurrentState(), ePawnState::Battle_Move);
  }
}

TEST_F(StageFlowTest, AFailureAndTheNextStartAreReported) {
  // Static because the listener captures nothing, and because the vector must outlive the test if
  // the listener is called later.
  static std::vector<std::string> reports;
  StartAt(8, {1000010});
  // Moves to stage 9 before the listener is set, so the reports of this change are not collected
  // and the timing starts with a fresh stage.
  ChangeStage(Event::ForceClear);
  const double start = Clock::Time();
  engine::Log::Listen([](engine::Log::Level, std::string_view line) {
    constexpr std::string_view kPrefix = "[StandIn] ReportEvent ";
    if (line.starts_with(kPrefix)) reports.emplace_back(line.substr(kPrefix.size()));
  });

  Play("wait 3");
  GameHost::damageToBeast(Team()[0], 1e9f);
  Until("the change", [] { return GameHost::IsStageChanging; });
  const double seconds = Clock::Time() - start;
  AwaitCurtain();

  ASSERT_EQ(reports.size(), 2u);
  // The duration differs from run to run. It is checked against the measured game time first, then
  // put back into the expected text, so that the rest of the line, with the order of its keys, can
  // be compared exactly.
  const Json time = Json::parse(reports[0])["data"]["time"];
  EXPECT_NEAR(time.get<double>(), seconds, 0.02);
  EXPECT_EQ(reports[0],
            R"({"eventName":"game","data":{"id":9,"is_start":0,"is_exception":0,"iswin":0,"time":)" +
                time.dump() + R"(},"level":0})");
  EXPECT_EQ(
      reports[1],
      R"({"eventName":"game","data":{"id":8,"is_start":1,"is_exception":0,"iswin":0,"time":0},"level":0})");
}

TEST_F(StageFlowTest, ATeamThatIsSpentWhenTheCurtainOpensFallsBack) {
  StartAt(8, {1000010});
  GameHost::StageChanger->CheckStageChange(Event::ForceClear);
  Play("wait 1.5");
  ASSERT_TRUE(GameHost::IsStageChanging);
  // Swaps the only beast for one with no stamina while the change is under way. The clear leads to
  // stage 9, and the spent team then falls back to 8.
  GameHost::BattleBeastGenerator->ExitTheBattle({.SlotID = 0});
  GameHost::BattleBeastGenerator->EnterTheBattle(0, std::make_shared<BeastData>(1000020, 500, false, 0),
                                                 false);

  Play("wait 6");
  EXPECT_EQ(UserProperty::CurrentStage, 8);
  EXPECT_TRUE(GameHost::hasAliveBeast());
}

TEST_F(StageFlowTest, LateEventsAreNotJudgedAgainstTheNextStage) {
  StartAt(5);
  const auto changer = GameHost::StageChanger;
  std::vector<Change> said;
  changer->OnWholeWreckDeathBraodcaster().Subscribe([&](Change change) { said.push_back(change); });

  // One waits to be judged and one to be carried out, and both outlast the curtain of a third.
  changer->CheckStageChange(Event::BeastEscape, 5);
  changer->CheckStageChange(Event::LastBossDeath);
  changer->CheckStageChange(Event::Cheat10Stage);
  Play("wait 1.5");
  ASSERT_TRUE(GameHost::IsStageChanging);
  changer->CheckStageChange(Event::LastBossDeath);
  Play("wait 10");

  // Only the ten-stage cheat is carried out: 5 + 10 = 15. The first Clear is announced but
  // overtaken, and the event sent during the change is not even announced, or the list would hold
  // a third entry.
  EXPECT_EQ(UserProperty::CurrentStage, 15);
  EXPECT_THAT(said, testing::ElementsAre(Change::Clear, Change::CheatAdd10Stage));
}

TEST_F(StageFlowTest, AStageFlattenedBehindTheCurtainStillEnds) {
  StartAt(1);
  // Stage 2 has a single wreck, so toppling it during the change leaves nothing to fight. If that
  // fall were lost, the game would stay at 2 and never reach 3.
  GameHost::OnStageClearBroadcaster().SubscribeOnce([] { Topple(Wrecks().at(0)); });
  Clock::TimeScale = 2.9f;
  ChangeStage(Event::ForceClear);
  Play("wait 5");
  EXPECT_EQ(UserProperty::CurrentStage, 3);
}

TEST_F(StageFlowTest, TheFirstVictoryOfAllIsAnnouncedButLeavesTheStageToTheEnding) {
  StartAt(5);
  Change said = Change::None;
  GameHost::StageChanger->OnWholeWreckDeathBraodcaster().Subscribe([&](Change change) { said = change; });
  GameHost::StageChanger->CheckStageChange(Event::FirstTimeAllStageClear);
  Play("wait 4");
  EXPECT_EQ(said, Change::FirstTimeAllStageClear);
  EXPECT_EQ(UserProperty::CurrentStage, 5);
}

TEST_F(StageFlowTest, APauseHoldsTheCurtainAndEachChangeMovesTheDayOn) {
  using enum TimeColorChanger::eDayTime;
  StartAt(1);
  const auto battle = GameHost::Bind->Battle;
  // A reference, so cloth.a is read live each time, while `held` below is a copy from the moment
  // of the pause.
  const Color& cloth = battle->CurtainFx->Host()->Get<engine::SpriteRenderer>()->Color;

  GameHost::StageChanger->CheckStageChange(Event::ForceClear);
  Play("frames 10");
  App::Instance()->RequestPauseGame();
  const float held = cloth.a;
  Play("wait 3");
  EXPECT_EQ(cloth.a, held);
  App::Instance()->RequestResumeGame();
  AwaitCurtain();
  EXPECT_FALSE(battle->CurtainFx->Host()->ActiveSelf());

  for (const auto time : {Dusk, DayBreak, NoonTime}) {
    EXPECT_EQ(battle->TimeColorChanger->CurrDayTime, time);
    ChangeStage(Event::ForceClear);
  }
}

TEST_F(StageFlowTest, FoulWeatherBringsItsOwnCloudsAndOnlyTheChosenOnesPlay) {
  using enum WeatherMixer::Weather;
  StartAt(1);
  WeatherMixer& mixer = *Map()->GetInChildren<WeatherMixer>();

  constexpr int kDraws = 1400;
  int clearDays = 0;
  for (int i = 0; i < kDraws; ++i) {
    mixer.SetRefreshEnvironment(TimeColorChanger::eDayTime::Dusk);
    const bool isClear = mixer.StateWeather == Clear,
               hasCloud = mixer.StateCloud != WeatherMixer::Cloud::NoCloud;
    clearDays += isClear;
    // Foul weather and a cloud bring one particle system each, so there are 0, 1 or 2. As the same
    // mixer is drawn again and again, systems left over from an earlier draw would push the number
    // up.
    ASSERT_EQ(std::ssize(mixer.Host()->GetAllInChildren<engine::ParticleSystem>()), !isClear + hasCloud);
    ASSERT_TRUE(mixer.StateWeather != FoulA || mixer.CloudyFoulA->IsPlaying());
    ASSERT_TRUE(mixer.StateWeather != FoulB || mixer.CloudyFoulB->IsPlaying());
  }
  // 800 of 1400 is a chance of 4 in 7. The standard deviation is about 18.5, so a margin of 70
  // rarely fails by chance.
  EXPECT_NEAR(clearDays, 800, 70);
}

TEST_F(StageFlowTest, NothingPilesUpOverTwoHundredStagesAtTheHighestSpeed) {
  StartAt(21, {1000210, 1000220, 1000230, 1000240, 1000350});
  for (const auto& beast : Team())
    UserProperty::BeastLevel.Set(beast->Stat.ID(), GameData::BeastSkillUseLevel);
  Clock::TargetFrameRate = 30;
  Clock::TimeScale = 2.9f;
  // Twenty changes that end where they began.
  const auto round = [this] {
    // Nineteen clears lead from 21 to 40, and GoTo makes the twentieth change, so each count is
    // taken on the same stage.
    for (int i = 0; i < 19; ++i) AwaitCurtain();
    EXPECT_EQ(UserProperty::CurrentStage, 40);
    GoTo(21);
    return std::pair{Object::Count(), engine::RoutineCount()};
  };

  // The first round only sets the baseline, after pools have had a chance to fill. Nine more
  // rounds and the measured one make 10 * 20 = 200 changes between the two counts.
  const auto [objects, routines] = round();
  for (int i = 0; i < 9; ++i) round();
  const auto [objectsLater, routinesLater] = round();
  // Under one for each change: a pool may still grow, and a stage is drawn by lot.
  EXPECT_LT(objectsLater - objects, 180);
  // One routine left behind in every ten changes would already add 20 and fail.
  EXPECT_LT(routinesLater - routines, 20);
}

}  // namespace
