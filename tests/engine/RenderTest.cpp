#include <zstd.h>

#include <algorithm>
#include <chrono>
#include "engine/render/ArtIndex.h"
#include "engine/render/Figure.h"
#include "engine/render/Painter.h"
#include "engine/render/gl/Batcher.h"
#include "engine/scene/Scenes.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

// Draws whatever a test paints.
class Easel : public Renderer {
 public:
  explicit Easel(std::function<void(Painter&)> paint) : paint(std::move(paint)) {}
  void Draw(Painter& painter) override { paint(painter); }

 private:
  std::function<void(Painter&)> paint;
};

class Drawing : public DrawingTest {
 protected:
  static void Paint(std::function<void(Painter&)> paint) {
    Object::Create("Easel")->Add<Easel>(std::move(paint));
  }

  // Plays the steps with the views' pictures and again without them, and fails unless every step looks the
  // same both ways, each channel within `off` steps of 255. Gives how many quads were copied from pictures at
  // each step, the played ones first.
  static std::vector<int> KeptPlayingTwice(int steps, const std::function<void(int)>& step, int off = 0) {
    std::vector<int> kept;
    const auto play = [&] {
      std::vector<Picture> shots;
      for (int each = 0; each < steps; ++each) {
        step(each);
        shots.push_back(Shot());
        kept.push_back(Screen::Counts().quadsKept);
      }
      return shots;
    };
    const std::vector<Picture> copied = play();
    gl::Batcher::KeepsPictures = false;
    const std::vector<Picture> drawn = play();
    gl::Batcher::KeepsPictures = true;
    for (int each = 0; each < steps; ++each) {
      const auto within = [&](uint8_t a, uint8_t b) { return std::abs(a - b) <= off; };
      if (std::ranges::equal(copied[each].Rgba, drawn[each].Rgba, within)) continue;
      ADD_FAILURE() << "at step " << each;
      break;
    }
    return kept;
  }

  // A band across the top quarter that clears to blue and shows layer 3, drawn before the camera's view below
  // it, which does not clear.
  void ShowBand() {
    const auto band = Object::Create("Band", nullptr, {0, 0, -10})->Add<Camera>();
    band->Viewport = {{0, 0.75f}, {1, 1}};
    band->OrthographicSize = 2;
    band->LayerMask = 1 << 3;
    band->Background = kBlue;
    camera->LayerMask = 1;
    camera->Clears = false;
    camera->Depth = 1;
  }

  static int Count(Color colour, const Picture& shot = Shot()) {
    int count = 0;
    for (int i = 0; i < shot.Width * shot.Height; ++i)
      count += shot.At(i % shot.Width, i / shot.Width) == colour;
    return count;
  }
};

TEST_F(Drawing, LayerBeatsOrderBeatsDepthBeatsAge) {
  const auto red = Show("Square", kRed), blue = Show("Square", kBlue);
  EXPECT_EQ(ColourAt({0, 0}), "0000ff");
  red->Host()->SetPosition({0, 0, -1});
  EXPECT_EQ(ColourAt({0, 0}), "ff0000");
  blue->Order = 1;
  EXPECT_EQ(ColourAt({0, 0}), "0000ff");
  red->Layer = SortingLayer::Effect;
  EXPECT_EQ(ColourAt({0, 0}), "ff0000");
}

TEST_F(Drawing, AGroupTakesOnePlaceForAllBelowIt) {
  const auto outer = Object::Create("Outer")->Add<SortingGroup>();
  const auto inner = Object::Create("Inner", outer->Host())->Add<SortingGroup>();
  Show("Square", kRed, Vec3(0), inner->Host())->Order = 99;
  Show("Square", kGreen, Vec3(0), outer->Host())->Order = 5;
  Show("Square", kBlue)->Order = 1;
  EXPECT_EQ(ColourAt({0, 0}), "0000ff");
  outer->Order = 2;
  EXPECT_EQ(ColourAt({0, 0}), "00ff00");
  inner->SetEnabled(false);
  EXPECT_EQ(ColourAt({0, 0}), "ff0000");
}

TEST_F(Drawing, CamerasKeepToTheirPlanesLayersAndViewports) {
  Show("Square", kRed);
  camera->Far = 9;
  EXPECT_EQ(ColourAt({0, 0}), "000000");
  camera->Far = 50;
  camera->Near = 11;
  EXPECT_EQ(ColourAt({0, 0}), "000000");
  camera->Near = 1;

  const auto band = Object::Create("Band", nullptr, {0, 0, -10})->Add<Camera>();
  band->Viewport = {{0, 0.75f}, {1, 1}};
  band->OrthographicSize = 0.5f;  // the square overflows it above and below
  band->Depth = 1;
  band->Background = kBlue;
  band->LayerMask = 1 << 3;
  camera->LayerMask = 1;
  Show("Square", kGreen, {1, 0, 0})->Host()->Layer = 3;
  EXPECT_EQ(ColourAt({0.5f, 0}), "ff0000");
  EXPECT_EQ(ColourAt({1, 4.1f}), "00ff00");
  EXPECT_EQ(ColourAt({1, 3.9f}), "000000");
  EXPECT_EQ(ColourAt({-1, 6}), "0000ff");
  band->Clears = false;
  EXPECT_EQ(ColourAt({-1, 6}), "000000");

  EXPECT_EQ(band->WorldToScreen({1, 0, 0}), Vec2(1020, 1680));
  EXPECT_EQ(band->ScreenToWorld({1020, 1680}), Vec3(1, 0, -10));
}

