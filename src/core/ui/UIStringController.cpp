/*
 * Shows a localised word in the text beside it, with the last value formatted in and the
 * language's font settings laid over the text's own. The public setters go through initialize()
 * first, which records those own settings once and subscribes to language changes. showWord()
 * stores the unfilled word in originText, and showValue() fills it from the cached value, so a
 * language change can rebuild both.
 */
#include "core/ui/UIStringController.h"

#include "core/App.h"
#include "core/assets/Assets.h"
#include "core/assets/UIElements.h"
#include "data/Localize.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

namespace {

// These words look the same in every language.
constexpr int forceDefaultStyleList[] = {99999995};

const UIElements& Catalogue() { return *Assets::GetElement<UIElements>("UIElements"); }

// An empty Font keeps the font in use, but bold is overwritten either way.
void TakeFont(engine::TextStyle& style, const CharStyleSet& set) {
  if (!set.Font.empty()) style.font = set.Font;
  style.bold = set.FontStyle == eFontStyle::Bold || set.FontStyle == eFontStyle::BoldAndItalic;
}

}  // namespace

void UIStringController::initialize() {
  // A held canceler means that this instance has subscribed already, so repeated calls from the
  // setters cost nothing.
  if (subscription.canceler) return;

  // A clone brings its original's state along.
  if (!isInitialized) {
    selfText = Host()->Get<engine::Text>();
    // Has to come before defaultSet is recorded, so that the catalogue's font becomes what
    // restoreStyle() returns to.
    if (std::exchange(forceResetData, false)) {
      TakeFont(selfText->Style, Catalogue().DefaultFontStyleSet);
      selfText->Style.size += Catalogue().DefaultFontStyleSet.FontSizeAdj;
    }
    defaultSet = {selfText->Style, selfText->Rect()->OffsetMin().y};
    for (const auto& own : ParticularFontSet) fontStyleSetDic.Add(own.Language, own.StyleSet);
    stringID = StringID;
    isInitialized = true;
  }
  // A clone that already shows the current language skips this and keeps its text.
  if (shownLanguage != Localize::Current()) applyLanguage(Localize::Current());
  subscription.canceler = App::Instance()->OnChangeLang().Subscribe([self = Ref(this)](eLang language) {
    if (self) self->applyLanguage(language);
  });
}

void UIStringController::ChangeStringID(int newID) {
  initialize();
  stringID = newID;
  showWord();
}

void UIStringController::SetValue(double value) {
  initialize();
  strValueType = ValueType::Digit;
  cachedDigitValueOne = value;
  showValue();
}

// ShortValue stays off afterwards, so a later SetValue() prints the full number.
void UIStringController::SetSkillValue(double a, double b) {
  initialize();
  ShortValue = false;
  strValueType = ValueType::Skill;
  cachedDigitValueOne = a;
  cachedDigitValueTwo = b;
  showValue();
}

void UIStringController::SetTextValue(std::string txt) {
  initialize();
  strValueType = ValueType::String;
  cachedStrValue = std::move(txt);
  showValue();
}

void UIStringController::SetText(std::string txt) {
  initialize();
  selfText->SetText(std::move(txt));
}

// The word goes first because showValue() formats originText; the other way round, the value would
// land in the old language's word.
void UIStringController::applyLanguage(eLang language) {
  shownLanguage = language;
  showWord();
  if (std::ranges::count(forceDefaultStyleList, stringID) == 0) {
    if (const CharStyleSet* set = findStyle(language)) {
      applyStyle(*set);
    } else {
      restoreStyle();
    }
  }
  showValue();
}

void UIStringController::showWord() {
  if (stringID == kNoString) return;
  originText = Localize::Word(stringID);
  selfText->SetText(originText);
}

void UIStringController::showValue() {
  using engine::Format;

  switch (strValueType) {
    case ValueType::NoValueType:
      return;
    case ValueType::Digit:
      return selfText->SetText(ShortValue ? Format(originText, Localize::Unit(cachedDigitValueOne))
                                          : Format(originText, cachedDigitValueOne));
    case ValueType::Skill:
      return selfText->SetText(Format(originText, cachedDigitValueOne, cachedDigitValueTwo));
    case ValueType::String:
      return selfText->SetText(Format(originText, cachedStrValue));
  }
}

// The text's own style wins over the catalogue's; null means that the text keeps its own settings.
const CharStyleSet* UIStringController::findStyle(eLang language) const {
  if (const CharStyleSet* own = fontStyleSetDic.Find(language)) return own;
  return UseGlobalFontStyleSet ? Catalogue().FontStyleSetDic.Find(language) : nullptr;
}

void UIStringController::applyStyle(const CharStyleSet& set) {
  engine::TextStyle& style = selfText->Style;
  TakeFont(style, set);
  // A text that fits itself to its box has no size but its largest.
  const int asked = style.minSize > 0 ? set.ResizeTextMaxSize : set.FontSize;
  // Starts from the recorded size, not the current one, so adjustments never pile up: with no size
  // asked, a default of 30 and an adjustment of -2 give 28 each time.
  style.size = (asked > 0 ? asked : defaultSet.style.size) + set.FontSizeAdj;
  if (set.BottomSpace > 0) setBottomSpace(set.BottomSpace);
}

void UIStringController::restoreStyle() {
  selfText->Style.font = defaultSet.style.font;
  selfText->Style.bold = defaultSet.style.bold;
  selfText->Style.size = defaultSet.style.size;
  // Only if a style moved it: a layout may have placed the text since.
  if (hasBottomSpace) setBottomSpace(defaultSet.bottomSpace);
}

void UIStringController::setBottomSpace(float space) {
  const auto rect = selfText->Rect();
  rect->SetOffsets({rect->OffsetMin().x, space}, rect->OffsetMax());
  // Restoring the default space clears the flag again.
  hasBottomSpace = space != defaultSet.bottomSpace;
}
