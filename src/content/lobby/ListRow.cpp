/*
 * Makes the shared pieces of a row by arithmetic on places: offsets run from an anchor, and a size
 * of zero or less is measured against the parent's. Small helpers make one part each, and
 * BuildUpgrade joins them into a row and binds them on a UILevelItem. BuildVideoButton and
 * BuildHold add to that same item and have to run afterwards, because they use its body and its
 * button.
 */
#include "content/lobby/ListRow.h"

#include "content/kit/Motion.h"
#include "core/ui/UIStringController.h"
#include "lobby/upgrades/UILevelInvent.h"
#include "lobby/upgrades/UILevelUPButtonEventTrigger.h"

namespace content::list_row {
namespace {

constexpr int kLevelWord = 50100001, kLevelUpWord = 50100002, kMaxWord = 50100003;
// The button covers 5 to 99 units from the row's right edge, which leaves a gap of 5 before the
// texts, as they end at 104.
constexpr float kButtonWidth = 94, kButtonX = -52;

// Serves both trigger types, which need only have the same two fields, LevelUPButton and
// HoldGauge.
template <class Trigger>
Ref<Trigger> AddHold(Ref<engine::Button> button) {
  auto hold = button->Host()->Add<Trigger>();
  hold->LevelUPButton = button;
  // On its upper edge, where the finger does not hide it.
  hold->HoldGauge =
      kit::Hidden(kit::Gauge(button, "HoldGauge", {.at = {0, 3}, .size = {-8, 11}, .anchor = kit::kTop}));
  return hold;
}

}  // namespace

Ref<engine::ScrollView> List(kit::Node page, std::string name, float above, float below) {
  constexpr float kBorders = 4;
  // Shrinks by both margins and moves by half their difference, so that each side loses just its
  // own. With above = 59 and below = 0 the height shrinks by 63 and the centre sinks by 29.5,
  // which leaves 61 free at the top and 2 at the bottom.
  return kit::ScrollList(
      page, std::move(name),
      {.at = {0, (below - above) / 2}, .size = {-kBorders, -kBorders - above - below}, .spacing = 4});
}

Ref<engine::Image> Body(kit::Node row) { return kit::Picture(row, "Body", {.sprite = "Kit_Row"}); }

// Turns distances from the edges into a centre and a size. Band(4, 20, 54) gives right = 158, x =
// (68 - 158) / 2 = -45 and a width 226 less than the row's, so the band runs from 68 off the left
// edge to 158 off the right.
kit::Place Band(float top, float height, float spared) {
  const float right = kTextRight + spared;
  return {{(kTextLeft - right) / 2, -top - height / 2}, {-kTextLeft - right, height}, kit::kTop};
}

Ref<engine::Text> Line(kit::Node parent, std::string name, const kit::Place& place, kit::LabelStyle style,
                       int word, engine::Align align) {
  return kit::Label(parent, std::move(name), {place.at, place.size, place.anchor, word, "", style, align});
}

Ref<engine::Image> Portrait(kit::Node body, float size, float top) {
  // Centred in the margin before the texts, 34 from the left edge, so a size of 44 leaves 12 on
  // each side.
  auto frame =
      kit::Tile(body, "Portrait", {{kTextLeft / 2, -top - size / 2}, Vec2(size), kit::kTopLeft, kit::kSky});
  return kit::Picture(frame, "Icon", {.size = Vec2(-size / 6)});
}

Ref<engine::Text> LevelPlate(kit::Node body, float top) {
  // The plate ends 104 from the row's right edge, just where the text column does. BuildUpgrade
  // therefore cuts the name short by 54, the plate's width and 2 more.
  auto plate = kit::Picture(
      body, "LevelPlate",
      {{-kTextRight - kLevelWidth / 2, -top - 8}, {kLevelWidth, 16}, kit::kTopRight, kit::kPill, kit::kPlum});
  Line(plate, "Caption", {{13, 0}, {18, 0}, kit::kLeft}, {9, kit::kSand}, kLevelWord, kit::kMiddle);
  return Line(plate, "Level", {{8, 0}, {-22, 0}}, {11, kit::kYellow}, kit::kNoWord, kit::kMiddle);
}

Ref<engine::Button> PriceButton(kit::Node parent, std::string name, const kit::Place& place, int word) {
  auto button =
      kit::Button(parent, std::move(name),
                  {place.at, place.size, place.anchor, word, "", "Icon_Candy", "-", kit::kTintable});
  button->Image->Color = kit::ColorOf(kit::kPink);
  // The price and its gauge keep their colours while they are being saved up for.
  button->GreysOut = false;
  return button;
}

Ref<engine::Slider> LipGauge(kit::Node button, std::string name) {
  auto gauge = kit::Group(button, std::move(name))->Add<engine::Slider>();
  auto strip = kit::Group(gauge, "Strip", {{0, 4.5f}, {-20, 3}, kit::kBottom});
  gauge->Image = kit::Picture(strip, "Fill", {.sprite = kit::kPill, .color = kit::kYellow});
  gauge->Fill = gauge->Image->Rect();
  gauge->Interactable = false;
  return gauge;
}

Ref<Object> Cover(kit::Node parent, std::string name, const kit::Place& place, int word,
                  std::string_view icon, Color color) {
  auto cover = kit::Tile(parent, std::move(name), {place.at, place.size, place.anchor, color});
  cover->Touchable = true;
  kit::Picture(cover, "Icon", {.at = {0, 13}, .size = {24, 24}, .sprite = icon});
  kit::Label(cover, "Caption", {.at = {0, -13}, .size = {-8, 28}, .word = word, .style = kit::kCaption});
  return kit::Hidden(cover->Host());
}

Ref<Object> Flash(kit::Node body, std::string name) {
  using engine::Channel;
  constexpr float kLength = 0.9f;
  // Made on the first call and shared by every flash. The light is gone by 0.5 s; the frame holds
  // until then and fades by 0.9 s, when the finish message is sent for the
  // UILevelInventPickAnimation on the same object.
  static const engine::Controller glint = engine::MakeController(
      engine::Clip{.length = kLength,
                   .tracks = {{"Light", Channel::Alpha, {{0, 1}, {0.5f, 0}}},
                              {"Frame", Channel::Alpha, {{0, 1}, {0.5f, 1}, {kLength, 0}}}},
                   .events = {{kLength, UILevelInventPickAnimation::kFinishMessage}}});
  auto flash = kit::Hidden(kit::Group(body, std::move(name)));
  kit::Picture(flash, "Light", {.sprite = kit::kRounded, .color = engine::kWhite.WithAlpha(0.6f)});
  kit::Picture(flash, "Frame", {.sprite = kit::kHighlight, .color = kit::ColorOf(kit::kOrange)});
  flash->Add<UILevelInventPickAnimation>();
  kit::Animate(flash, glint);
  return flash;
}

void BuildUpgrade(kit::Node row, UILevelItem& item, float portraitSize) {
  item.Body = Body(row)->Host();
  item.Icon = Portrait(item.Body, portraitSize);
  item.ItemName = kit::WordOf(Line(item.Body, "Name", Band(4, 20, kLevelWidth + 2), kName));

  // Has to be set first, because the next three lines look up or add parts of this button.
  item.LevelUp =
      PriceButton(item.Body, "LevelUp", {{kButtonX, -27}, {kButtonWidth, 46}, kit::kTopRight}, kLevelUpWord);
  item.Next = kit::WordOf(kit::CaptionOf(item.LevelUp));
  item.Cost = kit::PriceOf(item.LevelUp);
  item.CostGauge = LipGauge(item.LevelUp, "CostGauge");
  item.MaxLevelMask = Cover(item.Body, "MaxLevelMask", kButtonColumn, kMaxWord, "Icon_Crown", kit::kPlum);
}

// It has a place of its own: over the price, a run of quick taps would end in a video.
Ref<engine::Image> BuildVideoButton(UILevelItem& item) {
  // In a row of 86 the price button ends 50 below the top and this one starts at 52, so the two
  // never touch.
  item.AdBtn = kit::Hidden(kit::Button(item.Body, "Video",
                                       {{kButtonX, 19},
                                        {kButtonWidth, 30},
                                        kit::kBottomRight,
                                        kit::kNoWord,
                                        "-",
                                        "Icon_Video",
                                        "",
                                        kit::kBlue}));
  item.AdText = kit::CaptionOf(item.AdBtn);
  kit::Put(item.AdText, {{2, 2}, {-44, 16}});
  auto reward = kit::Picture(item.AdBtn, "Reward", {{-13, 2}, {17, 17}, kit::kRight, "Icon_Candy"});
  // "More of this", as on the gold buff's sign in battle: it must not be taken for a price.
  kit::Picture(reward, "More", {{0, -1}, {14, 14}, kit::kTopRight, "Icon_LevelUp"});
  return reward;
}

Ref<UIBeastLevelUPEventTrigger> BuildHold(UILevelItem& item) {
  return AddHold<UIBeastLevelUPEventTrigger>(item.LevelUp);
}

void RepeatWhileHeld(Ref<engine::Button> button) { AddHold<UIGetRewardEventTrigger>(button); }

}  // namespace content::list_row