TEST_F(Drawing, AWideSurfaceGetsBlackBars) {
  camera->Background = kBlue;
  Show("Square", kRed)->Host()->SetLocalScale({100, 1, 1});
  const Picture shot = Screen::Capture(290, 160);
  EXPECT_EQ(Count(kRed, shot), 90 * 20);
  EXPECT_EQ(Count(kBlue, shot), 90 * 140);
  EXPECT_EQ(shot.At(100, 80), kRed);
}

TEST_F(Drawing, TheMaterialRecoloursASprite) {
  camera->Background = Color::Hex(0x000080);
  const auto rust = Show("Rust");
  const std::pair<Material, const char*> cases[] = {
      {{}, "c84000"},
      {{.Tint = {0.5f, 2, 1}}, "648000"},
      {{.Tint = kWhite.WithAlpha(0.5f)}, "642040"},
      {{.AddedLight = Color::Hex(0x101010)}, "d85010"},
      {{.Chroma = 0}, "616161"},
      {{.Brightness = 0.25f}, "321000"},
      {{.Additive = true}, "c84080"},
  };
  for (const auto& [material, expected] : cases) {
    rust->Material = material;
    EXPECT_EQ(ColourAt({0, 0}), expected);
  }
}

TEST_F(Drawing, ATrimmedSpriteKeepsItsPlaceWhenFlippedOrCut) {
  const auto corner = Show("TopLeft");
  corner->Material.AddedLight = kBlue;  // lights only what is covered
  EXPECT_EQ(ColourAt({-1, 1}), "ff00ff");
  EXPECT_EQ(ColourAt({0.06f, 1}), "000000");
  corner->FlipX = true;
  EXPECT_EQ(ColourAt({1, 1}), "ff00ff");
  corner->SetEnabled(false);

  Paint([&](Painter& painter) {
    const Vec2 everything[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    painter.DrawShape(corner->Sprite, {}, {{-2, -2}, {2, 2}}, everything, kWhite);
  });
  EXPECT_EQ(Count(kRed), 40 * 40);
  EXPECT_EQ(Count(kBlack), 180 * 320 - 40 * 40);  // and none of its neighbours in the atlas
}

TEST_F(Drawing, ASpriteIsShadedOnlyWhereItCanBeSeenAndLooksAsIfDrawnWhole) {
  // Two dots at opposite corners, seen from enlarged to a few texels across, at parts of a pixel, flipped,
  // cut, lit and turned; under them rows of one colour each, stretched, enlarged, made grey and lit; and over
  // them opaque stripes, which hide them across, in part, as a row and not at all.
  const Sprite *dots = Sprite::Get("Dots"), *wash = Sprite::Get("Wash");
  ASSERT_FALSE(dots->Outline.empty());
  ASSERT_FALSE(wash->Rows.empty());
  Paint([&](Painter& painter) {
    painter.DrawSprite(wash, {}, {{-4.4f, -1.4f}, {4.4f, 1.9f}}, kWhite.WithAlpha(0.7f),
                       {.Tint = kWhite, .AddedLight = kRed, .Chroma = 0.5f});
    painter.DrawSprite(wash, {.yAxis = {0, -1}}, {{2.3f, 3.1f}, {4.1f, 7.7f}}, kGreen);
    painter.DrawSprite(wash, {}, {{3.2f, -7.9f}, {4.4f, -7.2f}}, kWhite);
    painter.DrawSprite(dots, {}, {{-4.3f, 2.1f}, {1.7f, 8.1f}}, kWhite);
    painter.DrawSprite(dots, {.xAxis = {-1, 0}}, {{-4.41f, -1.9f}, {-2.07f, 0.43f}}, kRed);
    float x = -4.37f;
    for (float side : {1.7f, 0.93f, 0.46f, 0.23f, 0.11f}) {
      painter.DrawSprite(dots, {}, {{x, -7.9f}, {x + side, -7.9f + side}}, kWhite);
      x += side + 0.21f;
    }
    painter.DrawSprite(dots, {}, {{-4.3f, -4.5f}, {-1.3f, -1.5f}}, kGreen, {}, {{0.1f, 0.2f}, {0.9f, 0.8f}});
    painter.DrawSprite(dots, {.yAxis = {0, -1.3f}}, {{-0.8f, 1.2f}, {1.6f, 3.5f}}, kWhite,
                       {.Tint = kWhite, .AddedLight = kBlue});
    const float turn = 0.4f;
    painter.DrawSprite(
        dots, {.xAxis = {std::cos(turn), std::sin(turn)}, .yAxis = {-std::sin(turn), std::cos(turn)}},
        {{0.5f, -6}, {3.5f, -3}}, kWhite);
    const Sprite* stripes = Sprite::Get("Stripes");
    painter.DrawSprite(stripes, {}, {{-4.5f, 4.03f}, {4.5f, 5.51f}}, kWhite);
    painter.DrawSprite(stripes, {}, {{-4.47f, -8}, {-1.9f, -7.3f}}, kWhite);
    // A row of two tiles that meet, which hides across the dots only together.
    painter.DrawSprite(stripes, {}, {{-4.5f, 6.07f}, {-1.33f, 6.61f}}, kWhite);
    painter.DrawSprite(stripes, {}, {{-1.33f, 6.07f}, {2.2f, 6.61f}}, kWhite);
    painter.DrawSprite(stripes, {}, {{-2.6f, -4}, {-2.1f, -2}}, kWhite.WithAlpha(0.99f));
  });
  const auto draw = [](bool outlines) {
    Painter::DrawsByShape = outlines;
    const Picture shot = Shot();
    Painter::DrawsByShape = true;
    return std::pair(shot, Screen::Counts().pixels);
  };
  const auto [outlined, shaded] = draw(true);
  const auto [whole, wholeShaded] = draw(false);
  int furthest = 0;
  for (size_t i = 0; i < whole.Rgba.size(); ++i)
    furthest = std::max(furthest, std::abs(outlined.Rgba[i] - whole.Rgba[i]));
  EXPECT_LE(furthest, 1);
  EXPECT_LT(shaded, 0.7 * wholeShaded);
}

TEST_F(Drawing, WhatAnOpaqueSpriteHidesInTheMiddleOfAnotherIsCutOutWhereThatPays) {
  // Over a wall, one square in its middle and one over its corner, each large enough to pay for the quads
  // that cutting it out adds, and a speck that is not.
  Paint([](Painter& painter) {
    painter.DrawSprite(Sprite::Get("Rust"), {}, {{-4.1f, -6.03f}, {3.95f, 6.1f}}, kWhite);
    painter.DrawSprite(Sprite::Get("Square"), {}, {{-1.02f, -1.5f}, {1.3f, 1.1f}}, kGreen);
    painter.DrawSprite(Sprite::Get("Square"), {}, {{2.2f, 4.1f}, {5, 7}}, kBlue);
    painter.DrawSprite(Sprite::Get("Square"), {}, {{-3, -4}, {-2.6f, -3.6f}}, kWhite);
  });
  const auto draw = [](bool byShape) {
    Painter::DrawsByShape = byShape;
    const Picture shot = Shot();
    Painter::DrawsByShape = true;
    return std::tuple(shot, Screen::Counts().pixels, Screen::Counts().quads);
  };
  const auto [cut, shaded, quads] = draw(true);
  const auto [whole, wholeShaded, wholeQuads] = draw(false);
  EXPECT_EQ(cut.Rgba, whole.Rgba);
  // The wall in four about the middle square and in two about the corner's, each cut on the edges between
  // pixels inside what the squares hide.
  EXPECT_EQ(quads, wholeQuads + 3 + 1);
  EXPECT_NEAR(shaded, wholeShaded - 46 * 52 - 35 * 40, 0.01);
}

TEST_F(Drawing, TilesMeetWithoutASeamAtAnySize) {
  for (float scale : {0.33f, 1.0f, 3.7f}) {
    const auto row = Object::Create("Row", nullptr, {0.013f, 0, 0});
    row->SetLocalScale(scale);
    for (int i = -8; i <= 8; ++i) Show("Square", kWhite, {2 * i, 0, 0}, row);
    const Picture shot = Shot();
    for (int x = 0; x < shot.Width; ++x) ASSERT_EQ(shot.At(x, 160), kWhite) << scale << " at " << x;
    row->SetActive(false);
  }
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBorders) {
  Paint([](Painter& painter) {
    painter.DrawSliced(Sprite::Get("Frame"), {}, {{-4, -6}, {4, 6}}, kWhite, {}, 0.25f);
  });
  for (Vec2 border : {Vec2(-3.2f, 0), {3.2f, 0}, {0, -5.2f}, {0, 4.2f}})
    EXPECT_EQ(ColourAt(border), "ff0000");
  for (Vec2 middle : {Vec2(-2.7f, 0), {2.7f, 0}, {0, -4.6f}, {0, 3.6f}})
    EXPECT_EQ(ColourAt(middle), "0000ff");
}

TEST_F(Drawing, AFiguresPartsTurnAboutTheirPivots) {
  const auto doll = Object::Create("Doll");
  Figure::Build("Doll", doll);
  EXPECT_EQ(ColourAt({1.5f, 2}), "00ff00");
  EXPECT_EQ(ColourAt({0.3f, 2}), "ff0000");
  doll->Find("Body/Arm")->SetLocalRotation(90);
  EXPECT_EQ(ColourAt({1.5f, 2}), "000000");
  EXPECT_EQ(ColourAt({0, 3.5f}), "00ff00");
}

TEST_F(Drawing, ClipsIntersectAndDoNotOutliveARendererThatThrows) {
  const Box all = camera->WorldBox();
  Paint([&](Painter& painter) {
    painter.PushClip({{-2, -2}, {1, 1}});
    painter.DrawSprite(nullptr, {}, all, kRed);
    painter.PushClip({{0, 0}, {4, 4}});
    painter.DrawSprite(nullptr, {}, all, kGreen);
    painter.PopClip();
    painter.DrawSprite(nullptr, {}, {{-9, -9}, {-1, 9}}, kBlue);
    throw std::runtime_error("expected");
  });
  Show("Square", kWhite, {0, 5, 0});
  const Picture shot = Shot();
  EXPECT_EQ(Log::TakeErrors(), 1);
  EXPECT_EQ(Count(kGreen, shot), 20 * 20);
  EXPECT_EQ(Count(kBlue, shot), 20 * 60);
  EXPECT_EQ(Count(kRed, shot), 40 * 60 - 20 * 20);
  EXPECT_EQ(Count(kWhite, shot), 40 * 40);
}

TEST_F(Drawing, ADamagedPageIsReportedOnce) {
  const auto page = Package::Locate("art/test/0.page");
  std::filesystem::resize_file(page, std::filesystem::file_size(page) / 2);
  std::vector<std::string> told;
  Package::OnDamaged().Add([&](const std::string& line) { told.push_back(line); });
  // Seen small first, it is read without its finest mipmap, and seen large it would be read again.
  Show("Square")->Host()->SetLocalScale(0.1f);
  Shot();
  Show("Square");
  Shot();
  EXPECT_EQ(Log::TakeErrors(), 1);
  EXPECT_EQ(told, std::vector<std::string>{"the asset package's art/test/0.page is damaged"});
}

TEST_F(Drawing, APageFoundDamagedWhenItIsReadAgainFinerIsToldOnceAndDrawnWhite) {
  // Of columns that differ, which only the page can draw.
  const auto square = Show("Stripes");
  square->Host()->SetLocalScale(0.1f);
  Shot();
  const auto page = Package::Locate("art/test/0.page");
  std::filesystem::resize_file(page, std::filesystem::file_size(page) / 2);
  std::vector<std::string> told;
  Package::OnDamaged().Add([&](const std::string& line) { told.push_back(line); });
  square->Host()->SetLocalScale({4.5f, 8, 1});
  // The frame that finds it draws nothing of it.
  Shot();
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(ColourAt({0, 0}), "ffffff");
  EXPECT_EQ(Log::TakeErrors(), 1);
  EXPECT_EQ(told, std::vector<std::string>{"the asset package's art/test/0.page is damaged"});
}

TEST_F(Drawing, APageDrawnAgainWithinAMinuteIsNotReadAgainAndOneLeftLongerIs) {
  const auto square = Show("Square");
  Shot();
  // Read again, it would be found damaged.
  const auto page = Package::Locate("art/test/0.page");
  std::filesystem::resize_file(page, std::filesystem::file_size(page) / 2);
  const auto drawAfter = [&](int seconds) {
    square->Host()->SetActive(false);
    for (int second = 0; second < seconds; ++second) {
      Clock::Advance(1);
      Shot();
    }
    square->Host()->SetActive(true);
    Shot();
  };
  drawAfter(55);
  EXPECT_EQ(Log::TakeErrors(), 0);
  drawAfter(61);
  EXPECT_EQ(Log::TakeErrors(), 1);
}

TEST_F(Drawing, APrefetchedPageIsDrawnAsItWouldHaveBeenAndADamagedOneIsStillReportedOnce) {
  Show("Stripes", kWhite, {0, 4, 0})->Host()->SetLocalScale(0.1f);
  Show("Stranger", kWhite, {2, -3, 0})->Host()->SetLocalScale(3);
  const Picture loaded = Shot();
  Screen::Rest();
  // A figure's pages and a sprite's, one of them twice.
  Screen::Prefetch(std::array<std::string_view, 3>{"Doll", "Stranger", "Stripes"});
  EXPECT_EQ(Shot().Rgba, loaded.Rgba);
  EXPECT_THROW(Screen::Prefetch(std::array<std::string_view, 1>{"Nobody"}), std::out_of_range);

  Screen::Rest();
  const auto page = Package::Locate("art/test/0.page");
  std::filesystem::resize_file(page, std::filesystem::file_size(page) / 2);
  std::vector<std::string> told;
  Package::OnDamaged().Add([&](const std::string& line) { told.push_back(line); });
  Screen::Prefetch(std::array<std::string_view, 1>{"Stripes"});
  for (int frame = 0; frame < 3; ++frame) Shot();
  EXPECT_EQ(Log::TakeErrors(), 1);
  EXPECT_EQ(told, std::vector<std::string>{"the asset package's art/test/0.page is damaged"});
}

TEST_F(Drawing, ReadyingEveryKindOfCallDrawsNothingAndIsDoneAgainInANewContext) {
  Show("Stripes", kRed);
  Show("Square", kBlue.WithAlpha(0.5f), {0.5f, 0.5f, 0})->Host()->SetLocalScale(0.3f);
  const Picture before = Shot();
  // With no time left, a kind a call, between frames.
  const auto past = std::chrono::steady_clock::now();
  size_t calls = 1;
  while (gl::Prepare(past)) {
    ++calls;
    ASSERT_EQ(Shot().Rgba, before.Rgba) << "after " << calls << " kinds";
  }
  EXPECT_EQ(calls, gl::KindsOfCall().size());
  EXPECT_FALSE(gl::Prepare(past));
  Screen::Rest();
  EXPECT_FALSE(gl::Prepare(past));
  EXPECT_EQ(Shot().Rgba, before.Rgba);
  // Given the time, all at once.
  EXPECT_FALSE(gl::Prepare(std::chrono::steady_clock::now() + std::chrono::hours(1)));
  EXPECT_EQ(Shot().Rgba, before.Rgba);
  EXPECT_FALSE(gl::Prepare(past));
}

TEST_F(Drawing, APageUnpackedWholeForAScreenIsKeptWithoutItsFinestMipmapOnceThatScreenHasGone) {
  Scenes::Register("Ahead", [](Ref<Object> stage) { Object::Create("Backdrop", stage); });
  Scenes::LoadNow("Ahead");
  Show("Stripes", kWhite)->Host()->SetLocalScale(0.1f);
  const Picture small = Shot();
  Screen::Rest();
  Screen::Prefetch(std::array<std::string_view, 1>{"Stripes"});
  const Sprite* stripes = Sprite::Get("Stripes");
  // As the end of a frame takes it, whole.
  const glm::ivec2 whole = gl::MipmappedSize(stripes->Page->Texture(glm::mat2(0), nullptr).texture);
  EXPECT_EQ(Shot().Rgba, small.Rgba);
  Screen::Shown();
  EXPECT_TRUE(gl::HasContext());
  Scenes::Unload("Ahead");
  RunFrames(1);
  Shot();
  // The driver would keep what the frames before drew from for a while: the context goes with it.
  Screen::Shown();
  EXPECT_FALSE(gl::HasContext());
  EXPECT_EQ(gl::MipmappedSize(stripes->Page->Texture(glm::mat2(100), stripes).texture), whole / 2);
  EXPECT_EQ(Shot().Rgba, small.Rgba);
  Screen::Shown();
  EXPECT_TRUE(gl::HasContext());
}

TEST_F(Drawing, APageSeenSmallLeavesOutItsFinestMipmapUntilItIsSeenLarge) {
  const auto pureRed = [](const Picture& shot) {
    int count = 0;
    for (int x = 0; x < shot.Width; ++x) count += shot.At(x, 160).r > 0.9f && shot.At(x, 160).b < 0.1f;
    return count;
  };
  Show("Stripes", kWhite, {0, 4, 0})->Host()->SetLocalScale(0.1f);
  Show("Stripes", kWhite, {0, -4, 0})->Host()->SetLocalScale(0);
  Shot();
  const auto large = Show("Stripes", kWhite);
  large->Host()->SetLocalScale(4);
  EXPECT_GT(pureRed(Shot()), 10);
}

TEST_F(Drawing, SpritesSeenFinerThanTheirPageIsKeptAreDrawnAsThePageInFullWouldDrawThem) {
  // The page is first seen small, and kept without its finest mipmap; the others read it, turned and cut, and
  // at the edge of where they read it or not.
  Show("Stripes", kWhite, {0, 6, 0})->Host()->SetLocalScale(0.1f);
  const auto turned = Show("Stripes", kWhite, {-2, 2, 0});
  turned->Host()->SetLocalScale(1.7f);
  turned->Host()->SetLocalRotation(30);
  Show("Stripes", kWhite, {2, -2, 0})->Host()->SetLocalScale({1.08f, 1.3f, 1});
  Paint([](Painter& painter) {
    const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}};
    painter.DrawShape(Sprite::Get("Stripes"), {}, {{-4, -7}, {0, -3}}, corners, kWhite);
  });
  const auto play = [](bool isApart) {
    AtlasPage::KeepsFinerApart = isApart;
    Screen::Rest();
    std::vector<Picture> shots{Shot(), Shot()};
    AtlasPage::KeepsFinerApart = true;
    return shots;
  };
  // Texture coordinates moved to the copy may round the other way: a channel may come out one step apart.
  const std::vector<Picture> apart = play(true), whole = play(false);
  for (int each = 0; each < 2; ++each) {
    int furthest = 0;
    for (size_t i = 0; i < apart[each].Rgba.size(); ++i)
      furthest = std::max(furthest, std::abs(apart[each].Rgba[i] - whole[each].Rgba[i]));
    EXPECT_LE(furthest, 1) << "at shot " << each;
  }
}

