/*
 * Checks the packer from single drawings up to whole packages. The fixture writes small SVG files
 * into a folder of its own, and the tests read them as sprites and figures, or pack the folder and
 * look at the result. Atlas pages and outlines are tested on bitmaps made in memory. The last
 * tests run jobs and packs repeatedly over the same folders, so there each step builds on what the
 * one before it left on disk.
 */
#include "pack/Packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "pack/Disk.h"
#include "pack/Step.h"
#include "pack/art/Atlas.h"
#include "pack/art/Outline.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using testing::DoubleNear;
using testing::HasSubstr;
using testing::Pointwise;
using testing::ThrowsMessage;

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

auto Near(Edges edges) { return Pointwise(DoubleNear(1e-9), edges); }
uint32_t Middle(const Bitmap& bitmap) {
  // The middle row times the width, plus half the width: in a bitmap of 4 by 2 that is 1 * 4 + 2 =
  // 6. An empty bitmap makes `at` throw.
  return bitmap.Pixels.at(bitmap.Height / 2 * bitmap.Width + bitmap.Width / 2);
}

class Packer : public testing::Test {
 protected:
  // Pack reads the style from this file, while Read hands the same rule over as text.
  Packer() { WriteFile(folders.assets / "art/style.css", ".skin { fill: red }"); }
  ~Packer() override { fs::remove_all(root); }

  fs::path Draw(const std::string& name, const std::string& attributes, const std::string& body) {
    const fs::path file = folders.assets / "art" / (name + ".svg");
    WriteFile(file, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20' " + attributes + ">" + body +
                        "</svg>");
    return file;
  }
  Drawing Read(const std::string& attributes, const std::string& body) {
    return ReadDrawing(Draw("a/Thing", attributes, body), ".skin { fill: red }");
  }

  // The process id keeps test runs at the same time out of each other's files. `folders` is built
  // from `root`, so it has to be declared after it.
  const fs::path root = fs::temp_directory_path() / ("tumbrelix-packer-" + std::to_string(getpid()));
  const Folders folders{root / "assets", root / "package", root / "cache"};
};

TEST_F(Packer, ASpriteIsTrimmedButKeepsItsBoxAndPivot) {
  const Sprite sprite =
      Read("data-pivot='0,20' data-density='1'", "<rect x='10' width='10' height='5'/>").sprites.at(0);
  EXPECT_EQ(sprite.name, "Thing");
  EXPECT_THAT(sprite.bounds, Near({0, 0, 4, 2}));
  // Ten drawing units make one unit, and y is turned upward from the pivot. The rectangle covers 1
  // to 2 across and 1.5 to 2 up, and a margin of 0.2 gives 0.8, 1.3 and 2.2. The top would be 2.2
  // as well, but the box ends at 2.
  EXPECT_THAT(sprite.ink, Near({0.8, 1.3, 2.2, 2}));  // two texels of margin, where the box has room
}

TEST_F(Packer, ASheetIgnoresItsLayoutAndNamesItsVariants) {
  const Drawing drawing = Read("data-variants='_A:a _B:b'", R"(<style>.b .skin { fill: blue }</style>
      <g data-sprite='One' data-size='10,10' data-slice='1,2,3,4' transform='translate(99 99)'>
        <rect id='square' class='skin' width='10' height='10'/></g>
      <g data-sprite='Two' data-size='10,10'><use href='#square'/><rect data-only='a' width='10' height='10'/></g>)");
  std::map<std::string, uint32_t> colours;
  for (const Sprite& sprite : drawing.sprites) colours[sprite.name] = Middle(sprite.bitmap);
  // The black rectangle is drawn for variant `a` alone and covers the square there, so Two is
  // black in A and blue in B.
  EXPECT_EQ(colours,
            (decltype(colours){{"One_A", kRed}, {"Two_A", 0xFF000000}, {"One_B", kBlue}, {"Two_B", kBlue}}));
  // The second and fourth numbers change places, because edges are kept with the bottom before the
  // top.
  EXPECT_THAT(drawing.sprites[0].slice, Near({1, 4, 3, 2}));
}

