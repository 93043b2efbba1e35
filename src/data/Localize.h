// Words of the current language by string id, and the game's ways of writing numbers and times.
#pragma once

#include <string>

#include "data/eLang.h"
#include "engine/text/DateTime.h"

class Localize {
 public:
  // There is one current language, and making a Localize sets it. App::ChangeLanguage does that.
  explicit Localize(eLang language) { current = language; }
  static eLang Current() { return current; }

  // Throws for an id that has no text.
  static const std::string& Word(int stringID);

  // "9,999", "12.3K", "1,234M".
  static std::string Unit(double value);
  // In full below a thousand million, unless `shorten`.
  static std::string Gold(double gold, bool shorten = false);

  // Days, hours or minutes: whichever is the largest.
  static std::string TimeMinToDD(int minutes);
  // These three drop whole days.
  static std::string TimeMinToHH(int minutes);
  static std::string TimeMinToHHMM(int minutes);
  static std::string TimeSecToHHMMSS(double seconds);

  static std::string DateLocalize(DateTime moment);

 private:
  static inline eLang current = eLang::EN;
};