TEST_F(Drawing, SpritesShrunkToWhereTheFinestLevelIsReadOrNotAreDrawnAsThePageInFullWouldDrawThem) {
  // The page is first seen small, and kept without its finest mipmap; the others are shrunk by small steps
  // across the size below which the sampler reads the finest level, from the page or from a copy.
  Show("Stripes", kWhite, {0, 7, 0})->Host()->SetLocalScale(0.1f);
  Paint([](Painter& painter) {
    for (int each = 0; each < 60; ++each) {
      const float side = 0.5f + 0.002f * float(each), x = float(each % 6) * 1.5f - 4.5f,
                  y = float(each / 6) * 1.5f - 7.5f;
      painter.DrawSprite(Sprite::Get("Stripes"), {}, {{x, y}, {x + side, y + side}}, kWhite);
    }
  });
  const auto play = [](bool isApart) {
    AtlasPage::KeepsFinerApart = isApart;
    Screen::Rest();
    const Picture shot = Shot();
    AtlasPage::KeepsFinerApart = true;
    return shot;
  };
  const Picture apart = play(true), whole = play(false);
  int furthest = 0;
  for (size_t i = 0; i < apart.Rgba.size(); ++i)
    furthest = std::max(furthest, std::abs(apart.Rgba[i] - whole.Rgba[i]));
  EXPECT_LE(furthest, 1);
}

