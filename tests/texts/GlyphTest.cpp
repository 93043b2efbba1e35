/*
 * Shapes the game's texts in every language of the table and checks that the fonts have a glyph
 * for each character, and that the glyphs come from the right regional family. Both tests first
 * play up to the start button, then switch the language on the running app before they shape
 * anything.
 */
#include "core/App.h"
#include "core/GameHost.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/ParseInfo.h"
#include "data/save/UpdateGuide.h"
#include "engine/render/type/TextBlock.h"
#include "support/PlayTest.h"

namespace {

using engine::type::TextBlock;

// What the code shows in any language, without the table.
constexpr const char* kFixedTexts[] = {
    "免费领取 增加获取量 下载资源中 同步缓存资源中 加载资源中",
    "观看广告获取金币 肉 蓝蛋 治疗buff 部署全图空袭 加快怪兽速度",
    "게임 종료하시겠습니까? 취소 데이터 오류에 문제가 있습니다. 을 다시 설치해주세요. 시도",
    "년 월 일 푸시 알림 수신 동의 처리 거부되었습니다. Ⅰ Ⅱ Ⅲ Ⅳ",
};

std::shared_ptr<const engine::type::Paragraph> Shaped(std::string_view text) {
  return TextBlock::Fit(text, {}, {0, 0}).paragraph;
}

using Glyphs = PlayTest;

TEST_F(Glyphs, NoTextOfAnyLanguageLacksOne) {
  Play("until StartButton");
  const auto app = App::Instance();
  for (const eLang language : ParseInfo::kLocalizeColumns) {
    SCOPED_TRACE(engine::EnumName(language));
    app->ChangeLanguage(language);

    // A set, so that a text met twice is shaped once. It holds views, so the strings behind them
    // must outlive the loop below.
    std::set<std::string_view> texts(std::begin(kFixedTexts), std::end(kFixedTexts));
    texts.insert(app->LanguageWord.At(language));
    // Word takes the id alone and answers in the current language, so ChangeLanguage has to come
    // first.
    for (const auto& [id, words] : GameHost::GameDB->LocalizeDic) texts.insert(Localize::Word(id));
    for (const UpdateGuide& guide : updateGuideString) {
      if (guide.language == language) texts.insert({guide.title, guide.meatAndEgg, guide.egg, guide.meat});
    }
    for (const std::string_view text : texts) EXPECT_EQ(Shaped(text)->missingGlyphs, 0) << text;
  }
}

TEST_F(Glyphs, ChineseCharactersTakeTheirRegionsForms) {
  Play("until StartButton");
  // English has no regional form of its own and is expected to take the SC one.
  for (const auto& [language, region] : {std::pair{eLang::ZhHans, "SC"},
                                         {eLang::ZhHant, "TC"},
                                         {eLang::JP, "JP"},
                                         {eLang::KR, "KR"},
                                         {eLang::EN, "SC"}}) {
    App::Instance()->ChangeLanguage(language);
    const auto sample = Shaped("骨直角、あ한。");
    // The sample mixes Han, kana, hangul and punctuation, and every glyph must come from the one
    // family, not just the Han ones.
    for (const auto& glyph : sample->lines.at(0).glyphs)
      EXPECT_EQ(FamilyOf(glyph.id), std::string("Noto Sans CJK ") + region);
  }
}

}  // namespace
