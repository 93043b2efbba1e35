// Floating numbers over a late battle, where the hits come thick and fast, and over the pen.
#include "battle/stage/support/UISupportFires.h"
#include "core/App.h"
#include "core/Layout.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIPopMsg.h"
#include "core/ui/UIService.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/ui/RectTransform.h"
#include "lobby/SubScene_Lobby.h"
#include "support/BattleTest.h"

namespace {

class FloatingNumbersTest : public BattleTest {
 protected:
  // Starts stage 2000 from a stored late save with two of its settings switched off. A missing
  // save file throws here, before the battle begins.
  void StartLate() {
    Json late = Json::parse(engine::Files::Read(std::filesystem::path(PLAY_SAVES_DIR) / "late.json").value());
    // No new beasts, whose windows would hide the battle.
    late["Lobby_ActiveAutoUnion"] = late["Lobby_ActiveAutoCreate"] = false;
    StartAt(2000, {}, late);
  }

  // All that are on the screen, swelling as they appear, drifting or fading.
  static std::vector<engine::Box> Numbers(int layer = layout::kBattleLayer) {
    std::vector<engine::Box> boxes;
    for (const auto& number : App::Instance()->UI->PopMsg->Host()->GetAllInChildren<UIPopupMsgElement>()) {
      if (number->Layer() == layer) boxes.push_back(number->TextBox());
    }
    return boxes;
  }
};

TEST_F(FloatingNumbersTest, LateHitsStayInTheBandClearOfTheButtonsAndOfEachOther) {
  StartLate();
  const auto buttons = GameHost::Bind->Battle->UISupportFires->Host()->Get<engine::RectTransform>();
  int seen = 0, outside = 0, underButtons = 0, touching = 0;
  // 1800 frames are thirty seconds of battle. The faults are added up rather than reported at
  // once, so that one failure gives the full extent.
  for (int frame = 0; frame < 1800; ++frame) {
    Play("frames 1");
    // As drawing does, which moves the numbers along their drifts.
    engine::Animator::PoseAll();
    const engine::Box band = App::Instance()->BattleCamera->WorldBox(), shade = buttons->WorldBox();
    const auto boxes = Numbers();
    for (size_t i = 0; i < boxes.size(); ++i) {
      // A number is counted again in each frame it stays up, so the total is of sightings, not of
      // hits.
      ++seen;
      // A box lies wholly inside the band when both of its opposite corners do.
      outside += !(band.Contains(boxes[i].min) && band.Contains(boxes[i].max));
      underButtons += boxes[i].Overlaps(shade);
      // Starting at i + 1 compares each pair once and no box with itself.
      for (size_t j = i + 1; j < boxes.size(); ++j) touching += boxes[i].Overlaps(boxes[j]);
    }
  }
  // Guards the zeros below: without enough numbers on the screen they would hold and prove
  // nothing.
  EXPECT_GT(seen, 1000);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(underButtons, 0);
  EXPECT_EQ(touching, 0) << seen << " numbers seen";
}

TEST_F(FloatingNumbersTest, AMergesMeatShowsItsIconAndKeepsToTheScreenBesideTheButtons) {
  StartAt(5, {1000010});
  const auto camera = App::Instance()->LobbyCamera;
  const auto lobby = GameHost::Bind->Lobby->Host();
  const engine::Box screen = camera->WorldBox();
  // The box around the records' buttons, which a number must keep clear of even when it is asked
  // for at its very centre.
  const auto records = lobby->FindDeep("Services")->Get<engine::RectTransform>()->WorldBox();
  const auto meat = App::Instance()->UIElements->meatIcon;

  // Where the pen meets the screen's edges, and under the records' buttons.
  for (const Vec2 at : {Vec2(screen.max.x, records.Center().y), Vec2(screen.min.x, screen.Center().y),
                        Vec2(screen.Center().x, screen.max.y), records.Center()}) {
    App::Instance()->UI->ShowPopMsg("-3", ePopMsgMoveType::Up, layout::kLobbyLayer, 0.6f, engine::kWhite, at,
                                    1, 1, meat);
    // The new number is expected last among the children. The check of its text stops the test if
    // another one was picked up.
    const auto number = App::Instance()->UI->PopMsg->Host()->GetAllInChildren<UIPopupMsgElement>().back();
    ASSERT_EQ(number->Text(), "-3");
    EXPECT_TRUE(number->Icon->Host()->ActiveInHierarchy());
    EXPECT_LT(number->Icon->WorldBounds().max.x, number->PopText->Host()->Position().x);
    // Follows the number frame by frame until it is switched off, for 90 frames at most. The
    // asserts stop at the first bad frame and name the spot, as a number may start well and drift
    // out later.
    for (int frame = 0; frame < 90 && number->Host()->ActiveSelf(); ++frame, Play("frames 1")) {
      const engine::Box box = number->TextBox();
      ASSERT_TRUE(screen.Contains(box.min) && screen.Contains(box.max))
          << at.x << "," << at.y << " frame " << frame;
      ASSERT_FALSE(box.Overlaps(records)) << at.x << "," << at.y << " frame " << frame;
    }
    // Gives this number time to go, so that the next one is placed without it.
    Play("wait 2");
  }

  // A number of the battle has none.
  App::Instance()->UI->ShowDmgPopMsg(7, Vec3(0));
  // Damage is shown without an icon, and the icon's own switch is read here, not that of its
  // parents, so it must really have been turned off.
  EXPECT_FALSE(App::Instance()
                   ->UI->PopMsg->Host()
                   ->GetAllInChildren<UIPopupMsgElement>()
                   .back()
                   ->Icon->Host()
                   ->ActiveSelf());
}

}  // namespace