TEST_F(Drawing, APageIsReadOnlyOnceAQuadReadsMipmapsThatNoCopyHolds) {
  // First seen large, the page is not read itself: the sprite is copied. Shrunk to where the sampler reads
  // the next two mipmaps, it is drawn from its copy as the page in full would draw it.
  const auto large = Show("Stripes", kWhite, {0, 4, 0});
  const auto shrink = [&](bool isApart) {
    AtlasPage::KeepsFinerApart = isApart;
    Screen::Rest();
    std::vector<Picture> shots;
    for (const float scale : {4.0f, 1.0f, 0.6f, 0.4f, 0.3f}) {
      large->Host()->SetLocalScale(scale);
      shots.push_back(Shot());
    }
    AtlasPage::KeepsFinerApart = true;
    return shots;
  };
  const std::vector<Picture> whole = shrink(false), apart = shrink(true);
  for (size_t each = 0; each < whole.size(); ++each) {
    int furthest = 0;
    for (size_t i = 0; i < whole[each].Rgba.size(); ++i)
      furthest = std::max(furthest, std::abs(apart[each].Rgba[i] - whole[each].Rgba[i]));
    EXPECT_LE(furthest, 1) << "at shot " << each;
  }
  // Read now, the page would be found damaged: a sprite with no copy, seen small, has it read.
  const auto page = Package::Locate("art/test/0.page");
  std::filesystem::resize_file(page, std::filesystem::file_size(page) / 2);
  Shot();
  EXPECT_EQ(Log::TakeErrors(), 0);
  Show("Square", kWhite, {0, -4, 0})->Host()->SetLocalScale(0.1f);
  Shot();
  EXPECT_EQ(Log::TakeErrors(), 1);
}

