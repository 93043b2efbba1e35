// The pieces that every screen is made of. Each function makes one named child and returns what code binds:
//
//   auto window = kit::Group(canvas, "ChestWindow");
//   chest.Outside = kit::Dimmer(window);
//   auto panel = kit::Panel(window, "Panel", {.size = {300, 220}, .title = kChestTitle, .close = true});
//   chest.Close = kit::CloseOf(panel);
//   chest.Amount = kit::Label(panel, "Amount", {.at = {0, 10}, .size = {200, 40}, .style = kit::kBigNumber});
//   chest.Take = kit::Button(panel, "Take", {.at = {0, 36}, .anchor = kit::kBottom, .word = kOk});
//
// Placing. A screen is 360 x 640 units, with y up. Every set of options begins with the same three:
//   at      where the piece's CENTRE lies, from the anchor
//   size    a side of 0 or less stretches with the parent, and is that much shorter: {-20, 40}
//   anchor  the point of the parent that `at` counts from: kCenter unless given; a stretching side ignores it
// Inside a Row, Column, Grid or list only the size counts. Options must be written in their declared order.
//
// Texts. `word` is a string id: the label gets a UIStringController (see WordOf) and follows the language.
// `text` is for what code will overwrite. Labels wrap, then shrink to fit their size, so give them the room
// that a long translation needs.
//
// Touch. Buttons, panels, dimmers and lists stop the finger; pictures and labels let it through, unless
// `touchable`. Later siblings are drawn over earlier ones. A button that is not Interactable turns grey.
//
// Pictures are sprites by name: "Icon_Gold" (docs/interface-art.md), or the kit's own shapes below.
// `tumbrelix --scene Showcase` shows everything here.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

class UIStringController;

