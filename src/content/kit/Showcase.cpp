/*
 * Fills a stage with one scene that shows the kit's pieces together: an animated figure with
 * particles in the world, a camera canvas with texts, a list and controls, and an overlay canvas
 * with tabs. BuildShowcase makes the camera first, because the first canvas is given it. No
 * callbacks are bound here, so the controls only show their looks.
 */
#include "content/kit/Showcase.h"

#include <fmt/format.h>

#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Figure.h"

namespace kit {
namespace {

void addMachine(Ref<Object> stage) {
  using engine::Channel;
  // In world units, each worth ten of the canvas: on a 360 x 640 screen this lies 65 from the left
  // and 60 below the top, in the gap beside the tile of addScripts, which begins at 120.
  auto machine = Object::Create("Machine", stage, {-11.5f, 26, 0});
  engine::Figure::Build("Creator", machine);
  // The tracks find their parts by name. Both end as they began, the crank after one full turn, so
  // the loop shows no jump.
  machine->Add<engine::Animator>(engine::MakeController(
      engine::Clip{.loop = true,
                   .tracks = {{"Body", Channel::ScaleY, {{0, 1}, {0.5f, 0.92f}, {1, 1}}},
                              {"Crank", Channel::Rotation, {{0, 0}, {1, -360, engine::Ease::Linear}}}}}));
  Object::Create("Stars", machine)
      ->Add<engine::ParticleSystem>(engine::Emitter{
          .sprite = "Icon_Star", .loops = true, .rate = 10, .radius = 3, .speed = {2, 4}, .size = {1, 1.6f}})
      ->Layer = engine::SortingLayer::Effect;
}

void addScripts(Node canvas) {
  auto tile = Tile(canvas, "Scripts", {{56, -62}, {232, 112}, kTop, kCream});
  auto column = Column(tile, "Column", {.spacing = 0, .padding = 6, .stretch = true});
  for (const char* text : {"야수를 소환하고 합쳐서 <color=#d04d9c>더 강한 야수</color>로 도시를 부수세요!",
                           "เรียกสัตว์ร้ายออกมาแล้วรวมร่างเพื่อสร้างสัตว์ร้ายที่แข็งแกร่งยิ่งขึ้น",
                           "Призывайте зверей, объединяйте их и крушите город!"}) {
    Flex(Label(column, "Text", {.text = text, .style = kSmall}));
  }
}

void addList(Node panel) {
  // Enough to overflow the view: 12 rows of 58, 11 gaps of 6 and padding of 4 at both ends make
  // 770, and the list is 210 high.
  constexpr int kRows = 12;
  // Keeps the panel's title plate clear: in a panel 246 high the list is 210, and the shift of -6
  // leaves 24 above it and 12 below.
  auto list = ScrollList(panel, "List", {.at = {0, -6}, .size = {-16, -36}});
  for (int i = 1; i <= kRows; ++i) {
    auto row = Well(list->Content, "Row", {.size = {0, 58}});
    Picture(Tile(row, "Portrait", {{30, 0}, {46, 46}, kLeft, kSky}), "Icon",
            {.size = {-8, -8}, .sprite = "Icon_Beast"});
    Label(row, "Name",
          {{130, 11}, {136, 20}, kLeft, kNoWord, fmt::format("Sprout Lv. {}", i), kBody, kStart});
    Gauge(row, "Gauge",
          {.at = {127, -11}, .size = {130, 13}, .anchor = kLeft, .value = (i - 1) * 4.f, .max = 30});
    Button(row, "Buy",
           {.at = {-54, 0},
            .size = {96, 46},
            .anchor = kRight,
            .text = i % 2 ? "" : "Level up",
            .icon = "Icon_Gold",
            .price = "1,250",
            .tone = kOrange})
        ->Interactable = i != 3;
  }
}

void addControls(Node canvas) {
  // Three columns fit, as 3 x 110 and two gaps of 6 make 342 of the 344. Two rows of 37 with one
  // gap take exactly the 80.
  auto tones = Grid(canvas, "Tones", {{0, 205}, {344, 80}, kBottom, {110, 37}});
  Button(tones, "Green", {.text = "Collect"});
  Button(tones, "Blue", {.text = "+100", .icon = "Icon_Video", .tone = kBlue});
  Button(tones, "Pink", {.icon = "Icon_Candy", .price = "200", .tone = kPink});
  Button(tones, "Red", {.icon = "Icon_Meat", .price = "12.3K", .tone = kRed});
  Button(tones, "Purple", {.text = "Ein ziemlich langer Text", .tone = kPurple});
  Button(tones, "Grey", {.text = "Later", .tone = kGrey});

  auto tile = Tile(canvas, "Settings", {{0, 110}, {344, 94}, kBottom, kCream});
  Slider(tile, "Volume", {.at = {-82, 22}, .value = 7, .max = 10, .wholeNumbers = true});
  Toggle(tile, "Sleep", {.at = {88, 22}, .size = {140, 28}, .text = "Stay awake", .on = true});
  auto row = Row(tile, "Row", {.at = {0, -20}, .size = {0, 40}, .spacing = 10});
  Badge(IconButton(row, "Options", {.icon = "Icon_Options"}));
  IconButton(row, "Help", {.icon = "Icon_Help", .tone = kBlue, .round = true});
  Gauge(row, "Ring", {.size = {34, 34}, .value = 0.7f, .round = true});
  Gauge(row, "Stamina", {.size = {80, 16}, .color = ColorOf(kRed), .value = 0.6f, .text = "60 / 100"});
  Label(row, "Number", {.size = {84, 34}, .text = "12.3K", .style = kBigNumber});
}

void addTabs(Node canvas) {
  auto tabs = Row(canvas, "Tabs", {.at = {0, 30}, .size = {-8, 50}, .anchor = kBottom, .spacing = 3});
  for (std::string name : {"Lobby", "Beast", "Upgrade", "Book", "Shop"}) {
    // The icon is a view of a temporary string that lasts only until this statement ends. Options
    // stored in a variable first would be left with a dangling view.
    auto tab = Tab(tabs, name, {.text = name, .icon = "Icon_Tab" + name});
    // On a canvas 360 wide, five tabs of 68 and four gaps of 3 use up the row's 352. On a wider
    // one they share the extra equally.
    Flex(tab);
    if (name == "Beast") tab->Image->Color = kTabChosen;
  }
}

}  // namespace

void BuildShowcase(Ref<Object> stage) {
  auto camera = Object::Create("Camera", stage, {0, 0, -10})->Add<engine::Camera>();
  camera->OrthographicSize = 32;
  camera->Background = kPlum;
  addMachine(stage);

  auto canvas = Canvas(stage, "Showcase", {.camera = camera});
  addScripts(canvas);
  addList(Panel(canvas, "Panel",
                {.at = {0, 58}, .size = {344, 246}, .titleText = "Beast Levels", .close = true}));
  addControls(canvas);
  addTabs(Canvas(stage, "Overlay", {.mode = engine::Canvas::Mode::Overlay}));
}

}  // namespace kit
