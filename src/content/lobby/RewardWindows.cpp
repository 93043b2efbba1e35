/*
 * Builds the two windows that celebrate, one for a new beast and one for a new account level, and
 * the reward plates and turning rays that they share. Both begin with Frame, which gives a window
 * its animation, backdrop, confetti and a column called Sheet; then a panel and an Okay button are
 * stacked in that column. The animation finds its targets by the names Sheet, Hero and Rays, so
 * these names must stay as they are. BuildRewardWindows makes the windows hidden and stores them
 * in the lobby.
 */
#include "content/lobby/RewardWindows.h"

#include "content/effects/Presets.h"
#include "content/kit/Motion.h"
#include "core/Layout.h"
#include "data/Words.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UINewBeastWindow.h"
#include "lobby/upgrades/UILevelAccountWindow.h"

namespace content {
namespace {

using engine::Channel;
using engine::Ease;

constexpr int kNewBeast = 40000210, kLevelUp = 40000211, kBase = 40000212, kNow = 40000213;
constexpr float kWidth = 280;
constexpr Vec2 kPlateSize{104, 26};

// The sheet pops up, rays turn behind the star of the show, and that bounces.
engine::Controller Fanfare() {
  // The three clips sit in layers of their own, so they run together. Pop and Bob both move Hero,
  // but one sets its scale and the other its height, so they don't overwrite each other. Hero
  // holds at 0.2 until 0.12, and so comes up after the sheet.
  const engine::Clip pop{
      .length = 0.5f,
      .tracks = {{"Sheet", Channel::Scale, {{0, 0.7f}, {0.3f, 1, Ease::Back}}},
                 {"Hero", Channel::Scale, {{0, 0.2f}, {0.12f, 0.2f}, {0.5f, 1, Ease::Back}}}}};
  const engine::Clip turn{.length = 16,
                          .loop = true,
                          .tracks = {{"Rays", Channel::Rotation, {{0, 0}, {16, -360, Ease::Linear}}}}};
  const engine::Clip bob{
      .length = 1.6f, .loop = true, .tracks = {{"Hero", Channel::Y, {{0, 0}, {0.8f, 4}, {1.6f, 0}}}}};
  return engine::MakeController(
      std::vector<engine::AnimatorLayer>{{.states = {{.name = "Pop", .clip = pop}}},
                                         {.states = {{.name = "Turn", .clip = turn}}},
                                         {.states = {{.name = "Bob", .clip = bob}}}});
}

// Confetti shot up and out from the sheet's upper corners, so that it flies and falls beside the sheet and
// leaves its title and its lines to be read. In tenths of canvas units, as the effects are made.
fx::Look Poppers() {
  // Half the sheet's width in tenths: 280 / 20 = 14, which is 140 canvas units once Frame scales
  // the look by 10.
  constexpr float kCorner = kWidth / 20;
  fx::Look poppers;
  // The two ranges mirror each other about straight up at 90: 180 - 150 = 30 and 180 - 100 = 80.
  // Change them together.
  for (const auto [side, direction] : {std::pair{-1.f, engine::Between<float>{100, 150}}, {1.f, {30, 80}}}) {
    fx::Look popper = fx::Confetti(26, 26);
    for (auto& emitter : popper.Emitters) emitter.direction = direction;
    poppers = poppers + popper.At({side * kCorner, 0});
  }
  return poppers;
}

// Returns the column in which the window's panels stand.
Ref<Object> Frame(UIRewardWindow& window) {
  // The component must already be on the window's object, since the parts are built under its
  // host.
  const auto root = window.Host();
  kit::Animate(root, Fanfare());
  window.Background = kit::Dimmer(root);
  auto sheet = kit::Column(root, "Sheet", {.spacing = 8});

  window.FXParent = kit::Group(root, "Effects", {{0, 110}, {1, 1}});
  // The sample sits under a hidden parent, so it is never seen itself and serves to be cloned.
  auto samples = kit::Hidden(kit::Group(root, "Samples"));
  window.UIFX =
      fx::Attach(kit::Group(samples, "Confetti", {.size = {1, 1}}), Poppers().After(0.15f).Scaled(10),
                 {.layer = engine::SortingLayer::UI, .order = layout::kLobbyWindowOrder + 1});
  // The window opens as the game speeds up, and its confetti, cloned under Effects, must not rush.
  root->Add<UIFXSpeedController>();
  return sheet;
}

// The title's plate, which stands out above the panel.
Ref<engine::RectTransform> TopOf(Ref<Object> panel) {
  // TitleOf gives the title's text, and the plate is that text's parent.
  return kit::TitleOf(panel)->Host()->Parent()->Get<engine::RectTransform>();
}

Ref<engine::Button> OkayButton(Ref<Object> sheet) {
  auto button = kit::Button(sheet, "Okay", {.size = {140, 44}, .word = word::kOk});
  // It is out of reach only while the window fades in.
  button->GreysOut = false;
  return button;
}

// Returns the basis, the total and the emphasis in the order of StatUI's fields. The emphasis is
// made before the icon and the labels, so that it lies under them.
UINewBeastWindow::StatUI StatRow(Ref<Object> table, std::string name, std::string_view icon, int word) {
  auto row = kit::Well(table, std::move(name), {.size = {0, 22}});
  auto emphasis = kit::Well(row, "Emphasis", {.color = Color::Hex(0xffd966)});
  kit::Picture(row, "Icon", {{14, 0}, {18, 18}, kit::kLeft, icon});
  kit::Label(row, "Name", {{77, 0}, {100, 18}, kit::kLeft, word, "", kit::kSmall, kit::kStart});
  return {kit::Label(row, "Basis",
                     {.at = {-92, 0}, .size = {54, 18}, .anchor = kit::kRight, .style = kit::kNote}),
          kit::Label(row, "Total", {.at = {-32, 0}, .size = {58, 18}, .anchor = kit::kRight}),
          emphasis->Host()};
}

// The parts are measured down from the panel's top and nearly touch: the picture ends at 166, the
// name at 199, the column heads at 215 and the table at 314. A taller part means moving those
// below it and raising the 376.
void BuildNewBeast(UINewBeastWindow& window) {
  constexpr int kPower = 40000220, kStamina = 40000221, kGoldChance = 40000222, kCriChance = 40000223;

  auto sheet = Frame(window);
  auto panel = kit::Panel(sheet, "Panel", {.size = {kWidth, 376}, .title = kNewBeast, .tone = kit::kOrange});
  window.Top = TopOf(panel);

  window.Grade = kit::Tile(panel, "Grade", {{0, -96}, {-32, 140}, kit::kTop});
  // The rays come before the hero, so that they turn behind it.
  BuildRays(window.Grade, 0.8f);
  window.Icon = kit::Picture(window.Grade, "Hero", {.at = {0, -2}, .size = {122, 122}});
  window.BeastName = kit::WordOf(kit::Label(
      panel, "Name", {.at = {0, -184}, .size = {-32, 30}, .anchor = kit::kTop, .style = {22, kit::kInk}}));

  // The heads stand over StatRow's numbers. The table is 16 in from the panel's side, so its -92
  // and -32 become -108 and -48 here.
  for (const auto& [word, x] : {std::pair{kBase, -108.f}, {kNow, -48.f}}) {
    kit::Label(panel, word == kBase ? "Base" : "Now",
               {{x, -208}, {56, 14}, kit::kTopRight, word, "", kit::kNote});
  }
  auto table = kit::Column(panel, "Stats", {{0, -265}, {-32, 98}, kit::kTop, 3, 0, kit::kMiddle, true});
  // A braced list is evaluated from left to right, so the rows are also created, and stacked, in
  // this order. Four rows of 22 with gaps of 3 take 97 of the table's 98.
  window.UIStat = {StatRow(table, "Power", "Icon_Sword", kPower),
                   StatRow(table, "Stamina", "Icon_Heart", kStamina),
                   StatRow(table, "Gold", "Icon_Gold", kGoldChance),
                   StatRow(table, "Critical", "Icon_Critical", kCriChance)};

  window.Candy = RewardPlate(panel, "Candy", "Icon_Candy", kPlateSize, {0, 35});
  window.Okay = OkayButton(sheet);
}

void BuildLevelUp(UILevelAccountWindow& window) {
  auto sheet = Frame(window);
  auto panel = kit::Panel(sheet, "Panel", {.size = {kWidth, 206}, .title = kLevelUp, .tone = kit::kOrange});
  window.Top = TopOf(panel);

  auto stand = kit::Tile(panel, "Stand", {{0, -86}, {-32, 120}, kit::kTop, kit::ColorOf(kit::kPurple)});
  BuildRays(stand);
  auto badge = kit::Picture(stand, "Hero", {.size = {108, 108}, .sprite = "LevelBadge"});
  window.Level =
      kit::Label(badge, "Level", {.at = {0, -4}, .size = {70, 44}, .style = {34, engine::kWhite, 3.4f}});
  // Keeps a long level number on one line.
  window.Level->Style.wrap = false;

  // Two plates and the gap take 2 * 104 + 14 = 222 of the panel's 280.
  auto rewards = kit::Row(panel, "Rewards", {{0, 35}, {0, 30}, kit::kBottom, 14});
  window.Candy = RewardPlate(rewards, "Candy", "Icon_Candy", kPlateSize);
  window.Meat = RewardPlate(rewards, "Meat", "Icon_Meat", kPlateSize);
  // RewardPlate returns the amount's label, so its parent is the plate. Switching that hides the
  // icon along with the number.
  window.CandyObj = window.Candy->Host()->Parent();
  window.MeatObj = window.Meat->Host()->Parent();

  auto list = kit::Column(sheet, "Opened", {.size = {kWidth, 40}, .spacing = 2, .padding = 12});
  list->Add<engine::Image>()->Sprite = engine::Sprite::Get("Kit_Panel");
  // Fits the height but not the width, so the 40 above is just a start. One line gives 19 + 2 * 12
  // = 43.
  list->Add<engine::SizeFitter>(false, true);
  window.SubWindow = list->Add<UILevelAccountWindowSub>();
  // The list starts with a single line.
  window.SubWindow->InfoText = {kit::Label(list, "Line", {.size = {kWidth - 28, 19}})};
  window.Okay = OkayButton(sheet);
}

}  // namespace

// The tile must have its size from its parent or its own layout; the mask is 6 smaller and cuts
// the rays to it. The picture is far larger than the tile so that its edges stay out of sight as
// it turns: in a tile of 248 by 140 the mask's corners are about 138 from the centre, and the
// picture reaches at least 190.
void BuildRays(kit::Node tile, float alpha) {
  auto backdrop = kit::Group(tile, "Backdrop", {.size = {-6, -6}});
  backdrop->Add<engine::RectMask>();
  kit::Picture(backdrop, "Rays",
               {.size = {380, 380}, .sprite = "Fx_Rays", .color = engine::kWhite.WithAlpha(alpha)});
}

// Returns the label for the amount, not the plate. The label is moved right and made narrower than
// the plate to clear the icon.
Ref<engine::Text> RewardPlate(kit::Node parent, std::string name, std::string_view icon, Vec2 size, Vec2 at) {
  auto plate = kit::Picture(parent, std::move(name), {at, size, kit::kBottom, kit::kPill, kit::kPlum});
  kit::Picture(plate, "Icon", {{12, 1}, {32, 32}, kit::kLeft, icon});
  return kit::Label(plate, "Amount", {.at = {12, 0}, .size = {-40, 22}, .style = {17, kit::kYellow, 1.8f}});
}

void BuildRewardWindows(const LobbyStage& stage) {
  SubScene_Lobby& lobby = stage.lobby;
  auto both = kit::Group(stage.windows, "RewardWindows");
  // The group is hidden before the component is added and the contents are built, so the window
  // isn't shown half made.
  lobby.NewBeast = kit::Hidden(kit::Group(both, "NewBeast"))->Add<UINewBeastWindow>();
  BuildNewBeast(*lobby.NewBeast);
  lobby.AccountLevelUp = kit::Hidden(kit::Group(both, "LevelUp"))->Add<UILevelAccountWindow>();
  BuildLevelUp(*lobby.AccountLevelUp);
}

}  // namespace content