namespace kit {

// An object, or any component on it: whatever a kit function returned can be the parent of the next piece.
struct Node : Ref<Object> {
  Node(Ref<Object> object) : Ref<Object>(object) {}
  template <std::derived_from<engine::Component> T>
  Node(Ref<T> component) : Ref<Object>(component->Host()) {}
};

inline constexpr Vec2 kScreen{360, 640};
inline constexpr Vec2 kFill{0, 0};
inline constexpr int kNoWord = -1;

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// Colours

inline constexpr Color kInk = Color::Hex(0x2d1b3d);
inline constexpr Color kPlum = Color::Hex(0x54406b);
inline constexpr Color kFaintInk = Color::Hex(0x86708f);
inline constexpr Color kCream = Color::Hex(0xfff3dc);
inline constexpr Color kSand = Color::Hex(0xf5dfba);
inline constexpr Color kSky = Color::Hex(0xbfeaff);
inline constexpr Color kLime = Color::Hex(0x8ee05c);
inline constexpr Color kYellow = Color::Hex(0xffe14d);

// Green confirms, orange is gold, pink is candy, red is meat or danger, blue plays a video, purple is for
// menus and grey declines. kTintable is nearly white, for a button whose Image the game's code colours.
enum Tone { kGreen, kOrange, kPink, kRed, kBlue, kPurple, kGrey, kTintable };
// The colour of that tone's face: for gauges, and for tinting a kTintable button.
Color ColorOf(Tone tone);
// The name of "Kit_Button", "Kit_RoundButton" or "Kit_Plate" in that tone.
std::string ToneSprite(std::string_view shape, Tone tone);

// White nine-slices and discs, to be given a colour. The framed ones have the dark outline.
inline constexpr std::string_view kRounded = "Kit_Rounded", kFramed = "Kit_Framed";
inline constexpr std::string_view kPill = "Kit_Pill", kFramedPill = "Kit_FramedPill";
inline constexpr std::string_view kDisc = "Kit_Disc", kFramedDisc = "Kit_FramedDisc", kRing = "Kit_Ring";
// Only an outline, to mark what is chosen; and a soft round light.
inline constexpr std::string_view kHighlight = "Kit_Highlight", kGlow = "Kit_Glow";

struct LabelStyle {
  float size;
  Color color;
  float outline = 0;
};

// Dark, for cream panels.
inline constexpr LabelStyle kHeading{16, kInk}, kBody{13, kInk}, kSmall{11, kInk}, kNote{11, kFaintInk};
// Outlined, for everywhere else.
inline constexpr LabelStyle kTitle{17, engine::kWhite, 2}, kCaption{14, engine::kWhite, 1.7f};
inline constexpr LabelStyle kSmallCaption{11, engine::kWhite, 1.4f};
inline constexpr LabelStyle kNumber{14, kYellow, 1.7f}, kBigNumber{26, kYellow, 2.6f};

inline constexpr engine::Align kStart = engine::Align::Start, kMiddle = engine::Align::Center,
                               kEnd = engine::Align::End;

// Canvases and groups

struct CanvasOptions {
  engine::Canvas::Mode mode = engine::Canvas::Mode::Camera;
  // May be given later, with SetWorldCamera.
  Ref<engine::Camera> camera;
  // In front of the camera, whose near and far planes must include it.
  float distance = 20;
  engine::SortingLayer layer = engine::SortingLayer::UI;
  int order = 0;
  // Its units across the screen. A world canvas has this size, at ten units to one of the world.
  Vec2 size = kScreen;
};
// With a CanvasScaler and a Raycaster on the same object.
Ref<engine::Canvas> Canvas(Node parent, std::string name, const CanvasOptions& options = {});
// Sorts a piece and all below it apart from its canvas: to get above sprites or particles, say.
Ref<engine::Canvas> SortApart(Node piece, int order, engine::SortingLayer layer = engine::SortingLayer::UI);

struct Place {
  Vec2 at{0}, size = kFill, anchor = kCenter;
};
template <class Options>
Place PlaceOf(const Options& options) {
  return {options.at, options.size, options.anchor};
}
// An empty rectangle.
Ref<Object> Group(Node parent, std::string name, const Place& place = {});
// Fills its parent, with units `scale` times the parent's: 0.5 gives the kit its usual look on a canvas of
// 180 x 320.
Ref<Object> Zoomed(Node parent, std::string name, float scale);
// Places a piece anew, or an object made elsewhere.
Ref<engine::RectTransform> Put(Node piece, const Place& place);

struct LineOptions {
  Vec2 at{0}, size = kFill, anchor = kCenter;
  float spacing = 6, padding = 0;
  // Along the line.
  engine::Align align = kMiddle;
  // Gives the children the full height of a row, or the full width of a column.
  bool stretch = false;
};
// These line up the children that are shown.
Ref<Object> Row(Node parent, std::string name, const LineOptions& options = {});
Ref<Object> Column(Node parent, std::string name, const LineOptions& options = {});
// Makes a child of a row or column take a share of the room that is left.
void Flex(Node piece, float share = 1);

struct GridOptions {
  Vec2 at{0}, size = kFill, anchor = kCenter;
  Vec2 cell{56, 56};
  // 0 means as many as fit.
  int columns = 0;
  float spacing = 6;
};
Ref<Object> Grid(Node parent, std::string name, const GridOptions& options = {});

// Pictures and texts

struct PictureOptions {
  Vec2 at{0}, size = kFill, anchor = kCenter;
  // None gives plain colour. A nine-slice stretches; any other sprite keeps its shape unless `stretch`.
  std::string_view sprite;
  Color color;
  bool stretch = false, touchable = false;
};
Ref<engine::Image> Picture(Node parent, std::string name, const PictureOptions& options = {});
// A cut-out made of pictures, with its pivot at `at`. An Animator on it moves its parts by name.
Ref<Object> Figure(Node parent, std::string name, std::string_view figure, Vec2 at = {0, 0});

struct LabelOptions {
  Vec2 at{0}, size{-16, 22}, anchor = kCenter;
  int word = kNoWord;
  std::string text;
  LabelStyle style = kBody;
  engine::Align align = kMiddle, vertical = kMiddle;
  // Keeps its letters' size and grows downwards instead: for long texts in a column or list.
  bool grows = false;
};
Ref<engine::Text> Label(Node parent, std::string name, const LabelOptions& options = {});

// Surfaces

struct PanelOptions {
  Vec2 at{0}, size{320, 400}, anchor = kCenter;
  // A string id, or a text for code to overwrite. The plate straddles the top edge: leave the top 24 units
  // free.
  int title = kNoWord;
  std::string titleText;
  // A round button on the top right corner.
  bool close = false;
  Tone tone = kPurple;
};
// The cream window.
Ref<Object> Panel(Node parent, std::string name, const PanelOptions& options = {});

// Darkens its parent's whole area and takes its touches. Make it the panel's elder sibling, not its parent.
Ref<engine::Button> Dimmer(Node parent, std::string name = "Dimmer", float alpha = 0.7f);

struct SurfaceOptions {
  Vec2 at{0}, size = kFill, anchor = kCenter;
  Color color = kSand;
};
// A flat inset: a list's row, or a field on a panel.
Ref<engine::Image> Well(Node parent, std::string name, const SurfaceOptions& options = {});
// An outlined tile: a card, or the frame of a portrait.
Ref<engine::Image> Tile(Node parent, std::string name, const SurfaceOptions& options = {});

// Controls

struct ButtonOptions {
  Vec2 at{0}, size{120, 40}, anchor = kCenter;
  int word = kNoWord;
  std::string text;
  // Left of the caption, or of the price; alone, in the middle.
  std::string_view icon;
  // A text for code to overwrite. With a caption as well it gets a line of its own: make the button 46 high.
  std::string price;
  Tone tone = kGreen;
};
// Its children are "Caption", "Icon" and "Price", as far as they were asked for.
Ref<engine::Button> Button(Node parent, std::string name, const ButtonOptions& options = {});

struct IconButtonOptions {
  Vec2 at{0}, size{36, 36}, anchor = kCenter;
  // A small caption across its foot.
  int word = kNoWord;
  std::string_view icon;
  Tone tone = kPurple;
  bool round = false;
  // Only the icon, with no face behind it.
  bool bare = false;
};
Ref<engine::Button> IconButton(Node parent, std::string name, const IconButtonOptions& options = {});

// Makes any picture, well or tile a button.
Ref<engine::Button> Pressable(Ref<engine::Image> image);
// An unseen button.
Ref<engine::Button> TouchArea(Node parent, std::string name, const Place& place = {});

struct TabOptions {
  Vec2 at{0}, size{68, 48}, anchor = kCenter;
  int word = kNoWord;
  std::string text;
  std::string_view icon;
};
// The icon stands above the caption, or beside it in a tab under 40 high. Its Image is to be tinted with one
// of these two colours, and starts idle.
Ref<engine::Button> Tab(Node parent, std::string name, const TabOptions& options = {});
inline constexpr Color kTabChosen = Color::Hex(0xffc44d), kTabIdle = Color::Hex(0x9a82c0);

struct GaugeOptions {
  Vec2 at{0}, size{100, 12}, anchor = kCenter;
  Color color = kLime;
  float value = 0, max = 1;
  // Written across it, as "Caption".
  std::string text;
  // A ring that fills clockwise.
  bool round = false;
};
// Its Image is the coloured fill.
Ref<engine::Slider> Gauge(Node parent, std::string name, const GaugeOptions& options = {});

struct SliderOptions {
  Vec2 at{0}, size{160, 28}, anchor = kCenter;
  Color color = kLime;
  float value = 0, max = 1;
  bool wholeNumbers = false;
};
Ref<engine::Slider> Slider(Node parent, std::string name, const SliderOptions& options = {});

struct ToggleOptions {
  Vec2 at{0}, size{28, 28}, anchor = kCenter;
  // A caption right of the box, inside the size.
  int word = kNoWord;
  std::string text;
  bool on = false;
};
Ref<engine::Toggle> Toggle(Node parent, std::string name, const ToggleOptions& options = {});

struct ListOptions {
  Vec2 at{0}, size = kFill, anchor = kCenter;
  float spacing = 6, padding = 4;
  // With a cell size it is a grid. Otherwise rows keep their height and take the list's width.
  Vec2 cell{0};
  bool horizontal = false;
};
// Rows go under its Content: kit::Well(list->Content, "Row", {.size = {0, 56}}).
Ref<engine::ScrollView> ScrollList(Node parent, std::string name, const ListOptions& options = {});

// The throbbing "!" on its parent's top right corner. Code shows and hides it.
Ref<Object> Badge(Node parent, std::string name = "Notice", Vec2 at = {-4, -4});

// A pale ring of dots, for a UIBlockerIndicator to turn.
Ref<Object> Spinner(Node parent, std::string name = "Spinner");

// The parts of a piece. Each throws when the piece was made without it.

Ref<engine::RectTransform> RectOf(Node piece);
Ref<engine::Text> TitleOf(Node panel);
Ref<engine::Button> CloseOf(Node panel);
Ref<engine::Text> CaptionOf(Node piece);
Ref<engine::Text> PriceOf(Node button);
Ref<engine::Image> IconOf(Node piece);
// A label's controller. One without a word is given a controller that has no string id yet.
Ref<UIStringController> WordOf(Ref<engine::Text> label);

// Switches a piece off and hands it back: window.Lock = kit::Hidden(kit::Picture(...)).
template <class T>
Ref<T> Hidden(Ref<T> piece) {
  Node(piece)->SetActive(false);
  return piece;
}

}  // namespace kit
