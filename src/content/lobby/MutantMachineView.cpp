/*
 * Builds the machine in the lobby's yard that changes a beast, together with the question window
 * that asks before it does so. BuildMutantMachine is the way in: it adds the UIMutantMachine
 * component, stores it in the lobby, then makes the objects one after another and hands them to
 * the component's fields. The helpers above it return what those fields need: a scaled and
 * animated figure, effects that don't start by themselves, and a hidden window. Nothing here runs
 * the machine; the code fixes places, sorting and timing. Parts are found by name, so the names in
 * the clip and in FindDeep must match those of the figure.
 */
#include "content/effects/Presets.h"
#include "content/kit/Motion.h"
#include "content/lobby/LaneViews.h"
#include "content/lobby/LobbyLayout.h"
#include "core/fx/FXDeactiveSelf.h"
#include "data/Words.h"
#include "engine/render/Figure.h"
#include "engine/ui/Canvas.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIMatantMachineWindow.h"
#include "lobby/lanes/UIMutantMachine.h"

namespace content {
namespace {

using namespace engine;

constexpr int kTitle = 60000000, kMutate = 99280030, kShortOfCandy = 99280031;
// The machine sorts among the beasts, so that one can stand in its tank and behind its bars.
constexpr int kGlowOrder = -30, kMachineOrder = -20, kCageOrder = 2;

// Scales a figure, which is measured in world units, to the width of the frame that it is in.
class FigureFitter : public Widget {
 public:
  // The width is the figure's own, in world units, and it divides in OnResized, so it must not be
  // zero.
  FigureFitter(Ref<Object> figure, float width) : figure(figure), width(width) {}

  // The scale is the frame's width over the figure's: a frame 62 wide with a figure 6.2 wide gives
  // 10. The height plays no part, so a frame that changes only in height leaves the figure as it
  // is.
  void OnResized() override { figure->SetLocalScale(Rect()->Size().x / width); }

