/*
 * Keeps what belongs to the device rather than to the game's progress: screen shape, options,
 * language, accepted agreements and the places of save files. Options travel between the "Config"
 * file and UserProperty, and the code that writes the file and the code that reads it must agree
 * on the order of its lines. The language is found once, from memory, then its file, then the
 * system's locale, and is kept from then on. Agreements are marker files whose mere existence is
 * the answer.
 */
#include "data/PhoneInfo.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/UserProperty.h"
#include "engine/base/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

using engine::Files;

namespace {

// These are bare names; GetSavePath adds the folder and the ".data" ending.
constexpr auto kConfigFile = "Config";
// Counted from 0.
constexpr int kHapticLine = 6;
constexpr auto kLanguageFile = "Language";
constexpr auto kKRMarker = "KRAgrAccepted";
constexpr auto kEUMarker = "EUAgrAccepted";

constexpr int kMaxVolume = 10;
constexpr int kBackupSlots = 10;

// The locale that messages follow, such as "zh_TW.UTF-8", in lower case.
std::string SystemLocale() {
  // The usual order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
  // that is set but empty counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return engine::ToLower(value);
  }
  return "";
}

// The numbered folders are made together with their parent, the first time a path is asked for.
std::filesystem::path BackupFolder() {
  auto folder = Files::Folder() / "Backups";
  if (!Files::Exists(folder)) {
    // Whoever writes there will hear of a failure.
    for (int slot = 0; slot < kBackupSlots; ++slot) Files::MakeFolder(folder / std::to_string(slot));
  }
  return folder;
}

}  // namespace

// Must run before IsInDeveloperZone, which relies on the flag.
void PhoneInfo::InitializePlatform() {
#ifdef __ANDROID__
  IsAndroid = true;
#endif
}

// The ratio is width over height, tested from the widest shape down, so the order of the tests
// matters. A screen of 1080 by 1920 gives 0.5625 and counts as Wide16_9; 1080 by 2340 gives about
// 0.46 and falls to the last case.
void PhoneInfo::InitializeScreenInfo(int width, int height) {
  auto classify = [](eScreenType type, float match) {
    ScreenType = type;
    ScreenMatchValue = match;
  };

  ScreenRatio = static_cast<float>(width) / static_cast<float>(height);
  if (ScreenRatio > 0.635f) {
    classify(eScreenType::Wide3_4, 0.86f);
  } else if (ScreenRatio > 0.5725f) {
    classify(eScreenType::Wide16_10, 0.6f);
  } else if (ScreenRatio > 0.51f) {
    classify(eScreenType::Wide16_9, 0.4f);
  } else {
    classify(eScreenType::Wide18_9, 0);
  }
}

bool PhoneInfo::IsEnableNetwork() { return engine::Settings::Flag("network"); }

std::filesystem::path PhoneInfo::GetSavePath(const std::string& filename) {
  return Files::Folder() / (filename + ".data");
}

OptionData PhoneInfo::OptionData() {
  const auto text = Files::Read(GetSavePath(kConfigFile));
  if (!text) {
    // With no file yet, the current state is stored and handed back.
    SetCurrentConfigData();
    return UserProperty::Options();
  }

  auto lines = engine::Split(*text, '\n');
  // A short file is filled up with empty lines, so that every index below exists.
  lines.resize(7);
  // A line that can't be read costs only its own option, which takes its default. The file is kept
  // as damaged and the other lines still count.
  auto number = [&](int line, int fallback) {
    const auto value = engine::ParseNumber<int>(lines[line]);
    if (!value) Files::KeepDamaged(GetSavePath(kConfigFile));
    return value.value_or(fallback);
  };
  auto flag = [&](int line, bool fallback) {
    const std::string word = engine::ToLower(engine::Trim(lines[line]));
    if (word == "true" || word == "false") return word == "true";
    // Files of older builds end after six lines.
    if (line < kHapticLine) Files::KeepDamaged(GetSavePath(kConfigFile));
    return fallback;
  };
  return {.BGM = std::clamp(number(0, kDefaultOptions.BGM), 0, kMaxVolume),
          .SFX = std::clamp(number(1, kDefaultOptions.SFX), 0, kMaxVolume),
          .Frame = number(2, kDefaultOptions.Frame),
          .PreventSleep = flag(3, kDefaultOptions.PreventSleep),
          .DidRating = flag(5, kDefaultOptions.DidRating),
          .PushNotice = flag(4, kDefaultOptions.PushNotice),
          .AllowHaptic = flag(kHapticLine, kDefaultOptions.AllowHaptic)};
}

