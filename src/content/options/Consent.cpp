/*
 * Makes the templates of two consent windows, each with a canvas of its own at the layer
 * kConsentOrder. makeWindow makes the root, the window component and the canvas; sheet then puts a
 * dimmed panel on that canvas, and answer and learnMore add buttons to the panel. The window is
 * given the panel's parent and not the panel, so that switching a sheet also switches its dimmer.
 */
#include "content/options/Options.h"
#include "core/Layout.h"
#include "meta/options/UIAgreementEU.h"
#include "meta/options/UIAgreementKR.h"

namespace content {
namespace {

constexpr int kTitle = 82001000, kStatement = 82001001, kTerms = 82001002, kDataUse = 82001003;
constexpr int kAgree = 82001004, kDisagree = 82001005, kLearnMore = 82001006;
constexpr int kAlert = 82001007, kLeave = 82001008, kStay = 82001009, kFarewell = 82001010;

template <class Window>
std::pair<Ref<Window>, Ref<Object>> makeWindow(std::string name) {
  auto root = Object::CreateTemplate(std::move(name));
  auto window = root->Add<Window>();
  auto canvas =
      kit::Canvas(root, "Canvas", {.mode = engine::Canvas::Mode::Overlay, .order = layout::kConsentOrder})
          ->Host();
  window->Scaler = canvas->Get<engine::CanvasScaler>();
  return {window, canvas};
}

// A panel on a dimmed screen of its own, which is the panel's parent.
Ref<Object> sheet(Ref<Object> canvas, std::string name, int text, float height, bool close = false) {
  auto group = kit::Group(canvas, std::move(name));
  kit::Dimmer(group);
  // The text covers 28 to 140 units from the top whatever the height is, so the height has to
  // leave room for the buttons. At 260 the "LearnMore" button starts at 260 - 105 = 155; at 210,
  // without that button, the answer starts at 210 - 59 = 151.
  auto panel = kit::Panel(group, "Panel", {.size = {320, height}, .title = kTitle, .close = close});
  kit::Label(panel, "Text", {.at = {0, -84}, .size = {-36, 112}, .anchor = kit::kTop, .word = text});
  return panel;
}

// Two answers side by side stand at -73 and 73. Being 136 wide, they leave 10 units between them;
// a lone answer stands at 0.
Ref<engine::Button> answer(Ref<Object> panel, const char* name, float x, int word, kit::Tone tone) {
  return kit::Button(panel, name,
                     {.at = {x, 38}, .size = {136, 42}, .anchor = kit::kBottom, .word = word, .tone = tone});
}

Ref<engine::Button> learnMore(Ref<Object> panel) {
  return kit::Button(panel, "LearnMore",
                     {.at = {0, 88},
                      .size = {170, 34},
                      .anchor = kit::kBottom,
                      .word = kLearnMore,
                      .icon = "Icon_Info",
                      .tone = kit::kPurple});
}

}  // namespace

Ref<UIAgreementKR> MakeKoreanConsentTemplate() {
  auto [window, canvas] = makeWindow<UIAgreementKR>("AgreementKR");
  auto panel = sheet(canvas, "Consent", kStatement, 300);
  window->WindowObj = panel->Parent();
  window->CheckToggleA = kit::Toggle(
      panel, "Terms", {.at = {0, 130}, .size = {270, 28}, .anchor = kit::kBottom, .word = kTerms});
  window->CheckToggleB = kit::Toggle(
      panel, "DataUse", {.at = {0, 92}, .size = {270, 28}, .anchor = kit::kBottom, .word = kDataUse});
  // Made in the tintable tone because the window recolours it: the two colours for that are handed
  // over below.
  window->AgreeFinal = answer(panel, "Agree", 0, kAgree, kit::kTintable);
  window->OkayColor = kit::ColorOf(kit::kGreen);
  window->DisableColor = kit::ColorOf(kit::kGrey);
  return window;
}

Ref<UIAgreementEU> MakeEuropeanConsentTemplate() {
  auto [window, canvas] = makeWindow<UIAgreementEU>("AgreementEU");

  auto consent = sheet(canvas, "Consent", kStatement, 260, /*close=*/true);
  window->AgreeWindowObj = consent->Parent();
  // CloseOf needs a panel made with a close button, which this sheet asks for and the two below do
  // not.
  window->Close = kit::CloseOf(consent);
  window->CloseIcon = kit::IconOf(window->Close);
  window->LearnMore = learnMore(consent);
  window->Disagree = answer(consent, "Disagree", -73, kDisagree, kit::kGrey);
  window->Agree = answer(consent, "Agree", 73, kAgree, kit::kGreen);

  auto alert = sheet(canvas, "Alert", kAlert, 260);
  window->QuitAlertWindowObj = alert->Parent();
  window->QuitLearnMore = learnMore(alert);
  window->QuitYes = answer(alert, "Leave", -73, kLeave, kit::kRed);
  window->QuitNo = answer(alert, "Stay", 73, kStay, kit::kGreen);

  auto farewell = sheet(canvas, "Farewell", kFarewell, 210);
  window->QuitFinalWindowObj = farewell->Parent();
  window->QuitConfirm = answer(farewell, "Leave", 0, kLeave, kit::kRed);
  return window;
}

}  // namespace content
