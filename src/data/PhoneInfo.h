// What the game knows of the device, and the player's small files on it: options, language and consent.
#pragma once

#include <filesystem>
#include <string>

#include "data/OptionData.h"
#include "data/eLang.h"

enum class eScreenType { Wide16_9, Wide16_10, Wide18_9, Wide3_4 };

class PhoneInfo {
 public:
  static inline bool IsAndroid = false;
  static inline bool IsIPhone = false;
  // Width over height.
  static inline float ScreenRatio = 0;
  static inline eScreenType ScreenType = eScreenType::Wide16_9;
  // For the canvas scalers: 0 matches the width, 1 the height.
  static inline float ScreenMatchValue = 0;

  static void InitializePlatform();
  // The desktop letterboxes an upright 9:16 screen, whatever its window.
  static void InitializeScreenInfo(int width = 1080, int height = 1920);

  static bool IsEnableNetwork();

  // The name with ".data", in the persistent folder.
  static std::filesystem::path GetSavePath(const std::string& filename);

  // Reads "Config". A damaged line takes its default; a missing file is made from the current options.
  static ::OptionData OptionData();
  // Writes "Config" from the options in UserProperty.
  static void SetCurrentConfigData();
  // Puts options into UserProperty, where the game reads them.
  static void SetUserOptions(const ::OptionData& options);

  // English when the game does not speak the system's language.
  static eLang SystemLanguage();
  // The first call settles it: the stored choice, or else the system's language, which is then stored.
  static eLang Language();
  // What the first call of Language() settles on, without storing anything: for before the start has settled
  // it.
  static eLang ChosenLanguage();
  // Takes the choice and stores it.
  static void SetLanguage(eLang lang);

  static bool IsKRAgreementAccepted();
  // This consent cannot be withdrawn: false changes nothing.
  static void SetKRAgreementAccepted(bool accepted);
  static bool IsEUAgreementAccepted();
  static void SetEUAgreementAccepted(bool accepted);
  // The country is not worked out, so no device counts as one of the EU, forced or not.
  static bool IsEUCountry() { return false; }
  static void ForceSetToEUCountry() { isBelongToEU = true; }

  // Empty: the game does not identify the device.
  static const std::string& UID();
  static std::string GetUID() { return ""; }

  // A folder, for slots 0 to 9.
  static std::filesystem::path GetBackupSavePath(int slot);
  // A file named after the local time.
  static std::filesystem::path GetEmergencyBackupSavePath();

  // Whether this is a phone on one of the studio's own wireless networks.
  static bool IsInDeveloperZone();

 private:
  static std::string getAndroidSSID() { return "N/A"; }

  static inline bool isBelongToEU = false;
  static inline eLang language = eLang::Unknown;
  static inline std::string uid;
};