TEST_F(Packer, AFigureIsCutIntoPartsStackedAsDrawn) {
  const Drawing drawing = Read("data-figure='' data-pivot='20,20' data-portrait='_Face' data-density='1'", R"(
      <g data-part='Body' data-pivot='20,15'>
        <g data-part='Tail' data-pivot='10,10' data-hidden=''><rect width='10' height='20' fill='blue'/></g>
        <rect class='skin' x='15' y='5' width='10' height='10'/>
        <g data-part='Muzzle' data-pivot='30,5'/></g>)");
  const auto& parts = drawing.figures.at(0).parts;
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].position, glm::dvec2(0, 0.5));
  // Measured from the parent's pivot: the tail's 10,10 against the body's 20,15 is 10 to the left
  // and 5 up, thus -1 and 0.5.
  EXPECT_EQ(parts[1].position, glm::dvec2(-1, 0.5));
  EXPECT_LT(parts[1].order, parts[0].order);
  EXPECT_TRUE(parts[1].isHidden);
  EXPECT_EQ(parts[2].parent, 0);
  // A part that draws nothing keeps its place in the figure but gets no sprite, so three parts and
  // the portrait make three sprites.
  EXPECT_EQ(parts[2].sprite, "");

  ASSERT_EQ(drawing.sprites.size(), 3u);
  EXPECT_THAT(drawing.sprites[0].ink, Near({-0.7, -0.2, 0.7, 1.2}));  // the body without its tail
  EXPECT_EQ(Middle(drawing.sprites[1].bitmap), kBlue);
  EXPECT_EQ(drawing.sprites[2].name, "Thing_Face");
  EXPECT_THAT(drawing.sprites[2].bounds,
              Near({-0.7, -0.7, 0.7, 0.7}));  // nor is the hidden tail in the portrait
}