TEST_F(Drawing, ASpriteLowOnItsPageIsCopiedWithoutReadingTheRowsAboveIt) {
  // Stripes lies below the rows of the page's first frame, which is damaged before it is copied again.
  const auto page = Package::Locate("art/test/0.page");
  std::string bytes = *Files::Read(page);
  constexpr size_t kSides = 8;
  const size_t first = ZSTD_findFrameCompressedSize(bytes.data() + kSides, bytes.size() - kSides);
  ASSERT_FALSE(ZSTD_isError(first));
  ASSERT_GT(first, 80u);
  Show("Stripes")->Host()->SetLocalScale(4);
  const Picture sound = Shot();
  Screen::Rest();
  std::fill(&bytes[kSides + first / 4], &bytes[kSides + 3 * first / 4], '\0');
  Files::Write(page, bytes);
  EXPECT_EQ(Shot().Rgba, sound.Rgba);
  EXPECT_EQ(Log::TakeErrors(), 0);
}

TEST_F(Drawing, BatchingSavesCallsButNeverChangesWhatIsOnTop) {
  Paint([](Painter& painter) {
    for (float y : {-6, -3, 0, 3}) {
      painter.DrawSprite(Sprite::Get("Square"), {}, {{-4, y}, {4, y + 2}}, kRed);
      painter.DrawSprite(Sprite::Get("Stranger"), {}, {{-2, y}, {2, y + 2}}, kGreen);
      painter.DrawSprite(Sprite::Get("Square"), {}, {{-1, y}, {1, y + 2}}, kBlue);
      // Plain colour has a program of its own, which reads no texture.
      painter.DrawSprite(nullptr, {}, {{3, y}, {4, y + 2}}, kBlack);
    }
  });
  EXPECT_EQ(Count(kBlue), 4 * 40 * 40);
  EXPECT_EQ(Count(kGreen), 4 * 40 * 40);
  EXPECT_EQ(Screen::Counts().drawCalls, 4);
}

