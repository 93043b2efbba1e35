/*
 * Lays out small trees of kit pieces and compares the edges they come to: left, bottom, right and
 * top, in canvas units from the canvas's centre. Anchored pieces follow their parent at once,
 * while rows, grids and growing texts are read after RunFrames has let the layout run.
 */
#include <gmock/gmock.h>

#include "support/UiTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Layouts = UiTest;

TEST_F(Layouts, HiddenChildrenFollowAResizeAtOnce) {
  auto panel = kit::Hidden(kit::Group(canvas, "Panel", {.size = {100, 100}}));
  auto bar = kit::Group(panel, "Bar", {{0, -10}, {-20, 20}, kit::kTop});
  auto corner = kit::Group(bar, "Corner", {{0, 0}, {10, 10}, kit::kRight});
  auto zoomed = kit::Zoomed(panel, "Zoomed", 0.5f);
  // Centred on the bar's right edge at 90, the corner would span 85 to 95; this move adds 5 canvas
  // units, which must survive the resize.
  corner->Translate({0.5f, 0, 0});

  kit::RectOf(panel)->SetSize({200, 300});
  EXPECT_THAT(EdgesOf(bar), ElementsAre(-90, 130, 90, 150));
  EXPECT_THAT(EdgesOf(corner), ElementsAre(90, 135, 100, 145)) << "a direct move is kept";
  EXPECT_THAT(EdgesOf(zoomed), ElementsAre(-100, -150, 100, 150));
  EXPECT_EQ(kit::RectOf(zoomed)->Size(), Vec2(400, 600));

  // Offsets of the low and the high corner from the anchors: left -100 + 0, bottom 150 - 50, right
  // 100 - 100, top 150 + 0.
  kit::RectOf(bar)->SetOffsets({0, -50}, {-100, 0});
  EXPECT_THAT(EdgesOf(bar), ElementsAre(-100, 100, 0, 150));
}

TEST_F(Layouts, ATemplateHangsFromItsAnchorsAndAMovedPieceStaysPut) {
  auto sample = Object::CreateTemplate("Bar");
  kit::Put(sample, {{0, 20}, {0, 40}, kit::kBottom});
  EXPECT_THAT(EdgesOf(sample->Clone(canvas->Host())), ElementsAre(-180, -320, 180, -280));

  auto piece = kit::Group(canvas, "Piece", {{10, -10}, {20, 20}, kit::kTopLeft});
  // The new parent's centre is at 50, 50, yet the piece keeps the edges it had at the canvas's top
  // left.
  piece->SetParent(kit::Group(canvas, "Other", {{50, 50}, {30, 30}}));
  EXPECT_THAT(EdgesOf(piece), ElementsAre(-180, 300, -160, 320));
}

TEST_F(Layouts, ACanvasFillsItsCamerasViewAndFollowsIt) {
  camera->Viewport = {{0, 0.75f}, {1, 1}};
  camera->OrthographicSize = 8;
  camera->Host()->SetPosition({100, 0, -10});
  RunFrames(1);
  EXPECT_EQ(canvas->Rect()->Size(), Vec2(360, 160));
  // 16 world units for 160 canvas units make 0.1 each: half the width is 18, right of the camera
  // at 100.
  EXPECT_LT(glm::distance(canvas->Rect()->WorldBox().max, Vec2(118, 8)), 1e-3);

  // Matching the height holds it at 640, so the width becomes 360 * 640 / 160 = 1440.
  canvas->Host()->Get<CanvasScaler>()->SetMatch(1);
  EXPECT_EQ(canvas->Rect()->Size(), Vec2(1440, 640));
}

TEST_F(Layouts, ARowSkipsHiddenChildrenAndSharesWhatIsLeft) {
  auto row = kit::Row(canvas, "Row", {.size = {200, 40}, .spacing = 10});
  auto a = kit::Group(row, "A", {.size = {40, 20}}), b = kit::Group(row, "B", {.size = {60, 20}});
  auto spacer = kit::Hidden(kit::Group(row, "Spacer"));
  kit::Flex(spacer);
  kit::Group(row, "Ignored", {.size = {500, 500}})->Add<LayoutElement>()->Ignored = true;
  RunFrames(1);
  // 40 + 10 + 60 = 110, centred in 200: the hidden and the ignored child take neither room nor
  // spacing.
  EXPECT_THAT(EdgesOf(a), ElementsAre(-55, -10, -15, 10));
  EXPECT_THAT(EdgesOf(b), ElementsAre(-5, -10, 55, 10));

  spacer->SetActive(true);
  spacer->SetSiblingIndex(1);
  RunFrames(1);
  // The spacer now takes 200 - 40 - 60 - 2 * 10 = 80, which pushes the others to the ends.
  EXPECT_THAT(EdgesOf(a), ElementsAre(-100, -10, -60, 10));
  EXPECT_THAT(EdgesOf(b), ElementsAre(40, -10, 100, 10));
}

TEST_F(Layouts, AGridListGrowsByWholeRows) {
  auto list =
      kit::ScrollList(canvas, "List", {.size = {110, 60}, .spacing = 10, .padding = 0, .cell = {50, 40}});
  Ref<Object> last;
  for (int i = 0; i < 3; ++i) last = kit::Group(list->Content, "Cell");
  RunFrames(1);
  // Two cells and a gap fill the 110, so the third starts a second row, 50 below the top at 30.
  // The content is 90 high in a view of 60, which leaves 30 to scroll.
  EXPECT_THAT(EdgesOf(last), ElementsAre(-55, -60, -5, -20));
  EXPECT_FLOAT_EQ(list->Range(), 30);

  Destroy(last);
  RunFrames(1);
  EXPECT_FLOAT_EQ(list->Range(), 0);
}

TEST_F(Layouts, AGrowingTextPushesItsNeighboursInTheSameFrame) {
  auto list = kit::ScrollList(canvas, "List", {.size = {120, 60}, .spacing = 0, .padding = 0});
  auto label = kit::Label(list->Content, "Text", {.text = "Short", .grows = true});
  auto below = kit::Group(list->Content, "Below", {.size = {0, 10}});
  RunFrames(1);
  float oneLine = label->Rect()->Size().y;

  label->SetText("A text that is far too long for one line of this narrow list");
  RunFrames(1);
  float height = label->Rect()->Size().y;
  EXPECT_GT(height, 2.5f * oneLine);
  // The view's top is at 30. The neighbour has to have moved in the one frame that also measured
  // and resized the text.
  EXPECT_NEAR(EdgesOf(below)[3], 30 - height, 0.1);
  EXPECT_NEAR(list->Content->Size().y, height + 10, 0.01);
}

}  // namespace