TEST_F(Packer, BadArtIsRefusedWithItsPlaceAndItsFault) {
  const std::string figure = "data-figure='' data-pivot='0,0'";
  const std::array<std::string, 3> cases[] = {
      {"", "\n<g>", "Thing.svg: line 2"},
      {"data-pivot='1'", "", "data-pivot=\"1\""},
      {"data-slice='30,0,30,0'", "", "data-slice"},
      {"data-density='500'", "", "lower data-density"},
      {"data-variants='Plain'", "", "name:class"},
      {"", "<g data-sprite='Coin'/>", "Coin: data-size"},
      {figure, "<g data-part='Arm' data-pivot='0,0' transform='scale(2)'/>",
       "Arm: a part carries no transform"},
      {figure, "<circle r='5'/>", "outside every part"},
  };
  for (const auto& [attributes, body, message] : cases) {
    EXPECT_THAT([&] { Read(attributes, body); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
  // Replaces the last bad drawing with a good one, so that only the shared name is left for Pack
  // to refuse. The folder is no part of a sprite's name.
  Draw("a/Thing", "", "");
  Draw("b/Thing", "", "");
  EXPECT_THAT([&] { Pack(folders); },
              ThrowsMessage<std::runtime_error>(HasSubstr("\"Thing\" is used twice")));
}

TEST_F(Packer, SpritesSpillOntoMorePagesWithTheirEdgesRepeated) {
  std::vector<Sprite> sprites(5, {.bitmap = {1000, 1000}});
  // Numbered from 1, so that no sprite has the 0 of an empty texel.
  for (uint32_t i = 0; i < sprites.size(); ++i) std::ranges::fill(sprites[i].bitmap.Pixels, i + 1);
  const Atlas atlas = Arrange(sprites);
  ASSERT_EQ(atlas.pages.size(), 2u);
  EXPECT_EQ(atlas.pages[1].Width, 1024);
  for (uint32_t i = 0; i < sprites.size(); ++i) {
    const auto [page, x, y] = atlas.places[i];
    const Bitmap padded =
        atlas.pages[page].Cropped({x - kPadding, y - kPadding, 1000 + 2 * kPadding, 1000 + 2 * kPadding});
    // Every texel of the sprite and of the padding round it must have the sprite's own value. A
    // gap or a neighbour in the padding would lower the count.
    EXPECT_EQ(std::ranges::count(padded.Pixels, i + 1), std::ssize(padded.Pixels));
  }
}

TEST(Outline, HoldsAllThatFilteringReachesAtEachLevelAndLeavesOutTheRest) {
  // A sprite with a dot near each of two corners, and a neighbour's texel just outside it, which the
  // sprite's own texels mix with from the coarser mipmaps on.
  Bitmap page(64, 64);
  const Area sprite{8, 8, 48, 40};
  // The third dot lies 4 texels left of the sprite. At level 2 it falls in the texel from 4 to 8,
  // whose middle is 6 and whose reach ends at 10, past the sprite's edge at 8. At level 1 the
  // reach ends at 7, short of it.
  for (auto [x, y] : {std::pair{10, 12}, {53, 45}, {4, 30}}) page.Pixels[y * 64 + x] = kRed;
  const auto outline = Marks(page).OutlineOf(sprite);
  ASSERT_EQ(outline.size(), size_t(Marks::kLevels));
  for (int level = 0; level < Marks::kLevels; ++level) {
    const int side = 1 << level;
    const auto isInside = [&](double x, double y) {  // on the page, y down
      // Rectangles are measured from the sprite's lower left corner with y up: y 12 on the page is
      // 8 + 40 - 12 = 36 from the bottom.
      const double fromLeft = x - sprite.x, fromBottom = sprite.y + sprite.height - y;
      return std::ranges::any_of(outline[level], [&](const Rectangle& r) {
        return fromLeft >= r[0] && fromLeft <= r[2] && fromBottom >= r[1] && fromBottom <= r[3];
      });
    };
    for (const Rectangle& r : outline[level]) {
      EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] <= sprite.width && r[3] <= sprite.height && r[0] < r[2] &&
                  r[1] < r[3]);
    }
    // Every place in the sprite where a sample reads a marked texel of this level.
    std::vector<std::pair<double, double>> marked;  // their middles
    // A texel of this level covers `side` by `side` texels of the page, and a single coloured one
    // among them marks it.
    for (int ty = 0; ty < 64 / side; ++ty) {
      for (int tx = 0; tx < 64 / side; ++tx) {
        bool isMarked = false;
        for (int dy = 0; dy < side; ++dy) {
          for (int dx = 0; dx < side; ++dx)
            isMarked |= page.Pixels[(ty * side + dy) * 64 + tx * side + dx] != 0;
        }
        if (isMarked) marked.emplace_back((tx + 0.5) * side, (ty + 0.5) * side);
      }
    }
    int reached = 0;
    for (double y = sprite.y; y <= sprite.y + sprite.height; y += 0.25) {
      for (double x = sprite.x; x <= sprite.x + sprite.width; x += 0.25) {
        const bool reads = std::ranges::any_of(marked, [&](const auto& middle) {
          // A filtered sample mixes in texels whose middles are less than one texel away in both
          // directions.
          return std::abs(x - middle.first) < side && std::abs(y - middle.second) < side;
        });
        if (!reads) continue;
        ++reached;
        ASSERT_TRUE(isInside(x, y)) << "at level " << level << ", " << x << "," << y;
      }
    }
    // Without this, a level at which nothing was reached would pass unchecked.
    EXPECT_GT(reached, 0);
    // The centre of the sprite, far from the dots. It must be left out at the three finest levels,
    // and the coarser ones are not held to that.
    if (level < 3) EXPECT_FALSE(isInside(32, 28)) << "at level " << level;
  }
}

TEST_F(Packer, AJobRunsAgainOnlyWhenItsSourceOrCodeChangesOrItsResultIsDamaged) {
  const fs::path source = root / "source";
  int runs = 0;
  const auto make = [&](const std::string& text, const std::string& code) {
    WriteFile(source, text);
    const Job job{"job", {source}, [&] { return ++runs, Files{{"out", ReadFile(source)}}; }};
    // The context is new on each call, so only the cache folder carries anything over. When the
    // job does not run, the text compared here has come from the cache.
    EXPECT_EQ((Context{root, folders.cache, code}.Make({job}).at("out")), text);
    return runs;
  };
  EXPECT_EQ(make("\n1 x", "old"), 1);
  EXPECT_EQ(make("\n1 x", "old"), 1);
  EXPECT_EQ(make("two", "old"), 2);
  EXPECT_EQ(make("two", "new"), 3);
  // Cuts the last byte off each file in the cache. The source and code are unchanged, so the
  // fourth run can only come from the damage.
  for (const fs::path& entry : FilesUnder(folders.cache)) fs::resize_file(entry, fs::file_size(entry) - 1);
  EXPECT_EQ(make("two", "new"), 4);
}

TEST_F(Packer, TheManifestFollowsThePackage) {
  const auto pack = [&] {
    // The comma makes Pack finish before the manifest is read.
    return Pack(folders), nlohmann::json::parse(ReadFile(folders.package / "manifest.json"));
  };
  Draw("a/Kept", "", "");
  const fs::path dropped = Draw("b/Dropped", "", "");
  const auto before = pack();
  EXPECT_EQ(before.at("files").at("art/b/0.page").at("sha1"),
            Hash(ReadFile(folders.package / "art/b/0.page")));

  fs::remove(dropped);
  WriteFile(folders.package / "notes.txt", "not the packer's");
  // This packs a second time, and the checks below look at what that run left. The page of the
  // dropped drawing is gone, while a file that the packer did not write stays.
  EXPECT_NE(pack().at("version"), before.at("version"));
  EXPECT_FALSE(fs::exists(folders.package / "art/b/0.page"));
  EXPECT_TRUE(fs::exists(folders.package / "notes.txt"));
}

}  // namespace
}  // namespace pack