TEST_F(Drawing, BatchesThatDoNotOverlapAreDrawnSideBySideAndLookAsIfDrawnInTheirOrder) {
  // On the left a square under plain colour; on the right a stranger, a square over it and plain colour over
  // that. Taken in order they need five calls; each square and plain colour can go with the other of its
  // kind.
  Paint([](Painter& painter) {
    painter.DrawSprite(Sprite::Get("Square"), {}, {{-3.5f, 0.5f}, {-2.5f, 1.5f}}, kRed);
    painter.DrawSprite(nullptr, {}, {{-3.25f, 0.75f}, {-2.75f, 1.25f}}, kBlack);
    painter.DrawSprite(Sprite::Get("Stranger"), {}, {{2, 0}, {4, 2}}, kGreen);
    painter.DrawSprite(Sprite::Get("Square"), {}, {{2.5f, 0.5f}, {3.5f, 1.5f}}, kBlue);
    painter.DrawSprite(nullptr, {}, {{2.75f, 0.75f}, {3.25f, 1.25f}}, kWhite);
  });
  const Picture ordered = Shot();
  const DrawCounts counts = Screen::Counts();
  EXPECT_EQ(counts.drawCalls, 3);
  EXPECT_EQ(counts.textureSwitches, 1);
  EXPECT_EQ(counts.programSwitches, 1);
  gl::Batcher::OrdersBatches = false;
  const Picture inTheirOrder = Shot();
  gl::Batcher::OrdersBatches = true;
  EXPECT_EQ(Screen::Counts().drawCalls, 5);
  EXPECT_EQ(Count(kWhite, ordered), 10 * 10);
  EXPECT_EQ(Count(kBlue, ordered), 20 * 20 - 10 * 10);
  EXPECT_TRUE(ordered.Rgba == inTheirOrder.Rgba);
}

TEST_F(Drawing, AViewCopiesWhatStayedTheSameAndDrawsAgainWhatChanged) {
  // A band across the top that clears, and below it a view that does not: what it keeps lies under the band.
  ShowBand();
  const auto sky = Show("Stripes");
  sky->Host()->Layer = 3;
  sky->Host()->SetLocalScale({4.5f, 2, 1});
  const auto ground = Show("Rust", kWhite, {0, -2.1f, 0});
  ground->Host()->SetLocalScale({4.5f, 5.9f, 1});
  Show("Frame", kWhite.WithAlpha(0.5f), {0, -2.1f, 0})->Host()->SetLocalScale({4.5f, 5.9f, 1});
  const auto walker = Show("Square", kGreen);
  walker->Order = 1;
  const auto flier = Show("Square", kRed);
  flier->Host()->Layer = 3;
  flier->Order = 1;

  const std::vector<int> kept = KeptPlayingTwice(60, [&](int step) {
    walker->Host()->SetLocalPosition({step * 0.1f - 3, 0, 0});
    flier->Host()->SetLocalPosition({step * 0.1f - 3, 0, 0});
    ground->Color = step < 30 ? kWhite : kBlue;
  });
  EXPECT_EQ(kept[60 + 29], 0);
  // The sky, and the ground under its frame, once they have been still for a while; not the movers.
  EXPECT_EQ(kept[gl::Batcher::kSteadyFrames - 2], 0);
  EXPECT_EQ(kept[29], 3);
  // A change brings the ground back to drawing, until it has been still again.
  EXPECT_EQ(kept[30], 1);
  EXPECT_EQ(kept[59], 3);
}