// Changes only the state in memory; SetCurrentConfigData is what stores it.
void PhoneInfo::SetUserOptions(const ::OptionData& options) {
  UserProperty::BGM = options.BGM;
  UserProperty::SFX = options.SFX;
  UserProperty::Frame = options.Frame;
  UserProperty::PreventSleep = options.PreventSleep;
  UserProperty::PushNotice = options.PushNotice;
  UserProperty::DidRating = options.DidRating;
  UserProperty::AllowHaptic = options.AllowHaptic;
}

void PhoneInfo::SetCurrentConfigData() {
  const auto options = UserProperty::Options();
  std::string text = engine::Format("{0}\n{1}\n{2}\n", options.BGM, options.SFX, options.Frame);
  // This order fixes the line numbers that OptionData reads, so a new flag belongs at the end.
  for (bool flag : {options.PreventSleep, options.PushNotice, options.DidRating, options.AllowHaptic}) {
    text += flag ? "True\n" : "False\n";
  }
  // Written on the storage's own thread: the options' window closes without waiting for the disk.
  Files::WriteInTurn(GetSavePath(kConfigFile), std::move(text));
}

eLang PhoneInfo::SystemLanguage() {
  using enum eLang;
  // The first match wins, so the longer Chinese codes must stand before "zh". "zh_cn" matches none
  // of them and ends up as ZhHans.
  constexpr std::pair<std::string_view, eLang> kCodes[] = {
      {"zh_tw", ZhHant}, {"zh_hk", ZhHant}, {"zh_mo", ZhHant}, {"zh_hant", ZhHant},
      {"zh", ZhHans},    {"fr", FR},        {"de", DE},        {"id", ID},
      {"it", IT},        {"ja", JP},        {"ko", KR},        {"pt", PT},
      {"ru", RU},        {"es", ES},        {"th", TH},        {"vi", VI}};

  const std::string locale = SystemLocale();
  for (auto [code, lang] : kCodes) {
    // The code must end there: "kok_IN" is not Korean.
    if (locale.starts_with(code) && (locale[code.size()] < 'a' || locale[code.size()] > 'z')) return lang;
  }
  return EN;
}

eLang PhoneInfo::Language() {
  if (language == eLang::Unknown) {
    language =
        engine::ParseEnum<eLang>(Files::Read(GetSavePath(kLanguageFile)).value_or("")).value_or(language);
  }
  // Either there was no file or its word is no language. The system's language is then stored, and
  // the next start finds it.
  if (language == eLang::Unknown) {
    Files::KeepDamaged(GetSavePath(kLanguageFile));
    SetLanguage(SystemLanguage());
  }
  return language;
}

// Gives the answer that Language would give, but writes no file and remembers nothing.
eLang PhoneInfo::ChosenLanguage() {
  if (language != eLang::Unknown) return language;
  const auto stored = engine::ParseEnum<eLang>(Files::Read(GetSavePath(kLanguageFile)).value_or(""));
  return stored && *stored != eLang::Unknown ? *stored : SystemLanguage();
}

void PhoneInfo::SetLanguage(eLang lang) {
  language = lang;
  Files::Write(GetSavePath(kLanguageFile), engine::EnumName(lang));
}

bool PhoneInfo::IsKRAgreementAccepted() { return Files::Exists(GetSavePath(kKRMarker)); }

void PhoneInfo::SetKRAgreementAccepted(bool accepted) {
  // Passing false does nothing: an acceptance once given stays. The EU agreement below can be
  // withdrawn.
  if (accepted) Files::Write(GetSavePath(kKRMarker), "");
}

bool PhoneInfo::IsEUAgreementAccepted() { return Files::Exists(GetSavePath(kEUMarker)); }

void PhoneInfo::SetEUAgreementAccepted(bool accepted) {
  if (accepted) {
    Files::Write(GetSavePath(kEUMarker), "");
  } else {
    Files::Delete(GetSavePath(kEUMarker));
  }
}

const std::string& PhoneInfo::UID() {
  // Fetched on first use; an empty text means it has not been fetched yet.
  if (uid.empty()) uid = GetUID();
  return uid;
}

std::filesystem::path PhoneInfo::GetBackupSavePath(int slot) { return BackupFolder() / std::to_string(slot); }

std::filesystem::path PhoneInfo::GetEmergencyBackupSavePath() {
  // The name is the local time down to the second, so names sort by age, and two calls within one
  // second give the same path.
  return BackupFolder() / (engine::Clock::LocalNow().ToString("yyyyMMddHHmmss") + ".data");
}

bool PhoneInfo::IsInDeveloperZone() {
  // The platform is tested first, so the network's name is asked for only on Android. An empty
  // list gives false.
  return IsAndroid && std::ranges::any_of(engine::Settings::Get("studio_networks"),
                                          [](const Json& name) { return name == getAndroidSSID(); });
}
