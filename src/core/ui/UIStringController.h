// Sits beside a text and keeps it in the player's language: its word, the value last formatted into that
// word, and the language's font settings. Every call may be made before the object has first been shown.
#pragma once

#include <string>
#include <vector>

#include "core/ui/CharStyleSet.h"
#include "engine/base/Dictionary.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class UIStringController : public engine::Component {
 public:
  static constexpr int kNoString = -1;

  explicit UIStringController(int stringID = kNoString) : StringID(stringID) {}

  // The word shown at first.
  int StringID;
  // This text's own styles. A language without one may fall back on the catalogue's.
  std::vector<LangFontStyle> ParticularFontSet;
  bool UseGlobalFontStyleSet = true;
  // Takes the catalogue's default font, once.
  bool forceResetData = false;
  // SetValue() shortens big numbers with unit words.
  bool ShortValue = false;

  // Shows the bare word, until a value is set.
  void ChangeStringID(int newID);
  void ForceInitialize() { ChangeStringID(StringID); }

  // These fill the word's {0} and {1}, and do so again when the language changes.
  void SetValue(double value);
  void SetSkillValue(double a, double b);
  void SetTextValue(std::string txt);
  // Shows the text as it is, and does not remember it.
  void SetText(std::string txt);

  void OnCreated() override { initialize(); }
  void OnDestroyed() override { engine::Call(subscription.canceler); }

 private:
  enum class ValueType { NoValueType, Digit, Skill, String };

  // The text's own settings.
  struct DefaultSet {
    engine::TextStyle style;
    float bottomSpace = 0;
  };

  // A clone has to subscribe for itself.
  struct Subscription {
    Action canceler;
  };

  void initialize();
  void applyLanguage(eLang language);
  void showWord();
  void showValue();
  const CharStyleSet* findStyle(eLang language) const;
  void applyStyle(const CharStyleSet& set);
  void restoreStyle();
  void setBottomSpace(float space);

  Ref<engine::Text> selfText;
  DefaultSet defaultSet;
  Dictionary<eLang, CharStyleSet> fontStyleSetDic;
  bool hasBottomSpace = false;
  int stringID = kNoString;
  std::string originText;
  ValueType strValueType = ValueType::NoValueType;
  double cachedDigitValueOne = 0, cachedDigitValueTwo = 0;
  std::string cachedStrValue;
  engine::NotCloned<Subscription> subscription;
  eLang shownLanguage = eLang::Unknown;
  bool isInitialized = false;
};