TEST_F(Drawing, AViewKeepsWhatReachesPastItsEdgeUpToItAndDrawsTheRestEveryFrame) {
  // A band across the top, and below it a ground whose top edge reaches into the band, as it does where the
  // edge between two views falls between pixels, or further.
  ShowBand();
  const auto ground = Show("Stripes");
  for (float reach : {0.25f, 0.5f, 0.75f, 3.5f}) {
    const float top = 4 + reach / kPixelsPerUnit, height = top + 8;
    ground->Host()->SetLocalPosition({0, top - height / 2, 0});
    ground->Host()->SetLocalScale({4.5f, height / 2, 1});  // the sprite is two units square
    const std::vector<int> kept = KeptPlayingTwice(gl::Batcher::kSteadyFrames + 2, [](int) {});
    EXPECT_EQ(kept[gl::Batcher::kSteadyFrames + 1], 1) << reach;
  }
}

TEST_F(Drawing, AViewKeepsWhatStaysTheSameBehindWhatMovesElsewhereButNotWhatAMoverPassesUnder) {
  Show("Rust")->Host()->SetLocalScale({9, 16, 1});
  const auto mover = Show("Square", kGreen);
  mover->Order = 1;
  Show("Square", kBlue, {3, 0, 0})->Order = 2;
  Show("Square", kRed.WithAlpha(0.5f), {-3, 0, 0})->Order = 3;

  const std::vector<int> kept =
      KeptPlayingTwice(40, [&](int step) { mover->Host()->SetLocalPosition({-4 + step % 3 * 0.7f, 0, 0}); });
  // The ground and the square on the right; not the mover, nor the square that it passes under.
  EXPECT_EQ(kept[gl::Batcher::kSteadyFrames - 2], 0);
  EXPECT_EQ(kept[39], 2);
}

TEST_F(Drawing, AViewKeepsWhatStaysTheSameAfterQuadsThatComeAndGoElsewhere) {
  // Letters scrolling through a clip, or sparks, come and go in number before the rest of the view.
  Show("Rust")->Host()->SetLocalScale({9, 16, 1});
  int step = 0;
  const auto sparks = Object::Create("Sparks")->Add<Easel>([&](Painter& painter) {
    for (int spark = 0; spark <= step % 3; ++spark) {
      const float x = -4.0f + spark + float(step % 2) / 4;
      painter.DrawSprite(Sprite::Get("Square"), {}, {{x, -6}, {x + 0.5f, -5.5f}}, kRed);
    }
  });
  sparks->Order = 1;
  Show("Square", kBlue, {3, 3, 0})->Order = 2;

  const std::vector<int> kept = KeptPlayingTwice(40, [&](int each) { step = each; });
  // The ground and the square; not the sparks.
  EXPECT_EQ(kept[gl::Batcher::kSteadyFrames - 2], 0);
  EXPECT_EQ(kept[39], 2);
}

TEST_F(Drawing, AViewKeepsWhatStaysTheSameOverWhatChangesInAPictureOfItsOwn) {
  Show("Rust")->Host()->SetLocalScale({9, 16, 1});
  // Two glows apart, each under a frame, half clear: a large one, and a small one with added light over it,
  // too small to be worth a picture on its own.
  std::vector<Ref<SpriteRenderer>> glows, frames;
  for (auto [x, size] : {std::pair{-2.0f, 2.0f}, std::pair{3.0f, 0.4f}}) {
    glows.push_back(Show("Square", kGreen, {x, 0, 0}));
    glows.back()->Order = 1;
    frames.push_back(Show("Frame", kWhite.WithAlpha(0.5f), {x, 0, 0}));
    frames.back()->Order = 2;
    frames.back()->Host()->SetLocalScale({size, size, 1});
  }
  const auto shine = Show("Square", kBlue, {3, 0, 0});
  shine->Order = 3;
  shine->Host()->SetLocalScale({0.3f, 0.3f, 1});
  shine->Material.Additive = true;
  Show("Square", kRed, {3, -4, 0})->Order = 4;

  const std::vector<int> kept = KeptPlayingTwice(
      60,
      [&](int step) {
        for (const auto& glow : glows) glow->Color = step % 2 ? kGreen : kWhite.WithAlpha(0.25f);
        frames[0]->Host()->SetLocalPosition({step == 30 ? -1.5f : -2, 0, 0});
      },
      1);
  // The ground and the square apart from the glows; then the frames and the shine over them.
  EXPECT_EQ(kept[gl::Batcher::kSteadyFrames - 2], 0);
  EXPECT_EQ(kept[29], 5);
  // A frame that moves is drawn again over its glow, until it has been still again; the other stays kept.
  EXPECT_EQ(kept[30], 4);
  EXPECT_EQ(kept[49], 4);
  EXPECT_EQ(kept[59], 5);
}