 private:
  Ref<Object> figure;
  float width;
};

// The look is made in tenths of canvas units, hence the scale of 10. It doesn't play when its
// object is enabled, so whoever holds the returned component has to start it.
Ref<FXDeactiveSelf> Effect(kit::Node parent, std::string name, const fx::Look& look) {
  auto effect = Object::Create(std::move(name), parent);
  fx::Attach(effect, look.Scaled(10), {.playsOnEnable = false});
  return effect->Add<FXDeactiveSelf>();
}

Ref<Object> BuildFigure(Ref<RectTransform> frame) {
  constexpr float kWidth = 6.2f;

  auto figure = Object::Create("Figure", frame->Host());
  Figure::Build("MutantMachine", figure, kMachineOrder);
  // The mark ends the loop at the height where it began. The bubbles don't: they jump from 0.3
  // back to -0.3, and the jump stays unseen because their alpha is 0 at both ends of the clip.
  // Keep those two keys at 0 if the length changes.
  kit::Animate(figure,
               Clip{.length = 2.4f,
                    .loop = true,
                    .tracks = {{"Mark", Channel::Y, {{0, -0.1f}, {1.2f, 0.15f}, {2.4f, -0.1f}}},
                               {"Bubbles", Channel::Y, {{0, -0.3f}, {2.4f, 0.3f, Ease::Linear}}},
                               {"Bubbles", Channel::Alpha, {{0, 0}, {0.5f, 1}, {1.9f, 1}, {2.4f, 0}}}}});
  // OnResized is called by hand to set the first scale here, rather than waiting for the frame to
  // change size.
  frame->Host()->Add<FigureFitter>(figure, kWidth)->OnResized();
  return figure;
}

// Builds the window hidden and returns its component, with the pictures, labels and buttons
// already filled in.
Ref<UIMatantMachineWindow> BuildQuestion(Ref<Object> windows) {
  auto root = kit::Hidden(kit::Group(windows, "MutantWindow"));
  auto window = root->Add<UIMatantMachineWindow>();
  kit::Dimmer(root);
  auto panel = kit::Panel(root, "Panel", {.size = {300, 250}, .title = kTitle});

  // The two tiles reach from 28 to 104 on either side of the middle, which leaves 56 between them:
  // the arrow's 32 and a gap of 12 at each end.
  auto before = kit::Tile(panel, "Before", {.at = {-66, 52}, .size = {76, 76}, .color = kit::kSky});
  window->BeastIcon = kit::Picture(before, "Icon", {.size = {-12, -12}});
  kit::Picture(panel, "Becomes",
               {.at = {0, 52}, .size = {32, 32}, .sprite = "Icon_ArrowRight", .color = kit::kYellow});
  auto after = kit::Tile(panel, "After", {.at = {66, 52}, .size = {76, 76}, .color = Color::Hex(0xbdf7d2)});
  window->MutantIcon = kit::Picture(after, "Icon", {.size = {-12, -12}, .sprite = "Icon_Mutant"});
  // Keeps the sprite that the icon was built with, so that it can be put back after MutantIcon has
  // shown another. It has to be read before anything changes the icon.
  window->UnknownMutant = window->MutantIcon->Sprite;
  window->TargetName =
      kit::WordOf(kit::Label(panel, "Question", {.at = {0, -14}, .size = {-36, 40}, .style = kit::kHeading}));

  // With centres at 68 and a width of 120, the two buttons leave 16 between them and 22 to the
  // panel's sides.
  window->CancelButton = kit::Button(panel, "Cancel",
                                     {.at = {-68, 40},
                                      .size = {120, 46},
                                      .anchor = kit::kBottom,
                                      .word = word::kCancel,
                                      .tone = kit::kGrey});
  window->ExecuteButton = kit::Button(panel, "Mutate",
                                      {.at = {68, 40},
                                       .size = {120, 46},
                                       .anchor = kit::kBottom,
                                       .word = kMutate,
                                       .icon = "Icon_Candy",
                                       .price = "0",
                                       .tone = kit::kPink});
  window->Cost = kit::PriceOf(window->ExecuteButton);
  // The field takes the label's object, not its text, so that the whole line can be switched. It
  // sits just over the Mutate button, whose top is at 40 + 23 = 63, while the line begins at 73 -
  // 8 = 65.
  window->NoMoneyMask = kit::Label(panel, "NoMoney",
                                   {.at = {68, 73},
                                    .size = {130, 16},
                                    .anchor = kit::kBottom,
                                    .word = kShortOfCandy,
                                    .style = {12, Color::Hex(0xd93a48)}})
                            ->Host();
  return window;
}

}  // namespace

void BuildMutantMachine(const LobbyStage& stage) {
  constexpr Vec2 kOpenSize{85, 90};
  // The bubbles rise for this long and the celebration waits for it, so the two stay in step. The
  // shocks, 7 at 0.6 apart, come to 4.2 and fit inside it.
  constexpr float kBrewTime = 4.5f;

  auto root = kit::Group(stage.yard, "MutantMachine", lobby_place::kMutantMachine);
  UIMutantMachine& machine = *(stage.lobby.MutantMachine = root->Add<UIMutantMachine>());
  machine.UIParent = kit::Group(root, "Display");

  // It grows to the left, away from the screen's edge.
  auto frame = kit::Picture(machine.UIParent, "Frame",
                            {.size = {62, 58}, .anchor = kit::kRight, .color = kClear, .touchable = true});
  // The frame is clear but takes touches. With its pivot and its anchor both on the right,
  // position zero puts its right edge on the parent's.
  machine.MachineRect = frame->Rect();
  machine.MachineRect->SetPivot(kit::kRight);
  machine.MachineRect->SetAnchoredPosition({0, 0});
  auto middle = kit::Group(frame, "Middle");

  auto glow =
      kit::Picture(middle, "Highlight", {.size = {150, 150}, .sprite = kit::kGlow, .color = kit::kYellow});
  kit::SortApart(glow, kGlowOrder, SortingLayer::Default);
  machine.TouchOverFXObj = glow->Host();
  // The field gets the figure's "Mark" part, the one that the clip moves up and down, and not the
  // whole figure.
  machine.Icon = BuildFigure(kit::RectOf(middle))->FindDeep("Mark");
  machine.BeastParent = Object::Create("BeastParent", middle, {0, -22, 0});

  // The tip bar hangs just over the machine, and the cage goes up behind it rather than across its words.
  constexpr float kUnderTheTips = 45, kMaskDepth = 200, kMaskWidth = 200;
  auto behindTheTips = kit::Group(
      middle, "BehindTheTips",
      {.at = {0, (kUnderTheTips - kMaskDepth) / 2}, .size = {kMaskWidth, kUnderTheTips + kMaskDepth}});
  // The mask is 245 high with its centre at -77.5, so it reaches from -200 up to 45 above the
  // machine's middle. Whatever rises past 45 is cut off.
  behindTheTips->Add<RectMask>();
  // This offset of 77.5 cancels the mask's own, which brings the cage back to the machine's
  // middle.
  machine.CageParent =
      kit::Group(behindTheTips, "Cage", {.at = {0, (kMaskDepth - kUnderTheTips) / 2}, .size = kOpenSize});
  kit::SortApart(behindTheTips, kCageOrder, SortingLayer::Default);
  machine.CageStartT = Object::Create("Shut", machine.CageParent);
  // Shut, the bars reach from -45 to 45 and just fit under the mask's edge. Raised by 70 they
  // reach from 25 to 115, so their lowest 20 units stay in sight.
  machine.CageEndT = Object::Create("Open", machine.CageParent, {0, 70, 0});
  machine.CageT =
      kit::Picture(machine.CageParent, "Bars", {.size = kOpenSize, .sprite = "MutantCage"})->Host();

  machine.ChangeFXObj = Effect(middle, "Change",
                               fx::Smoke({fx::kViolet, fx::kTeal}, 9, 10) +
                                   fx::Rising("Fx_Bubble", {fx::kLime, fx::kTeal}, 7, 16, 1.8f, kBrewTime) +
                                   fx::Shock(fx::kYellow, 11).Times(7, 0.6f) +
                                   fx::Celebration(fx::kViolet, 10).After(kBrewTime));
  machine.FirstShowFX = Effect(middle, "FirstShow", fx::Celebration(fx::kTeal, 11));
  machine.Help = kit::IconButton(
      frame, "Help",
      {.at = {2, 0}, .size = {20, 20}, .anchor = kit::kBottomLeft, .icon = "Icon_Help", .bare = true});
  // The window hangs under the stage's windows, not under the machine, so it doesn't move or scale
  // with it.
  machine.Window = BuildQuestion(stage.windows);
}

}  // namespace content
