/*
 * Builds the controls that a finger works, and the gauge that only shows a value. Each lays down
 * one picture under the given name, adds the engine's Button, Slider or Toggle to that picture's
 * own object, and hangs icon, caption and moving parts below it, so the returned component can be
 * the parent of further pieces. Letter sizes and borders are worked out once, from the options,
 * and a side that stretches counts there as the usual height handed to heightOr.
 */
#include "content/kit/Kit.h"

namespace kit {
namespace {

// A face's middle lies this far above the button's, because of the lip.
constexpr float kFaceLift = 2;

template <class Options>
bool hasCaption(const Options& options) {
  return options.word != kNoWord || !options.text.empty();
}

// A side that stretches is not known yet.
float heightOr(Vec2 size, float usual) { return size.y > 0 ? size.y : usual; }

Ref<engine::Button> face(Node parent, std::string name, const Place& place, std::string_view sprite) {
  constexpr float kFullBorderHeight = 34;
  auto image = Picture(parent, std::move(name), {place.at, place.size, place.anchor, sprite});
  // The border shrinks with a face lower than 34 and never grows: 17 high gives 0.5, while 40 or a
  // stretching side gives 1.
  image->BorderScale = std::min(1.f, heightOr(place.size, kFullBorderHeight) / kFullBorderHeight);
  return Pressable(image);
}

// One line on a button: a text, with the icon, if any, at its left. The text is centred in what is left, so
// nothing needs measuring when it changes.
void iconLine(Node button, std::string name, std::string_view icon, float y, float height,
              LabelOptions label) {
  constexpr float kMargin = 6, kLargestIcon = 26, kIconGap = 4;
  float iconSize = icon.empty() ? 0 : std::min(height, kLargestIcon);
  if (!icon.empty()) Picture(button, "Icon", {{kMargin + iconSize / 2, y}, Vec2(iconSize), kLeft, icon});
  // A label that fills its box, as a long Japanese one does, still stands clear of the icon.
  const float taken = icon.empty() ? 0 : iconSize + kIconGap;
  // With an icon the label loses 30 at its left and moves right by half of that, so the right
  // margin stays 6. On a button 120 wide with an icon of 26, the icon spans 6 to 32 and the label
  // 36 to 114.
  label.at = {taken / 2, y};
  label.size = {-2 * kMargin - taken, height};
  Label(button, std::move(name), label);
}

// Shared by Gauge and Slider. Max is set here, so the range is in place before either of them
// calls SetValue.
Ref<engine::Slider> track(Ref<Object> object, Node fillArea, Color color, float max) {
  auto slider = object->Add<engine::Slider>();
  slider->Image = Picture(fillArea, "Fill", {.sprite = kPill, .color = color});
  slider->Fill = slider->Image->Rect();
  slider->Max = max;
  return slider;
}

}  // namespace

Ref<engine::Button> Pressable(Ref<engine::Image> image) {
  image->Touchable = true;
  auto button = image->Host()->Add<engine::Button>();
  button->Image = image;
  button->GreysOut = true;
  return button;
}

Ref<engine::Button> TouchArea(Node parent, std::string name, const Place& place) {
  return Pressable(
      Picture(parent, std::move(name), {place.at, place.size, place.anchor, "", engine::kClear}));
}

Ref<engine::Button> Button(Node parent, std::string name, const ButtonOptions& options) {
  auto button = face(parent, std::move(name), PlaceOf(options), ToneSprite("Kit_Button", options.tone));
  float room = heightOr(options.size, 40) - 10;
  LabelStyle style = kCaption;
  style.size = std::clamp(room * 0.55f, 12.f, 20.f);
  LabelOptions caption{.word = options.word, .text = options.text, .style = style};

  if (hasCaption(options) && !options.price.empty()) {
    caption.style = kSmallCaption;
    // At 46 high the room is 36: the caption's box is 16.6 high around 11.7 and the price's 19.4
    // high around -5.9, so the two just meet.
    iconLine(button, "Caption", "", kFaceLift + room * 0.27f, room * 0.46f, caption);
    iconLine(button, "Price", options.icon, kFaceLift - room * 0.22f, room * 0.54f,
             {.text = options.price, .style = kCaption});
  } else if (!options.price.empty()) {
    iconLine(button, "Price", options.icon, kFaceLift, room, {.text = options.price, .style = style});
  } else if (hasCaption(options) || options.icon.empty()) {
    // A button with no word, text, icon or price still gets an empty Caption, so code has a label
    // to write in.
    iconLine(button, "Caption", options.icon, kFaceLift, room, caption);
  } else {
    Picture(button, "Icon", {.at = {0, kFaceLift}, .size = {-10, -13}, .sprite = options.icon});
  }
  return button;
}

Ref<engine::Button> IconButton(Node parent, std::string name, const IconButtonOptions& options) {
  Ref<engine::Button> button;
  if (options.bare) {
    button = TouchArea(parent, std::move(name), PlaceOf(options));
    // Pressable has set Image to the clear backing. From here on, a colour given to the button's
    // Image lands on the icon instead.
    button->Image = Picture(button, "Icon", {.sprite = options.icon});
  } else {
    auto sprite = ToneSprite(options.round ? "Kit_RoundButton" : "Kit_Button", options.tone);
    button = face(parent, std::move(name), PlaceOf(options), sprite);
    float margin = heightOr(options.size, 36) * (options.round ? 0.4f : 0.32f);
    Picture(button, "Icon", {.at = {0, margin / 9}, .size = Vec2(-margin), .sprite = options.icon});
  }
  if (options.word != kNoWord) {
    // A button of fixed width gets a caption 12 wider than itself, 6 over on each side. For a
    // stretching one the 0 makes the label exactly as wide as the button.
    float width = options.size.x > 0 ? options.size.x + 12 : 0;
    Label(button, "Caption", {{0, 2}, {width, 15}, kBottom, options.word, "", kSmallCaption});
  }
  return button;
}

Ref<engine::Button> Tab(Node parent, std::string name, const TabOptions& options) {
  constexpr float kLowestStacked = 40;
  auto tab = face(parent, std::move(name), PlaceOf(options), ToneSprite("Kit_Button", kTintable));
  tab->Image->Color = kTabIdle;
  float height = heightOr(options.size, 48);
  LabelOptions caption{{0, 12}, {-3, 15}, kBottom, options.word, options.text, kSmallCaption};

  if (!hasCaption(options)) {
    Picture(tab, "Icon", {.at = {0, kFaceLift}, .size = {-10, -13}, .sprite = options.icon});
  } else if (options.icon.empty() || height < kLowestStacked) {
    // A low tab has no height for two rows. A stretching tab counts as 48 high and is stacked,
    // whatever height it ends up with.
    iconLine(tab, "Caption", options.icon, kFaceLift, height - 10,
             {.word = options.word, .text = options.text, .style = kCaption});
  } else {
    Picture(tab, "Icon", {.at = {0, 7}, .size = {-10, -20}, .sprite = options.icon});
    Label(tab, "Caption", caption);
  }
  return tab;
}

Ref<engine::Slider> Gauge(Node parent, std::string name, const GaugeOptions& options) {
  float height = heightOr(options.size, 12);
  auto back =
      Picture(parent, std::move(name),
              {options.at, options.size, options.anchor, options.round ? "Kit_RingTrack" : kPill, kPlum});
  // A gauge 12 high gets a rim of 2 and a fill 8 high; from 15 up the rim stays 2.5. A ring's fill
  // lies exactly on its track.
  float rim = options.round ? 0 : std::min(height / 6, 2.5f);
  auto gauge = track(back->Host(), Group(back, "Area", {.size = Vec2(-2 * rim)}), options.color, options.max);
  gauge->Interactable = false;
  if (options.round) {
    gauge->Image->Sprite = engine::Sprite::Get(kRing);
    gauge->Image->Fill = engine::Image::FillMethod::Clockwise;
  }
  gauge->SetValue(options.value);
  if (!options.text.empty()) {
    // A child of the track, made after the fill, so it is drawn over it. On a gauge 12 high it
    // overhangs by 2 above and below.
    Label(back, "Caption",
          {.size = {-6, std::max(height, 16.f)}, .text = options.text, .style = kSmallCaption});
  }
  return gauge;
}

Ref<engine::Slider> Slider(Node parent, std::string name, const SliderOptions& options) {
  constexpr float kKnob = 24, kGroove = 12;
  auto area =
      Picture(parent, std::move(name), {options.at, options.size, options.anchor, "", engine::kClear});
  area->Touchable = true;
  auto groove = Picture(area, "Groove", {.size = {-kKnob / 2, kGroove}, .sprite = kPill, .color = kPlum});
  auto slider = track(area->Host(), Group(groove, "Area", {.size = {-4, -4}}), options.color, options.max);
  // Shorter than the area by one knob: 136 of 160. A knob centred on either end of it stops flush
  // with the area's edge.
  auto path = Group(area, "Path", {.size = {-kKnob, 0}});
  slider->Handle =
      Picture(path, "Knob", {.size = Vec2(kKnob), .sprite = ToneSprite("Kit_RoundButton", kOrange)})->Rect();
  slider->WholeNumbers = options.wholeNumbers;
  slider->SetValue(options.value);
  return slider;
}

Ref<engine::Toggle> Toggle(Node parent, std::string name, const ToggleOptions& options) {
  constexpr float kBox = 26, kGap = 8;
  auto area =
      Picture(parent, std::move(name), {options.at, options.size, options.anchor, "", engine::kClear});
  area->Touchable = true;
  auto toggle = area->Host()->Add<engine::Toggle>();
  toggle->GreysOut = true;
  toggle->PressedScale = 0.97f;
  toggle->Image = Tile(area, "Box", {{kBox / 2, 0}, Vec2(kBox), kLeft, engine::kWhite});
  toggle->Mark = Picture(toggle->Image, "Mark", {.at = {2, 2}, .sprite = "Icon_Check"})->Host();
  toggle->SetOn(options.on);
  if (hasCaption(options)) {
    // Box and gap take 34 at the left: in a toggle 140 wide the caption is 106 wide and reaches
    // the right edge. The default width of 28 has no room for one, so a caption needs a size of
    // its own.
    Label(area, "Caption",
          {.at = {(kBox + kGap) / 2, 0},
           .size = {-kBox - kGap, 0},
           .word = options.word,
           .text = options.text,
           .align = kStart});
  }
  return toggle;
}

}  // namespace kit
