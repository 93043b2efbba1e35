/*
 * Builds the views that lie over the scenes, and wires their parts into the components that run
 * them: the touch blocker, the popup, toasts, the loading mask, floating numbers and the loading
 * curtain. BuildUIService gives each screen-wide view a canvas of its own, whose order decides
 * what covers what. The blocker, the popup, the toast and the curtain are returned hidden, for
 * their components to show.
 */
#include "content/app/ServiceViews.h"

#include "content/kit/Kit.h"
#include "content/kit/Motion.h"
#include "core/Layout.h"
#include "core/LoadingCurtain.h"
#include "core/ui/UIBlocker.h"
#include "core/ui/UIPopMsg.h"
#include "core/ui/UIService.h"
#include "core/ui/UISplash.h"
#include "core/ui/UIWindowElement.h"

namespace content {
namespace {

using namespace engine;

constexpr int kLoadingHint = 130000103;

// Hands back the canvas's object rather than the canvas, so that views can be built under it or
// put on it directly, as the loading curtain is.
Ref<Object> Overlay(Ref<Object> parent, std::string name, int order, Vec2 size = layout::kCanvasSize) {
  return kit::Canvas(parent, std::move(name), {.mode = Canvas::Mode::Overlay, .order = order, .size = size})
      ->Host();
}

Ref<UIBlocker> BuildBlocker(Ref<Object> canvas) {
  // The picture is touchable so that it catches touches meant for what lies beneath it.
  auto blocker = kit::Picture(canvas, "Blocker", {.color = kit::kInk.WithAlpha(0.35f), .touchable = true})
                     ->Host()
                     ->Add<UIBlocker>();
  auto spinner = kit::Spinner(blocker);
  blocker->Indicator = spinner->Add<UIBlockerIndicator>();
  blocker->Indicator->Indicator = spinner;
  return kit::Hidden(blocker);
}

void BuildAmountLine(Ref<Object> column, std::string name, Ref<Object>& line, Ref<Text>& amount) {
  // Made before the name is moved into the well, after which it could no longer be read. "Gold"
  // gives "Icon_Gold".
  const std::string icon = "Icon_" + name;
  auto well = kit::Well(column, std::move(name), {.size = {0, 34}});
  kit::Picture(well, "Icon", {.at = {22, 0}, .size = {28, 28}, .anchor = kit::kLeft, .sprite = icon});
  amount = kit::Label(well, "Amount", {.size = {-80, 30}, .style = {20, kit::kYellow, 2.2f}});
  // The line is the whole well, so switching it off takes the icon and the amount with it.
  line = well->Host();
}

Ref<UIWindowElement> BuildPopup(Ref<Object> canvas) {
  auto view = kit::Group(canvas, "Popup")->Add<UIWindowElement>();
  kit::Dimmer(view);

  // Callers size the frame in the canvas's coarse units. Inside it the kit's own apply.
  auto frame = kit::Group(view, "Frame", {.size = {150, 100}});
  // Target is the outer frame, not the zoomed panel within, so a size set on it is in the canvas's
  // units.
  view->Target = kit::RectOf(frame);
  auto panel = kit::Panel(kit::Zoomed(frame, "Zoom", 0.5f), "Panel", {.size = kit::kFill, .titleText = "-"});
  view->Title = kit::TitleOf(panel);

  auto column = kit::Column(panel, "Body", {.at = {0, -5}, .size = {-32, -44}, .stretch = true});
  // Dark, for the pale highlights of some messages. A short one is set large, and a long one shrinks to fit.
  auto board = kit::Well(column, "Board", {.size = {0, 10}, .color = kit::kPlum});
  // The board is the one flexed child of the column. Its height of 10 is a starting point, and it
  // takes the room that the amount lines and buttons leave.
  kit::Flex(board);
  auto message = kit::Row(board, "Message", {.size = {-16, -8}, .stretch = true});
  view->Picture = kit::Picture(message, "Picture", {.size = {84, 60}, .sprite = "Icon_SupplyBox"});
  view->Content = kit::Label(message, "Content", {.style = {16, kit::kCream}});
  kit::Flex(view->Content);
  BuildAmountLine(column, "Gold", view->GoldIcon, view->GoldAmount);
  BuildAmountLine(column, "Candy", view->CandyIcon, view->CandyAmount);
  BuildAmountLine(column, "Meat", view->MeatIcon, view->MeatAmount);

  view->AdButton = kit::Button(column, "Advert", {.text = "-", .icon = "Icon_Video", .tone = kit::kBlue});
  view->AdttnText = kit::CaptionOf(view->AdButton);
  // The pictures tell it too: a video for a gift.
  kit::Picture(view->AdButton, "Gift", {{-22, 2}, {26, 26}, kit::kRight, "Icon_Gift"});

  auto row = kit::Row(column, "Buttons", {.size = {0, 40}});
  // The last two parameters are references to the view's fields, so one call both builds a button
  // and wires it with its caption.
  auto addButton = [&](std::string name, kit::Tone tone, Ref<Button>& button, Ref<Text>& label) {
    button = kit::Button(row, std::move(name), {.text = "-", .tone = tone});
    kit::Flex(button);
    label = kit::CaptionOf(button);
  };
  addButton("Left", kit::kPurple, view->LButton, view->LBttnText);
  addButton("Middle", kit::kOrange, view->MButton, view->MBttnText);
  addButton("Right", kit::kGreen, view->RButton, view->RBttnText);
  view->Margin = kit::Group(row, "Margin", {.size = {10, 10}});
  return kit::Hidden(view);
}

Ref<UISplash> BuildToasts(Ref<Object> canvas) {
  auto stack = kit::Group(canvas, "Toasts")->Add<UISplash>();
  auto plate = kit::Picture(
      stack, "Toast",
      {.at = {0, -100}, .size = {310, 38}, .sprite = kit::kPill, .color = kit::kInk.WithAlpha(0.88f)});
  auto toast = plate->Host()->Add<UISplashElement>();
  auto row = kit::Row(plate, "Line", {.size = {-28, -4}});
  toast->SelfRect = plate->Rect();
  toast->Icon = kit::Picture(row, "Icon", {.size = {26, 26}, .sprite = "Icon_Info"});
  toast->Text = kit::Label(row, "Text", {.size = {0, 34}, .style = {13, kit::kCream}});
  kit::Flex(toast->Text);
  // One toast is built and kept hidden as the reference for the stack, which itself stays switched
  // on.
  stack->RefSplashObj = kit::Hidden(toast);
  return stack;
}

void BuildScreenMask(Ref<Object> canvas, UIService& service) {
  // The bar and the caption are children of the mask, so they come and go with it. Unlike the
  // blocker and the popup, the mask is left switched on here.
  service.ScreenMask = kit::Picture(canvas, "ScreenMask", {.color = kBlack, .touchable = true})->Host();
  service.slider = kit::Gauge(service.ScreenMask, "Progress", {.at = {0, -40}, .size = {220, 14}});
  service.loadingText =
      kit::Label(service.ScreenMask, "Caption", {.at = {0, -64}, .style = kit::kSmallCaption});
}

Controller Rocking() {
  // The first and last keys are both -12, so the loop closes without a jump.
  return MakeController(Clip{.length = 0.8f,
                             .loop = true,
                             .tracks = {{"", Channel::Rotation, {{0, -12}, {0.4f, 12}, {0.8f, -12}}}}});
}

// Hits come thick and fast on one spot, so their numbers take turns at three ways of drifting off, each
// taking the way that keeps it on the screen.
constexpr std::pair<const char*, Vec2> kWays[] = {
    {"Up", {1.2f, 4.6f}}, {"Right", {4.6f, 2.4f}}, {"Left", {-2.6f, 3.6f}}};

// No state has a transition, so a number rests in "Born" until one of the ways is played by name.
// The names come from kWays, the table that also fills Drifts in MakeFloatingNumberTemplate, which
// keeps the two in step.
Controller Drifting() {
  constexpr float kLife = 0.65f;
  AnimatorLayer layer{.states = {{.name = "Born"}}};
  for (const auto& [name, end] : kWays) {
    // Sideways motion eases out while the rise is even, which bends the path upwards. The size
    // holds at 1 for 0.25 s and then shrinks to 0.7 by 0.65 s.
    const Clip drift{.length = kLife,
                     .tracks = {{"Drift", Channel::X, {{0, 0}, {kLife, end.x, Ease::Out}}},
                                {"Drift", Channel::Y, {{0, 0}, {kLife, end.y, Ease::Linear}}},
                                {"Drift", Channel::Scale, {{0, 1}, {0.25f, 1}, {kLife, 0.7f}}}}};
    layer.states.push_back({.name = name, .clip = drift});
  }
  return MakeController(std::vector{layer});
}

}  // namespace

Ref<UIService> BuildUIService(Ref<Object> parent) {
  auto root = Object::Create("UI", parent);
  auto service = root->Add<UIService>();

  service->PopMsg = Object::Create("FloatingNumbers", root)->Add<UIPopMsg>();
  service->Blocker = BuildBlocker(Overlay(root, "BlockerCanvas", layout::kBlockerOrder));
  service->PopupWindow =
      BuildPopup(Overlay(root, "PopupCanvas", layout::kPopupOrder, layout::kPopupCanvasSize));
  service->Splash = BuildToasts(Overlay(root, "ToastCanvas", layout::kToastOrder));
  BuildScreenMask(Overlay(root, "MaskCanvas", layout::kScreenMaskOrder), *service);
  // Collected last, since the search finds the scalers that exist by now. A canvas added below
  // this line would be left out.
  service->UIServiceCanvasScalers = root->GetAllInChildren<CanvasScaler>(Search::All);
  return service;
}

Ref<LoadingCurtain> BuildLoadingCurtain(Ref<Object> parent) {
  auto curtain = Overlay(parent, "LoadingCurtain", layout::kLoadingCurtainOrder)->Add<LoadingCurtain>();
  curtain->TargetColor = kit::kPlum;
  curtain->Background = kit::Picture(curtain, "Background",
                                     {.size = {480, 640}, .sprite = "LoadingCurtain", .touchable = true});

  curtain->Indicator = kit::Group(curtain, "Indicator");
  auto egg =
      kit::Picture(curtain->Indicator, "Egg", {.at = {0, -20}, .size = {96, 108}, .sprite = "LoadingEgg"});
  // The pivot moves to the middle of the lower edge, so the egg rocks on its foot instead of
  // turning about its centre.
  egg->Rect()->SetPivot({0.5f, 0});
  egg->Host()->Add<Animator>(Rocking());
  curtain->Percent = kit::Label(curtain->Indicator, "Percent",
                                {.at = {0, -50}, .size = {160, 36}, .style = kit::kBigNumber});
  curtain->HelpMessage =
      kit::Hidden(
          kit::Label(curtain, "Hint",
                     {.at = {0, -110}, .size = {300, 44}, .word = kLoadingHint, .style = kit::kCaption}))
          ->Host();

  // Hidden until the tables, and with them its words, have been read.
  return kit::Hidden(curtain);
}

Ref<UIPopupMsgElement> MakeFloatingNumberTemplate() {
  constexpr int kOrder = 100;

  auto root = Object::CreateTemplate("FloatingNumber");
  auto drifter = Object::Create("Drift", root);
  // The animator is on the root but its tracks move the child "Drift". The root can thus be placed
  // at the hit while the number drifts relative to it.
  kit::Animate(root, Drifting());
  auto addMesh = [&](std::string name, Vec3 at, int order) {
    auto mesh = Object::Create(std::move(name), drifter, at)->Add<TextMesh>();
    mesh->Layer = SortingLayer::Foreground;
    mesh->Order = order;
    mesh->Style.wrap = false;
    return mesh;
  };
  auto number = root->Add<UIPopupMsgElement>();
  // The shadow lies 0.14 lower and one order behind the text and the icon: 100 against 101.
  number->ShadowText = addMesh("Shadow", {0, -0.14f, 0}, kOrder);
  number->ShadowText->Style.color = kit::kInk;
  number->PopText = addMesh("Text", Vec3(0), kOrder + 1);
  number->Icon = Object::Create("Icon", drifter)->Add<SpriteRenderer>();
  number->Icon->Layer = SortingLayer::Foreground;
  number->Icon->Order = kOrder + 1;
  number->Icon->Host()->SetActive(false);
  // Each way's end point goes along with its name, so the element can judge where a drift would
  // lead before it picks one.
  for (const auto& [name, end] : kWays) number->Drifts.emplace_back(name, end);
  return number;
}

}  // namespace content
