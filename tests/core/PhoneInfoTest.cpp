/*
 * Checks how PhoneInfo turns screen sizes, option and language files, the locale and consents into
 * its answers, then how PathHelper lists files and CurrencyHelper looks up symbols. The tests
 * write raw text into the fixture's folder and ask PhoneInfo what it makes of it, or set values
 * and look at the file. PhoneInfo and UserProperty are static, so a test has to set what it relies
 * on before it asks.
 */
#include "data/PhoneInfo.h"

#include <gmock/gmock.h>

#include "core/CurrencyHelper.h"
#include "core/PathHelper.h"
#include "data/UserProperty.h"
#include "support/EngineTest.h"

using engine::Files;
using Device = EngineTest;

TEST_F(Device, ScreensFallIntoFourClasses) {
  using enum eScreenType;
  // A size need not hit its class exactly: 2000 / 1020 is about 1.96, and still counts as
  // Wide18_9.
  for (auto [width, height, type, match] : {std::tuple{1080, 1920, Wide16_9, 0.4f},
                                            {1200, 1920, Wide16_10, 0.6f},
                                            {1536, 2048, Wide3_4, 0.86f},
                                            {1020, 2000, Wide18_9, 0.0f}}) {
    PhoneInfo::InitializeScreenInfo(width, height);
    EXPECT_EQ(PhoneInfo::ScreenType, type) << width;
    EXPECT_EQ(PhoneInfo::ScreenMatchValue, match) << width;
  }
}

TEST_F(Device, OptionsAreWrittenWhenMissingAndReadBackByLine) {
  // The file does not exist yet, so this read both returns the defaults and writes them, as the
  // next line shows.
  EXPECT_EQ(PhoneInfo::OptionData(), kDefaultOptions);
  EXPECT_EQ(Files::Read(folder.Path() / "Config.data"), "10\n10\n1\nFalse\nTrue\nFalse\nTrue\n");

  UserProperty::SFX = 3;
  UserProperty::PushNotice = false;
  UserProperty::DidRating = true;
  PhoneInfo::SetCurrentConfigData();
  EXPECT_EQ(PhoneInfo::OptionData(), UserProperty::Options());

  // Without its seventh line, a file of an older build is whole.
  Files::Write(PhoneInfo::GetSavePath("Config"), "4\n5\n0\nTrue\nFalse\nTrue\n");
  // The missing seventh line reads as its default, True. File order is not member order: the lone
  // False on the fifth line arrives in the sixth member.
  EXPECT_EQ(PhoneInfo::OptionData(), (OptionData{4, 5, 0, true, true, false, true}));
  EXPECT_FALSE(Files::Exists(folder.Path() / "Config.data.damaged-1"));
}

TEST_F(Device, ADamagedOptionTakesItsDefault) {
  // Each line is judged alone. In the second text 99 is pulled down to 10 and -4 up to 0, while
  // spaces, case and carriage returns do not matter. In the third "loud" gives 10, but the 4 after
  // it is kept.
  const std::pair<const char*, OptionData> cases[] = {
      {"", kDefaultOptions},
      {"99\r\n-4\r\n0\r\n tRUE \r\nfalse\r\nTrue", {10, 0, 0, true, true, false, true}},
      {"loud\n4\n\nyes\nno\n\nFalse\n", {10, 4, 1, false, false, true, false}},
  };
  for (const auto& [text, expected] : cases) {
    Files::Write(PhoneInfo::GetSavePath("Config"), text);
    EXPECT_EQ(PhoneInfo::OptionData(), expected) << text;
  }
}

TEST_F(Device, TheStoredLanguageWinsAndElseTheSystemsIsStored) {
  // A stored name has to match exactly, so "JP" beats a German system but "JP" with a line break
  // counts as unknown. "kok" must not be taken for "ko", and falls back to English.
  for (auto [stored, locale, expected] : {std::tuple{"JP", "de_DE.UTF-8", "JP"},
                                          {"JP\n", "pt_BR.UTF-8", "PT"},
                                          {"Unknown", "zh_TW", "ZhHant"},
                                          {"", "zh_CN", "ZhHans"},
                                          {"", "kok_IN", "EN"},
                                          {"", "ko", "KR"}}) {
    // Forgets the language of the row before. The file is written afterwards, so that it holds
    // this row's text whatever the setter does.
    PhoneInfo::SetLanguage(eLang::Unknown);
    Files::Write(PhoneInfo::GetSavePath("Language"), stored);
    setenv("LC_ALL", locale, true);
    // Known before the start settles it, and without touching the file.
    EXPECT_EQ(engine::EnumName(PhoneInfo::ChosenLanguage()), expected) << locale;
    EXPECT_EQ(Files::Read(PhoneInfo::GetSavePath("Language")), stored) << locale;
    EXPECT_EQ(engine::EnumName(PhoneInfo::Language()), expected) << locale;
    EXPECT_EQ(Files::Read(PhoneInfo::GetSavePath("Language")), expected) << locale;
  }
}

TEST_F(Device, OnlyTheEuropeanConsentCanBeWithdrawn) {
  for (bool accepted : {true, false}) {
    PhoneInfo::SetKRAgreementAccepted(accepted);
    PhoneInfo::SetEUAgreementAccepted(accepted);
    // Holds in the second round too, where false was passed just before.
    EXPECT_TRUE(PhoneInfo::IsKRAgreementAccepted());
    EXPECT_EQ(PhoneInfo::IsEUAgreementAccepted(), accepted);
  }
}

TEST_F(Device, PathsLieInThePersistentFolder) {
  const std::string root = folder.Path();
  EXPECT_EQ(PhoneInfo::GetEmergencyBackupSavePath(), root + "/Backups/20260101120000.data");
  EXPECT_TRUE(std::filesystem::is_directory(PhoneInfo::GetBackupSavePath(9)));

  // Written out of order and with stray slashes, so that the listing has to sort and the paths
  // have to be normalised.
  for (auto [relative, name] : {std::pair{"a/deep", "2.txt"},
                                {"/a/", "1.txt"},
                                {"a", "1.png"},
                                {"a/skip/below", "3.txt"},
                                {"", "0.txt"}}) {
    PathHelper::ByteArrayToFile(PathHelper::GetFullPersistantPath(relative, name), "x");
  }
  // The pattern matches the folder "a/skip", and that drops everything below it, including
  // "below/3.txt".
  EXPECT_THAT(PathHelper::GetPathListByFileExtension(root, "txt", std::regex("/skip$")),
              testing::ElementsAre(root + "/0.txt", root + "/a/1.txt", root + "/a/deep/2.txt"));
}

TEST(Currency, AnUnknownCodeStandsForItself) {
  EXPECT_EQ(CurrencyHelper::GetCurrencySymbol("KRW"), "₩");
  EXPECT_EQ(CurrencyHelper::GetCurrencySymbol("krw"), "krw");
}
