// Japanese lines break between phrases, never inside a word, and keep a counter with its number.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/type/Typesetter.h"

namespace {

struct Case {
  std::string text;
  // Character counts after which no line may end.
  std::set<size_t> cuts;
  // In ems: the longest phrase fits.
  float narrowest = 6;
};

// As the game starts: the fonts are opened on another thread, and the texts shaped on this one.
TEST(LineBreaks, FontsOpenedAheadOnAnotherThreadShapeOnThisOne) {
  engine::type::WarmUp();
  const auto paragraph = engine::type::Typeset("怪獣をじっと長押しでロック。", {"", true, "ja"}, 6);
  EXPECT_EQ(paragraph.missingGlyphs, 0);
  ASSERT_GT(paragraph.lines.size(), 1);
  EXPECT_FALSE(paragraph.breaksAWord);
  EXPECT_FALSE(engine::type::FamilyOf(paragraph.lines[0].glyphs.at(0).id).empty());
}

TEST(LineBreaks, JapaneseBreaksBetweenPhrases) {
  const Case cases[] = {
      // "ロッ / ク中は": the word, and the particle with it.
      {"怪獣をじっと長押しでロック。ロック中は合体しないよ。", {15, 16, 17, 18}},
      // "ここでためそ / う！"
      {"ためしにここでためそう！", {9, 10, 11}},
      // "個" alone on a line.
      {"この合体にはお肉が30個必要だよ。", {10, 11}},
      // "とお / 肉": a polite prefix stays with its word.
      {"感謝のプレゼント！キャンディ10,000個とお肉10,000個", {23}, 12},
      // "手に / 入るよ": a word of one kanji and its particle go with the verb that they make a phrase of.
      {"このボスをたおすと、ストーリーとキャンディが手に入るよ。", {23, 24}},
      {"どれか1つが気に入ったら、ずっと使えるよ。", {7, 8}},
      {"お気に入りを守ろう", {3}},
  };
  for (const Case& each : cases) {
    for (float width = each.narrowest; width <= 16; width += 0.5f) {
      const auto paragraph = engine::type::Typeset(each.text, {"", true, "ja"}, width);
      size_t end = 0;
      for (size_t line = 0; line + 1 < paragraph.lines.size(); ++line) {
        end += paragraph.lines[line].glyphs.size();
        EXPECT_FALSE(each.cuts.contains(end))
            << each.text << " at " << width << " ems ends a line after " << end;
      }
      EXPECT_FALSE(paragraph.breaksAWord) << each.text << " at " << width;
    }
  }
}

TEST(LineBreaks, ChineseKeepsANumberWithItsCounterAndNoCharacterAlone) {
  const Case cases[] = {{"这次合体需要30个肉。", {7, 8}}, {"长按怪兽五秒即可锁定它。", {10}}};
  for (const Case& each : cases) {
    for (float width = 3; width <= 12; width += 0.5f) {
      const auto paragraph = engine::type::Typeset(each.text, {"", true, "zh-CN"}, width);
      size_t end = 0;
      for (size_t line = 0; line + 1 < paragraph.lines.size(); ++line) {
        end += paragraph.lines[line].glyphs.size();
        EXPECT_FALSE(each.cuts.contains(end))
            << each.text << " at " << width << " ems ends a line after " << end;
      }
    }
  }
}

}  // namespace
