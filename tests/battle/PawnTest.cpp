// The actors' machinery that needs no battle field.
#include "battle/actors/Pawn.h"

#include <fmt/format.h>

#include "battle/actors/BattleBeastScaler.h"
#include "battle/actors/GaugeBar.h"
#include "battle/actors/Wreck.h"
#include "content/beasts/BeastTemplates.h"
#include "core/assets/FXElements.h"
#include "support/EngineTest.h"

namespace {

using enum ePawnState;
using Diary = std::vector<std::string>;

// Writes down each call it gets, so that a test can compare the exact order in which a Pawn drives
// its states. The diary is held by reference and shared by all states of one fixture.
class NotingState : public FSMState {
 public:
  NotingState(Diary& diary, ePawnState id, Action entered) : diary(diary), id(id), entered(entered) {}

  void Enter() override {
    note("enter");
    // Runs after the note, so when the action changes state at once, the lines of that inner
    // change follow this state's own "enter".
    engine::Call(entered);
  }
  void Doing() override { note("do"); }
  void Exit() override { note("exit"); }

 private:
  void note(const char* what) { diary.push_back(fmt::format("{} {}", what, engine::EnumName(id))); }

  Diary& diary;
  ePawnState id;
  Action entered;
};

class PawnTest : public EngineTest {
 protected:
  // Its attack hands straight back to idling.
  PawnTest() {
    add(Battle_Idle);
    add(Battle_Death);
    add(Battle_Attack, [this] { pawn->SetCurrentState(Battle_Idle); });
    pawn->OnChangeState().Subscribe(
        [this](ePawnState id) { diary.push_back("say " + engine::EnumName(id)); });
  }

  // Hands over the entries and leaves the diary empty, so each check sees only what happened since
  // the last one.
  Diary Take() { return std::exchange(diary, {}); }

  Ref<Pawn> pawn = Object::Create("Pawn")->Add<Pawn>();

 private:
  void add(ePawnState id, Action entered = {}) {
    pawn->StateList.Add(id, std::make_unique<NotingState>(diary, id, entered));
  }

  Diary diary;
};

TEST_F(PawnTest, AStateThatHandsOverAtOnceLeavesTheOtherRunning) {
  RunFrames(1);
  pawn->InitializeState(Battle_Idle);
  EXPECT_EQ(Take(), (Diary{"enter Battle_Idle", "say Battle_Idle"}));

  pawn->SetCurrentState(Battle_Attack);
  RunFrames(1);
  // The attack changes state from within its own Enter, so the inner change to idling completes
  // first and is announced. The outer change then announces the state that is current by now,
  // hence the second "say Battle_Idle" and none for the attack. In the next frame only idling
  // runs.
  EXPECT_EQ(Take(), (Diary{"exit Battle_Idle", "enter Battle_Attack", "exit Battle_Attack",
                           "enter Battle_Idle", "say Battle_Idle", "say Battle_Idle", "do Battle_Idle"}));
}

TEST_F(PawnTest, OnlyForceRaisesTheDead) {
  pawn->InitializeState(Battle_Death);
  Take();
  // Without force the change is refused before anything happens: no exit, no enter and no
  // announcement.
  pawn->SetCurrentState(Battle_Idle);
  EXPECT_EQ(Take(), Diary{});
  pawn->SetCurrentState(Battle_Idle, true);
  EXPECT_EQ(Take(), (Diary{"exit Battle_Death", "enter Battle_Idle", "say Battle_Idle"}));
}

TEST_F(PawnTest, TheGaugeFillsFromItsLeftEndAndNoFurtherThanFull) {
  FXElements catalogue;
  content::FillPawnTrim(catalogue);
  const Ref<GaugeBar> gauge = engine::Clone(catalogue.gaugeBar);
  // Measures in world space, so it holds whether the gauge fills by scaling, by moving or by
  // changing its vertices.
  const auto rightEnd = [&] {
    return gauge->GaugeMesh->Host()->World().Apply(gauge->GaugeMesh->Vertices[1]).x;
  };

  const float full = rightEnd();
  EXPECT_GT(full, 0);
  gauge->SetValue(0.5f);
  // The full gauge reaches as far left of 0 as right of it. With the left end fixed, half a gauge
  // therefore ends at 0.
  EXPECT_NEAR(rightEnd(), 0, 1e-6);
  gauge->SetValue(1.5f);
  // Values above 1 are cut to 1, both in what is reported and in what is drawn.
  EXPECT_EQ(gauge->Value(), 1);
  EXPECT_EQ(rightEnd(), full);
  EXPECT_GT(gauge->GaugeMesh->Order, gauge->BackMesh->Order);
}

TEST_F(PawnTest, HigherHitsOnAWreckShowFurtherOut) {
  const auto wreck = Object::Create("Wreck", nullptr, {30, 40, 0})->Add<Wreck>();
  // The offset grows in steps whose upper bound still belongs to the step: a height of 5 gives 2,
  // and 5.01 gives 2.4. The ID matters too, as 2200001 gets half of that at the same height.
  const struct {
    int id;
    float height, offset;
  } cases[] = {{2100001, 2, 0.4f},     {2100001, 3, 0.8f},     {2100001, 4, 1.2f}, {2100001, 5, 2},
               {2100001, 5.01f, 2.4f}, {2200001, 5.01f, 1.2f}, {2300000, 0, 0.4f}};
  for (const auto& [id, height, offset] : cases) {
    wreck->Stat.ID = id;
    // The wreck stands at y 40, so the hit is placed at 40 plus the height.
    EXPECT_FLOAT_EQ(wreck->GetHitPosOffsetX({0, 40 + height, 0}), offset) << id << " at " << height;
  }
}

// The two scales must multiply to 1.5 for each beast: a beast of scale 10 needs a gauge scale of
// 0.15, one of scale 6 needs 0.25.
TEST(BeastScale, GaugesAreOfOneSizeWhateverTheBeast) {
  const BattleBeastScaler scaler;
  for (auto [id, scale] :
       {std::pair{1000150, 7.f}, {1000151, 8.4f}, {1000121, 9.9f}, {1000031, 6}, {1000020, 10}}) {
    EXPECT_FLOAT_EQ(scaler.FindBeastScale(id).x, scale) << id;
    EXPECT_FLOAT_EQ(scaler.FindBeastGaugeScale(id).y * scale, 1.5f) << id;
  }
}

}  // namespace
