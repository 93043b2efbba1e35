/*
 * Builds the controls and signs that lie over the battle and hands them to the battle through its
 * public fields. BuildBattleControls is the way in: it lays one row for the stopwatch and the
 * buffs, then has a builder make each further group under the same area. The work is wiring done
 * once, in which buttons, sliders and pictures are made and stored in the components that drive
 * them. Places count from an anchor with y growing upwards, so what hangs under the top bar has a
 * negative y.
 */
#include "content/battle/BattleHud.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/ending/UIEndingBonus.h"
#include "battle/stage/hud/UIBuffIcons.h"
#include "battle/stage/hud/UIStageSelector.h"
#include "battle/stage/support/UISupportFires.h"
#include "battle/stage/timeattack/UITimeAttack.h"
#include "content/effects/Presets.h"
#include "content/kit/Motion.h"
#include "core/Layout.h"
#include "core/fx/FXDestroySelf.h"
#include "engine/particles/ParticleSystem.h"

namespace content {
namespace {

using namespace engine;

// Two lines run under the wallets. The stage's number begins the first.
constexpr float kFirstLine = -layout::kTopBarHeight - 11, kSecondLine = kFirstLine - 22;
constexpr float kLeftMargin = 6;
// The stage's plate in BattleScene.cpp spans 8 to 118, so the selector begins at 122. It ends at
// 178, and the ending bonus follows 6 further on, at 184. Widening one of the three means moving
// all that stands to its right.
constexpr float kStageSelectorLeft = 122, kStageSelectorWidth = 56,
                kAfterStageSelector = kStageSelectorLeft + kStageSelectorWidth + 6;
// Whole, so that a shot or the supply box going by behind never shows through what is written on it.
constexpr Color kShade = kit::kInk;

// Takes the row's left end, while kit::Row wants its middle: a start of 122 with a width of 56
// gives a centre of 150.
Ref<Object> Line(Ref<Object> area, std::string name, Vec2 start, float width, float spacing) {
  return kit::Row(area, std::move(name),
                  {.at = start + Vec2(width / 2, 0),
                   .size = {width, 22},
                   .anchor = kit::kTopLeft,
                   .spacing = spacing,
                   .align = kit::kStart});
}

// Only the position, size and anchor of the place are used. A sprite or colour set in it is
// dropped.
Ref<Image> Pill(kit::Node parent, std::string name, const kit::Place& place) {
  return kit::Picture(parent, std::move(name), {place.at, place.size, place.anchor, kit::kPill, kShade});
}

// The button is its picture in dark grey, and the cool-down lays the coloured one over it from below.
void BuildSupportButton(Ref<Object> column, UISupportFires& fires, int index, const std::string& name) {
  constexpr float kDisc = 32, kIcon = 25;
  // One order above the HUD's own, so that the sparkles and the celebration are not lost behind
  // the buttons' pictures.
  constexpr fx::Staging kOverHud{SortingLayer::UI, layout::kBattleHudOrder + 1, false};
  const std::string icon = "Icon_Support" + name;

  auto slot = kit::Group(column, name + "Slot", {.size = Vec2(kDisc)});
  // The touch area is 4 larger than the disc, 36 against 32, which takes up the whole width of the
  // column.
  auto button = fires.Buttons[index] = kit::TouchArea(slot, name, {.size = Vec2(kDisc + 4)});
  kit::Picture(button, "Disc", {.size = Vec2(kDisc), .sprite = kit::kFramedDisc, .color = kit::kPlum});

  // As large as the plum disc and made after it, so it covers that disc for as long as it is
  // shown.
  auto ready =
      kit::Picture(button, "Ready", {.size = Vec2(kDisc), .sprite = kit::kFramedDisc, .color = kit::kCream});
  fires.EnableFX[index] =
      fx::Attach(ready->Host(), fx::Sparkles(fx::kYellow, 3, 2).Scaled(10).Looped(0.9f), kOverHud);

  button->Image = kit::Picture(button, "Icon", {.size = Vec2(kIcon), .sprite = icon});
  // The fill and the slider both hang on this group, so switching it off removes the whole
  // cool-down at once. The fill has the same sprite as the icon beneath, and the coloured part
  // lines up with the grey one.
  auto overlay = fires.CoolTimeHandlerObjs[index] = kit::Group(button, "CoolTime", {.size = Vec2(kIcon)});
  auto fill = overlay->Add<UISupportFireCoolTime>()->Fill = kit::Picture(overlay, "Fill", {.sprite = icon});
  fill->Fill = Image::FillMethod::FromBottom;
  auto slider = overlay->Add<Slider>();
  // The slider serves as a gauge here, and a finger on the button must not drag it.
  slider->Interactable = false;
  slider->Fill = fill->Rect();
  slider->SetValue(1);

  // Hangs on the slot beside the button and not in it, so that hiding or scaling the button leaves
  // the emphasis alone.
  auto emphasis = kit::Group(slot, "Emphasis");
  fx::Attach(emphasis, fx::Celebration(fx::kYellow, 7).Scaled(10), kOverHud);
  fires.EmphasisFX[index] = emphasis->Add<FXDestroySelf>();
}

Ref<UISupportFires> BuildSupportButtons(Ref<Object> area) {
  // Four slots of 32 and three gaps of 4 make 128 + 12 = 140. A fifth button needs 36 more. The
  // column is placed by its middle, and taking half the height off puts its top edge 2 under the
  // bar.
  constexpr float kHeight = 140;

  auto column = kit::Column(area, "SupportFires",
                            {.at = {-20, -layout::kTopBarHeight - 2 - kHeight / 2},
                             .size = {36, kHeight},
                             .anchor = kit::kTopRight,
                             .spacing = 4,
                             .align = kit::kStart});
  auto fires = column->Add<UISupportFires>();
  int index = 0;
  // The order decides the index in the four arrays of UISupportFires: DropFire is 0, Healer 1,
  // Attacker 2 and Invincibility 3. The name also picks the sprite, as in Icon_SupportHealer, so
  // it cannot be changed alone.
  for (const char* name : {"DropFire", "Healer", "Attacker", "Invincibility"}) {
    BuildSupportButton(column, *fires, index++, name);
  }
  return fires;
}

Ref<UIStageSelector> BuildStageSelector(Ref<Object> area) {
  constexpr Vec2 kSize{26, 22};

  auto line = Line(area, "StageSelector", {kStageSelectorLeft, kFirstLine}, kStageSelectorWidth, 2);
  auto selector = line->Add<UIStageSelector>();
  selector->m_kBackwardButton =
      kit::IconButton(line, "JumpBackward", {.size = kSize, .icon = "Icon_DoubleLeft"});
  // The button sits in a group of its own size, which keeps its place in the row whatever becomes
  // of the button.
  selector->m_kForwardButton = kit::IconButton(kit::Group(line, "Forward", {.size = kSize}), "JumpForward",
                                               {.size = kSize, .icon = "Icon_DoubleRight"});
  return kit::Hidden(selector);
}

// The button leaves the line when no run is timed, and the buffs close up.
Ref<UITimeAttack> BuildTimeAttack(Ref<Object> area, Ref<Object> line) {
  auto plate = Pill(line, "Stopwatch", {.size = {64, 17}});
  kit::Picture(plate, "Icon",
               {.at = {8, 0}, .size = {19, 19}, .anchor = kit::kLeft, .sprite = "Icon_Stopwatch"});

  // The component sits on a group of its own and not on the plate, so it stays active when the
  // plate is switched off.
  auto timeAttack = kit::Group(area, "TimeAttack")->Add<UITimeAttack>();
  timeAttack->TimeAttackIconBtn = kit::Pressable(plate);
  timeAttack->TimeAttackElapsedTime =
      kit::Label(plate, "Elapsed", {.at = {7, 0}, .size = {44, 16}, .text = "00:00", .style = {11, kWhite}});
  timeAttack->TimeAttackElapsedTime->Style.wrap = false;
  return timeAttack;
}

Ref<Object> BuffIcon(Ref<Object> line, const std::string& name) {
  auto disc = kit::Picture(line, "Buff" + name, {.size = {21, 21}, .sprite = kit::kDisc, .color = kShade});
  // A negative size is taken off the parent's: the icon is 21 - 4 = 17 wide and leaves a rim of 2.
  kit::Picture(disc, "Icon", {.size = {-4, -4}, .sprite = "Icon_Buff_" + name});
  return disc->Host();
}

// A shadow sweeps round the icon as the buff is used up.
template <class Gauge>
void AddBuffGauge(Ref<Object> icon) {
  auto shadow = kit::Picture(icon, "Used", {.sprite = kit::kDisc, .color = kShade.WithAlpha(0.72f)});
  shadow->Fill = Image::FillMethod::Clockwise;
  // Gauge may be any component with a Slider field. It shares the icon's object with the slider,
  // so the two are switched on and off together with the icon.
  auto slider = icon->Add<Gauge>()->Slider = icon->Add<Slider>();
  slider->Interactable = false;
  slider->Fill = shadow->Rect();
}

void BuildBuffIcons(Ref<Object> line, SubScene_Battle& battle) {
  using enum eBuffIconType;

  battle.SpeedUpIconHandler = line->Add<UISpeedUpBuffIconHandler>();
  auto speed = battle.SpeedUpIconHandler->SpeedUpBuffIconObj = BuffIcon(line, "SpeedUp");
  auto rate = speed->Add<UIBuffSpeedUpRate>()->Text =
      kit::Label(speed, "Rate", {.at = {3, -7}, .size = {22, 14}, .style = {10, kWhite, 1.3f}});
  // Each further source of speed counts up.
  kit::PopWhenChanged(rate);

  battle.BuffIconHandler = line->Add<UIBuffIconsHandler>();
  // This order is the order in the row, while the array is indexed by the enumerator's value, so
  // the two may differ. The enumerator's spelling finds the sprite: AT_Field needs
  // Icon_Buff_AT_Field, and renaming it means renaming the picture.
  for (const auto type :
       {Ads_RewardGoldBuff, SupplyBoxSpeedUp, SupportFire_Healer, SupportFire_Attacker, AT_Field}) {
    auto icon = battle.BuffIconHandler->BuffIconObjs[static_cast<int>(type)] = BuffIcon(line, EnumName(type));
    // The supply box's buff gets the gauge for stages, the gold buff none, and the other three the
    // gauge for time. A type added to the list falls into the last case unless it is named here.
    if (type == SupplyBoxSpeedUp) {
      AddBuffGauge<UIBuffRemainStage>(icon);
    } else if (type != Ads_RewardGoldBuff) {
      AddBuffGauge<UIBuffRemainTime>(icon);
    }
  }
}

// Up on the stage's line, after the jump buttons: down on the road it would hide a boss's gauge.
Ref<UIEndingBonus> BuildEndingBonus(Ref<Object> area) {
  constexpr int kNameWord = 91000030, kGiftWord = 91000031;
  constexpr Vec2 kSize{112, 16};

  auto place = kit::Group(
      area, "EndingBonus",
      {.at = {kAfterStageSelector + kSize.x / 2, kFirstLine}, .size = kSize, .anchor = kit::kTopLeft});
  // Both panels get an empty place and so lie on the same spot. Both start hidden; shown together,
  // the gift would cover the name.
  const auto panel = [&](std::string name, std::string_view icon, int word) {
    auto plate = Pill(place, std::move(name), {});
    kit::Picture(plate, "Icon", {.at = {9, 0}, .size = {19, 19}, .anchor = kit::kLeft, .sprite = icon});
    // The text is 112 - 24 = 88 wide and moved 8 to the right, so it runs from 20 to 108 and
    // clears the icon, which ends at 18.5.
    kit::Label(plate, "Text", {.at = {8, 0}, .size = {-24, 16}, .word = word, .style = {11, kit::kYellow}});
    return kit::Hidden(plate)->Host();
  };
  auto banner = place->Add<UIEndingBonus>();
  banner->m_kBindEndingBounsTextObject = panel("Name", "Icon_Crown", kNameWord);
  banner->m_kBindEndingBonusContentObject = panel("Gift", "Icon_Gold", kGiftWord);
  return banner;
}

}  // namespace

void BuildBattleControls(Ref<Object> area, SubScene_Battle& battle) {
  // Wide enough for all signs at once: the stopwatch's 64, six buffs of 21 and six gaps of 3 make
  // 208 of the 220. The stopwatch is built before the buffs and therefore stands first.
  auto signs = Line(area, "Signs", {kLeftMargin, kSecondLine}, 220, 3);
  battle.TimeAttack = BuildTimeAttack(area, signs);
  BuildBuffIcons(signs, battle);
  battle.m_kStageSelector = BuildStageSelector(area);
  battle.m_kUIEndingBonus = BuildEndingBonus(area);
  battle.UISupportFires = BuildSupportButtons(area);
}

}  // namespace content