TEST_F(Drawing, AViewKeepsWhatItDrawsOverAnEarlierViewThatChanges) {
  // A band across the top with a bird that flies, and over it, drawn by the view below, a badge that stays.
  ShowBand();
  const auto sky = Show("Stripes");
  sky->Host()->Layer = 3;
  sky->Host()->SetLocalScale({4.5f, 2, 1});
  const auto bird = Show("Square", kRed);
  bird->Host()->Layer = 3;
  bird->Order = 1;
  Show("Rust", kWhite, {0, -2, 0})->Host()->SetLocalScale({4.5f, 6, 1});
  Show("Frame", kWhite.WithAlpha(0.5f), {0, 6, 0})->Host()->SetLocalScale({1.5f, 1.5f, 1});

  const std::vector<int> kept =
      KeptPlayingTwice(40, [&](int step) { bird->Host()->SetLocalPosition({step * 0.1f - 2, 0, 0}); }, 1);
  // The sky, the ground, and the badge over the band.
  EXPECT_EQ(kept[gl::Batcher::kSteadyFrames - 2], 0);
  EXPECT_EQ(kept[39], 3);
}

TEST_F(Drawing, AfterRestingEverythingIsMadeAgainAndLooksTheSame) {
  Show("Rust")->Host()->SetLocalScale({4.5f, 8, 1});
  Show("Stripes", kWhite, {0, 4, 0})->Host()->SetLocalScale(0.1f);
  Show("Square", kGreen, {2, -3, 0});
  const auto text = Object::Create("Text")->Add<TextMesh>();
  text->Text = "Ab";
  text->Style = {.size = 3, .outline = 0.2f, .outlineColor = kBlue};
  // Still long enough that the view keeps a picture of itself.
  const Picture before = Shot();
  const auto stillFor = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) ASSERT_EQ(Shot().Rgba, before.Rgba) << "at frame " << frame;
  };
  stillFor(gl::Batcher::kSteadyFrames + 1);
  ASSERT_GT(Screen::Counts().quadsKept, 0);

  Screen::Rest();
  stillFor(1);
  EXPECT_EQ(Screen::Counts().quadsKept, 0);
  stillFor(gl::Batcher::kSteadyFrames + 1);
  EXPECT_GT(Screen::Counts().quadsKept, 0);
}

TEST_F(Drawing, TextHasItsTagsColoursAndItsOutlineEvenWhenTheGlyphAtlasOverflows) {
  const auto text = Object::Create("Text")->Add<TextMesh>();
  text->Text = "I<color=#FF0000>I<color=#00ff0000>I</color>I</color>";
  text->Style = {.size = 6, .outline = 0.3f, .outlineColor = kBlue};
  const Picture before = Shot();
  EXPECT_GT(Count(kBlue, before), 2000);
  EXPECT_GT(Count(kWhite, before), 500);
  EXPECT_NEAR(Count(kRed, before), 2 * Count(kWhite, before), 400);
  EXPECT_EQ(Count(kGreen, before), 0);

  // Hundreds of huge glyphs, drawn after the text but all outside the screen's middle.
  Paint([](Painter& painter) {
    painter.PushClip({{-9, 7}, {9, 8}});
    for (char letter = 'A'; letter <= 'z'; ++letter) {
      for (float outline : {1.0f, 2.0f, 3.0f})
        painter.DrawText({&letter, 1}, {.size = 12, .color = kGreen, .outline = outline}, {}, {}, kWhite);
    }
  });
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Count(kRed), Count(kRed, before));
}

TEST(TextLayout, TagsTakeNoRoomUnlessMalformed) {
  const auto width = [](std::string_view text) { return TextLayout::Measure(text, {}, {0, 0}).size.x; };
  EXPECT_EQ(width("<color=#12ab34>Gold</color>"), width("Gold"));
  for (auto text : {"<color=#12>Gold", "<color=#12ab3g>Gold", "Gold</color>", "Gold<color=#", "Gold\xff"}) {
    EXPECT_GT(width(text), width("Gold")) << text;
  }
}

TEST(TextLayout, EveryScriptHasItsGlyphsAndWrapsInsideItsBox) {
  const std::pair<const char*, const char*> cases[] = {
      {"ko", "괴수를 합쳐서 도시를 부수세요"},  {"ja", "かいじゅうを合体させて街をこわそう"},
      {"zh-TW", "合併怪獸，摧毀整座城市"},      {"th", "รวมสัตว์ประหลาดแล้วทำลายเมือง"},
      {"ru", "Объединяй зверей и круши город"}, {"vi", "Hợp nhất quái thú để phá thành phố"},
  };
  for (const auto& [language, text] : cases) {
    TextLayout::SetLanguage(language);
    const TextMetrics metrics = TextLayout::Measure(text, {.size = 10}, {70, 0});
    EXPECT_EQ(metrics.missingGlyphs, 0) << language;
    EXPECT_LE(metrics.size.x, 70.01f) << language;
    EXPECT_GE(metrics.size.y, 24) << language;
  }
  EXPECT_EQ(TextLayout::Measure("\U000E1234", {}, {0, 0}).missingGlyphs, 1);
}

TEST(TextLayout, BestFitShrinksOnlyAsFarAsItMustAndKeepsWordsWhole) {
  const TextStyle style{.size = 20, .minSize = 5};
  for (auto word : {"Mutation", "돌연변이"}) {
    const Vec2 natural = TextLayout::Measure(word, style, {0, 0}).size;
    EXPECT_EQ(TextLayout::Measure(word, style, natural).fontSize, 20);
    EXPECT_NEAR(TextLayout::Measure(word, style, {natural.x / 2, 1000}).fontSize, 10, 0.5) << word;
    EXPECT_EQ(TextLayout::Measure(word, style, {1, 1}).fontSize, 5);
  }
}

}  // namespace
}  // namespace engine
