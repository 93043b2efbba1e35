/*
 * Builds the kit's basic pieces as small trees of named nodes under a parent that the caller
 * gives. Nearly everything goes through Picture or Label, which make a placed group and add an
 * image or a text to it. The lookups further down find the children again by the names that the
 * builders gave them, so a renamed child must be renamed in both places. Tones index one table for
 * both the sprite's suffix and the plain colour.
 */
#include "content/kit/Kit.h"
#include "content/kit/Motion.h"
#include "core/ui/UIStringController.h"

namespace kit {
namespace {

// One entry for each Tone: `name` is the ending of the toned sprites' names, and `face` is the
// matching flat colour.
struct ToneLook {
  const char* name;
  Color face;
};

// In the order of Tone.
constexpr ToneLook kTones[] = {
    {"Green", Color::Hex(0x5fd068)}, {"Orange", Color::Hex(0xffb02e)}, {"Pink", Color::Hex(0xff7fc8)},
    {"Red", Color::Hex(0xf2636a)},   {"Blue", Color::Hex(0x4aa8ff)},   {"Purple", Color::Hex(0x9b6be0)},
    {"Grey", Color::Hex(0xb3a8c4)},  {"Tintable", engine::kWhite},
};

Ref<engine::Image> surface(Node parent, std::string name, std::string_view sprite,
                           const SurfaceOptions& options) {
  return Picture(parent, std::move(name), {options.at, options.size, options.anchor, sprite, options.color});
}

// The plate hangs from the panel's top edge and takes its width from the anchors: 0.5 - 0.31 =
// 0.19 to 0.81 of the panel.
void addTitle(Node panel, const PanelOptions& options) {
  constexpr float kPlateHeight = 32, kPlateShare = 0.62f;
  auto plate =
      Picture(panel, "TitlePlate",
              {.at = {0, -2}, .size = {0, kPlateHeight}, .sprite = ToneSprite("Kit_Plate", options.tone)});
  plate->Rect()->SetAnchors({0.5f - kPlateShare / 2, 1}, {0.5f + kPlateShare / 2, 1});
  Label(plate, "Title",
        {.size = {-20, -4}, .word = options.title, .text = options.titleText, .style = kTitle});
}

// Turns a missing child into a logic_error that names the piece and the path. This is what a
// caller gets who asks for the title of a panel built without one.
template <class T>
Ref<T> part(Node piece, std::string_view path) {
  auto found = piece->Find(path);
  if (!found) throw std::logic_error(piece->Path() + " was made without " + std::string(path));
  return found->Get<T>();
}

}  // namespace

// The tone is used as an index without a check, so a new Tone needs its entry in kTones at the
// same position.
Color ColorOf(Tone tone) { return kTones[tone].face; }

// "Kit_Plate" with kGreen gives "Kit_PlateGreen"; a sprite of that name has to exist for each tone
// in use.
std::string ToneSprite(std::string_view shape, Tone tone) { return std::string(shape) + kTones[tone].name; }

Ref<engine::Image> Picture(Node parent, std::string name, const PictureOptions& options) {
  auto image = Group(parent, std::move(name), PlaceOf(options))->Add<engine::Image>();
  if (!options.sprite.empty()) image->Sprite = engine::Sprite::Get(options.sprite);
  image->Color = options.color;
  image->KeepsAspect = !options.stretch;
  image->Touchable = options.touchable;
  return image;
}

// A label either shrinks or grows. By default its text may shrink to 0.45 of the style's size, 20
// to 9 for example; with `grows` the minimum is 0 and a fitter changes the height instead.
Ref<engine::Text> Label(Node parent, std::string name, const LabelOptions& options) {
  constexpr float kSmallestShare = 0.45f;
  auto label = Group(parent, std::move(name), PlaceOf(options))->Add<engine::Text>();
  label->Color = options.style.color;
  label->Style = {.size = options.style.size,
                  .outline = options.style.outline,
                  .horizontal = options.align,
                  .vertical = options.vertical,
                  .minSize = options.grows ? 0 : options.style.size * kSmallestShare};
  label->SetText(options.text);
  if (options.grows) {
    // The offsets are read before the pivot moves and written back after it, so the rectangle
    // stays where it was. With the pivot at the top, added lines then extend it downwards.
    Vec2 top = label->Rect()->OffsetMax(), bottom = label->Rect()->OffsetMin();
    label->Rect()->SetPivot(kTop);
    label->Rect()->SetOffsets(bottom, top);
    label->Host()->Add<engine::SizeFitter>(false, true);
  }
  // A label without a word gets no controller here and keeps its plain text; WordOf can add one
  // later.
  if (options.word != kNoWord) label->Host()->Add<UIStringController>(options.word);
  return label;
}

Ref<Object> Panel(Node parent, std::string name, const PanelOptions& options) {
  auto panel = Picture(parent, std::move(name), {options.at, options.size, options.anchor, "Kit_Panel"});
  panel->Touchable = true;
  // Either a word or a non-empty text brings the plate. A caller that sets the title later must
  // still pass some text, even a blank, or TitleOf will throw.
  if (options.title != kNoWord || !options.titleText.empty()) addTitle(panel, options);
  if (options.close) {
    IconButton(panel, "Close",
               {.at = {-10, -8},
                .size = {34, 34},
                .anchor = kTopRight,
                .icon = "Icon_Close",
                .tone = kRed,
                .round = true});
  }
  return panel->Host();
}

Ref<engine::Button> Dimmer(Node parent, std::string name, float alpha) {
  auto dimmer = Pressable(Picture(parent, std::move(name), {.color = kInk.WithAlpha(alpha)}));
  // A backdrop mustn't shrink under the finger or change its shade, so both of the button's
  // reactions are turned off.
  dimmer->PressedScale = 1;
  dimmer->GreysOut = false;
  return dimmer;
}

Ref<engine::Image> Well(Node parent, std::string name, const SurfaceOptions& options) {
  return surface(parent, std::move(name), kRounded, options);
}

Ref<engine::Image> Tile(Node parent, std::string name, const SurfaceOptions& options) {
  return surface(parent, std::move(name), kFramed, options);
}

Ref<Object> Badge(Node parent, std::string name, Vec2 at) {
  using engine::Channel;
  // Made once and shared by all badges. The mark swells to 1.25 by 0.15 s, is back at 1 by 0.45 s
  // and rests until the loop ends at 1.1 s. The track finds its target by the name "Mark".
  static const engine::Controller throb = engine::MakeController(
      engine::Clip{.length = 1.1f,
                   .loop = true,
                   .tracks = {{"Mark", Channel::Scale, {{0, 1}, {0.15f, 1.25f}, {0.45f, 1}}}}});
  auto badge = Group(parent, std::move(name), {at, {18, 18}, kTopRight});
  Picture(badge, "Mark", {.sprite = "Icon_Notice"});
  Animate(badge, throb);
  return badge;
}

Ref<engine::Text> TitleOf(Node panel) { return part<engine::Text>(panel, "TitlePlate/Title"); }
Ref<engine::Button> CloseOf(Node panel) { return part<engine::Button>(panel, "Close"); }
Ref<engine::Text> CaptionOf(Node piece) { return part<engine::Text>(piece, "Caption"); }
Ref<engine::Text> PriceOf(Node button) { return part<engine::Text>(button, "Price"); }
Ref<engine::Image> IconOf(Node piece) { return part<engine::Image>(piece, "Icon"); }

Ref<UIStringController> WordOf(Ref<engine::Text> label) {
  return label->Host()->GetOrAdd<UIStringController>();
}

// Twelve dots stand 30 degrees apart on a circle of radius 22. Alpha falls by 0.075 a dot, from 1
// for the first to 1 - 0.825 = 0.175 for the last, so with many more dots it would drop below
// zero.
Ref<Object> Spinner(Node parent, std::string name) {
  constexpr int kDots = 12;

  auto spinner = Group(parent, std::move(name), {.size = {56, 56}});
  for (int dot = 0; dot < kDots; ++dot) {
    // The brightest leads, and its tail fades away behind it.
    const float angle = 2 * engine::kPi * dot / kDots;
    Picture(spinner, "Dot",
            {.at = 22.f * Vec2(std::cos(angle), std::sin(angle)),
             .size = {9, 9},
             .sprite = kDisc,
             .color = kCream.WithAlpha(1 - 0.075f * dot)});
  }
  return spinner;
}

}  // namespace kit
