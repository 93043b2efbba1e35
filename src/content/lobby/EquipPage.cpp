/*
 * Lays out the equipment page and stores its parts in the lobby's fields. Four wells fill it: worn
 * items, bag, cooker, and a corner with the emergency slot and the bin. All slots come from one
 * template, which differs by the component it adds; worn and bag slots are built once, as samples
 * inside their grids. Children are drawn in the order they are made, so that order decides what
 * covers what, in a slot as well as on the page. The guide and the tooltip therefore come last,
 * and the dragged item goes to the overlay.
 */
#include "content/lobby/EquipPage.h"

#include "content/effects/Presets.h"
#include "content/kit/Motion.h"
#include "content/lobby/Help.h"
#include "core/fx/FXDeactiveSelf.h"
#include "engine/animation/Animator.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equip/UIEquipGuide.h"
#include "lobby/equip/UIEquipInventorySlot.h"
#include "lobby/equip/UIEquipItemInfo.h"
#include "lobby/equip/UIEquipMicrowaveButton.h"
#include "lobby/equip/UIEquipTrashSlot.h"

namespace content {
namespace {

using engine::Channel;
using engine::Clip;
using engine::Ease;

constexpr int kWorn = 1901000, kBag = 1901001, kCooker = 1901002, kCookerHint = 1901003, kFinishNow = 1901110,
              kNoRoom = 1901004, kBin = 1901005, kGuideText = 1901006, kCook = 1901100;

// Sizes here depend on each other. Five slots and four gaps are 5 * 36 + 4 * 2 = 188, which is the
// section's 196 less the grid's margin of 8.
constexpr Vec2 kSlotSize{36, 36};
constexpr float kSlotGap = 2, kHeaderHeight = 17;
// The wells keep 4 units between them. The worn well spans 40 to 134 in height and the bag -134 to
// 36; on the right the cooker ends at -56 and the corner starts at -60.
constexpr kit::Place kWornPlace{{-68, 87}, {196, 94}}, kBagPlace{{-68, -49}, {196, 170}};
constexpr kit::Place kCookerPlace{{100, 39}, {132, 190}}, kCornerPlace{{100, -97}, {132, 74}};

constexpr Color kWornWell = Color::Hex(0xd9c8f2), kWornPad = Color::Hex(0xb9a0e0),
                kPad = Color::Hex(0xe2c496), kKitchen = Color::Hex(0xcdeef5),
                kPlatePad = Color::Hex(0xa3d3e0);

Ref<Object> Section(Ref<Object> page, std::string name, const kit::Place& place, Color color, int word,
                    std::string_view icon) {
  auto well = kit::Well(page, std::move(name), {place.at, place.size, place.anchor, color});
  // The centre of the header strip, from the well's top edge: -8.5 - 0.5 = -9.
  const float middle = -kHeaderHeight / 2 - 0.5f;
  kit::Picture(well, "Icon", {.at = {13, middle}, .size = {14, 14}, .anchor = kit::kTopLeft, .sprite = icon});
  // The 46 units taken off the width leave 23 on either side, enough for the icon, which ends at
  // 20.
  kit::Label(well, "Heading",
             {.at = {0, middle},
              .size = {-46, 16},
              .anchor = kit::kTop,
              .word = word,
              .style = kit::kSmall,
              .align = kit::kStart});
  return well->Host();
}

// Slots

// An empty slot shows `sign`, faintly.
template <class Slot>
Ref<Slot> BuildSlot(kit::Node parent, std::string name, Color color, Vec2 at = {0, 0},
                    std::string_view sign = "") {
  // The parts stack from here upwards: pad, sign, item, level, lock, highlight, gauge. An item
  // thus covers the sign of an empty slot, and the lock dims both.
  auto pad = kit::Well(parent, std::move(name), {.at = at, .size = kSlotSize, .color = color});
  if (!sign.empty()) {
    kit::Picture(pad, "Sign", {.size = {20, 20}, .sprite = sign, .color = engine::kWhite.WithAlpha(0.5f)});
  }

  auto slot = pad->Host()->Add<Slot>();
  // The pad itself is the button. Its press effects are off, because a slot is also held and
  // dragged and shouldn't change its size or shade by that.
  slot->Slot = kit::Pressable(pad);
  slot->Slot->GreysOut = false;
  slot->Slot->PressedScale = 1;
  // Has no sprite yet; the slot's component gets the image to fill in.
  slot->Icon = kit::Picture(pad, "Item");
  slot->Level = kit::Label(pad, "Level",
                           {.at = {-12, -8},
                            .size = {20, 14},
                            .anchor = kit::kTopRight,
                            .style = kit::kSmallCaption,
                            .align = kit::kEnd});
  slot->LockMask = kit::Hidden(kit::Well(pad, "Lock", {.color = kit::kPlum.WithAlpha(0.3f)}))->Host();
  // At 41 units it sticks out 2.5 beyond the pad on every side, so it frames the slot even when an
  // item fills it.
  slot->TouchOverFXObj =
      kit::Picture(pad, "Highlight", {.size = {41, 41}, .sprite = kit::kHighlight, .color = kit::kYellow})
          ->Host();
  slot->HoldGauge = kit::Gauge(pad, "Hold", {.size = {28, 28}, .color = kit::kYellow, .round = true});
  return slot;
}

// Leaves the header's 17 units free at the top and 3 at the bottom, hence the centre 7 below the
// well's. The worn well keeps 94 - 20 = 74, exactly two rows of 36 and a gap; the bag keeps 150,
// exactly four rows and three gaps.
Ref<Object> SlotGrid(Ref<Object> section) {
  return kit::Grid(section, "Slots",
                   {.at = {0, 1.5f - kHeaderHeight / 2},
                    .size = {-8, -kHeaderHeight - 3},
                    .cell = kSlotSize,
                    .columns = 5,
                    .spacing = kSlotGap});
}

// A number along the foot of a locked slot. It carries its icon, so the two hide together.
Ref<engine::Text> Condition(kit::Node parent, std::string_view icon) {
  // The number is set off to the right by 5.5 to make room for the icon. Together they run from
  // -15.5 to 17, about centred in a slot of 36.
  auto number = kit::Label(parent, "Number",
                           {.at = {5.5f, -10}, .size = {23, 13}, .style = {10, engine::kWhite, 1.3f}});
  kit::Picture(number, "Icon", {.at = {-4, 0}, .size = {11, 11}, .anchor = kit::kLeft, .sprite = icon});
  return number;
}

Ref<UIEquipSetSlot> BuildSetSlot(Ref<Object> grid) {
  auto slot = BuildSlot<UIEquipSetSlot>(grid, "Sample", kWornPad, {0, 0}, "Icon_Paw");
  // Replaces the faint plum from BuildSlot. The lock and the condition hang under the mask, so
  // showing or hiding it takes them along.
  slot->LockMask->Get<engine::Image>()->Color = Color::Hex(0x8a73b0);
  kit::Picture(slot->LockMask, "Icon", {.at = {0, 6}, .size = {17, 17}, .sprite = "Icon_Lock"});
  slot->UnlockLimitText = Condition(slot->LockMask, "Icon_Flag");

  // One white emitter, which the slot tints.
  auto flash = Object::Create("RoleEmphasis", slot->Host());
  fx::Attach(flash, fx::Ring(fx::kSnow, 70, 0.5f), {.layer = engine::SortingLayer::UI});
  flash->Add<UIFXSpeedController>();
  // The slot keeps the flash through this component, and can reach the object and its particles
  // from it.
  slot->ActiveFX = flash->Add<FXDeactiveSelf>();
  return slot;
}

// Two levels: the outer group is the switch, hidden at first, and the badge inside stays active so
// that one SetActive is enough. The scale sits on the group because the badge's own animation
// writes the scale of its mark.
Ref<Object> NewMark(kit::Node slot) {
  auto mark =
      kit::Hidden(kit::Group(slot, "New", {.at = {-6, 7}, .size = {1, 1}, .anchor = kit::kBottomRight}));
  kit::Badge(mark, "Badge", {0, 0})->SetActive(true);
  mark->SetLocalScale(0.8f);
  return mark;
}

Ref<UIEquipInventorySlot> BuildInventorySlot(Ref<Object> grid) {
  auto slot = BuildSlot<UIEquipInventorySlot>(grid, "Sample", kPad);
  slot->AlertMark = NewMark(slot);
  // Made after the slot's other parts, so it lies over them and takes the touches while it is
  // active. The lock and the price are its children and disappear with it.
  slot->UnlockButton = kit::TouchArea(slot, "Unlock");
  slot->UnlockButton->GreysOut = false;
  slot->LockImage =
      kit::Picture(slot->UnlockButton, "Icon", {.at = {0, 4}, .size = {18, 18}, .sprite = "Icon_Lock"});
  slot->Cost = Condition(slot->UnlockButton, "Icon_Candy");
  // A colour handed to the slot for its own use: white at 30 percent, not applied to anything
  // here.
  slot->NotAChance = engine::kWhite.WithAlpha(0.3f);
  return slot;
}

void BuildCorner(Ref<Object> page, SubScene_Lobby& lobby) {
  // A slot reaches 18 below its centre and the caption starts at -20, so 2 units stay between
  // them.
  const auto caption = [](kit::Node slot, int word, kit::LabelStyle style) {
    kit::Label(slot, "Caption", {.at = {0, -29}, .size = {60, 18}, .word = word, .style = style});
  };
  auto corner = kit::Well(page, "Corner", {kCornerPlace.at, kCornerPlace.size});

  auto emergency = BuildSlot<UIEquipEmergencySlot>(corner, "Emergency", kit::ColorOf(kit::kRed), {-32, 8});
  emergency->AlertMark = NewMark(emergency);
  caption(emergency, kNoRoom, {11, Color::Hex(0xd63a4a)});
  lobby.EquipEmergencySlot = emergency;

  auto trash = BuildSlot<UIEquipTrashSlot>(corner, "Bin", engine::kClear, {32, 8});
  // The pad is clear, so this picture is what one sees of the bin. Index 0 moves it behind the
  // item and the highlight, which BuildSlot has already made.
  kit::Picture(trash, "Picture", {.size = {40, 42}, .sprite = "TrashPicture"})->Host()->SetSiblingIndex(0);
  caption(trash, kBin, kit::kSmall);
  lobby.EquipTrashSlot = trash;
}

// The cooker

constexpr Vec2 kStoveAt{0, 14};

// Every call makes a stove of its own at the same place and scale, so the idle, the boiling and
// the finished one coincide when one replaces another. The names in `alsoShown` must exist in the
// figure, as the result of FindDeep is used unchecked.
Ref<Object> Stove(kit::Node parent, std::initializer_list<const char*> alsoShown = {}) {
  auto stove = kit::Figure(parent, "Picture", "Cooker", kStoveAt);
  stove->SetLocalScale(0.84f);
  for (const char* part : alsoShown) stove->FindDeep(part)->SetActive(true);
  return stove;
}

Ref<Object> BuildBoiling(Ref<Object> kitchen) {
  auto boiling = kit::Group(kitchen, "Boiling");
  // The animation runs on the stove, since its tracks look for the stove's parts by name. Lid, pot
  // and flame end on the values they start with, so the loop has no jump. The steam does jump back
  // from 9 to 0, but its alpha is 0 at both ends, which hides it.
  kit::Animate(
      Stove(boiling, {"Flame", "Steam", "CoverLeft", "CoverRight"}),
      Clip{
          .length = 0.6f,
          .loop = true,
          .tracks = {{"Lid", Channel::Y, {{0, 0}, {0.12f, 4}, {0.3f, 0}, {0.42f, 3}, {0.6f, 0}}},
                     {"Lid", Channel::Rotation, {{0, 0}, {0.12f, 7}, {0.3f, 0}, {0.42f, -7}, {0.6f, 0}}},
                     {"Pot", Channel::ScaleY, {{0, 1}, {0.3f, 1.05f}, {0.6f, 1}}},
                     {"Flame", Channel::ScaleY, {{0, 1}, {0.15f, 1.3f}, {0.3f, 1}, {0.45f, 1.2f}, {0.6f, 1}}},
                     {"Steam", Channel::Y, {{0, 0}, {0.6f, 9, Ease::Out}}},
                     {"Steam", Channel::Alpha, {{0, 0}, {0.15f, 1}, {0.6f, 0}}}}});
  return boiling;
}

Ref<Object> BuildServed(Ref<Object> kitchen) {
  // 26 above the stove's centre, which makes (0, 40): the dish hovers over the open pot.
  const Vec2 abovePot = kStoveAt + Vec2(0, 26);
  auto served = kit::Group(kitchen, "Served");
  kit::Picture(served, "Glow",
               {.at = abovePot, .size = {76, 76}, .sprite = kit::kGlow, .color = kit::kYellow});
  // Made between the glow and the dish, so one shines from behind and the other floats in front.
  // The lid is taken off to let the dish out.
  Stove(served)->FindDeep("Lid")->SetActive(false);
  kit::Picture(served, "Dish", {.at = abovePot, .size = {32, 32}, .sprite = "Icon_Gift"});
  // Goes on the group and not on the stove, because the dish and the glow are the stove's
  // siblings.
  kit::Animate(served,
               Clip{.length = 0.9f,
                    .loop = true,
                    .tracks = {{"Dish", Channel::Y, {{0, 0}, {0.45f, 5}, {0.9f, 0}}},
                               {"Glow", Channel::Scale, {{0, 0.85f}, {0.45f, 1.1f}, {0.9f, 0.85f}}}}});
  return served;
}

void BuildCookButton(Ref<Object> kitchen, UIEquipMicrowaveButton& machine) {
  // The tintable sprite takes its colour from the machine, which gets one for each state below.
  // Greying out is off so that it doesn't mix with that tint.
  machine.Button = kit::Button(kitchen, "Cook", {.at = {0, -66}, .size = {118, 46}, .tone = kit::kTintable});
  machine.Button->GreysOut = false;
  machine.ColorReady = kit::ColorOf(kit::kGreen);
  machine.ColorHide = kit::ColorOf(kit::kPink);

  auto caption = kit::Label(machine.Button, "State",
                            {.at = {13, 2}, .size = {74, 30}, .word = kCook, .style = kit::kCaption});
  kit::Picture(caption, "Icon",
               {.at = {-12, 0}, .size = {24, 24}, .anchor = kit::kLeft, .sprite = "Icon_Pot"});
  // The controller is kept instead of the text, so that the machine can change the caption by its
  // word.
  machine.StateText = kit::WordOf(caption);

  // Caption, candy and price share one group, so the machine can switch the whole offer with
  // CostObj. It lies over the same button as the state's caption.
  auto offer = machine.CostObj = kit::Group(machine.Button, "Offer");
  kit::Label(offer, "Caption",
             {.at = {0, 11}, .size = {-14, 16}, .word = kFinishNow, .style = kit::kSmallCaption});
  kit::Picture(offer, "Icon", {.at = {-16, -6}, .size = {18, 18}, .sprite = "Icon_Candy"});
  machine.Cost = kit::Label(offer, "Cost",
                            {.at = {16, -6}, .size = {40, 18}, .style = kit::kCaption, .align = kit::kStart});
}

// From back to front: hint, idle stove, plates, cover, the two animated scenes, gauge and button.
// The cover spans -18 to 74 in height, so it hides the hint and the plates and, being touchable,
// keeps touches from the plates. The heading above it and the gauge and button below it stay in
// view.
void BuildCooker(Ref<Object> page, SubScene_Lobby& lobby) {
  auto kitchen = Section(page, "Cooker", kCookerPlace, kKitchen, kCooker, "Icon_Pot");
  auto machine = lobby.EquipMicrowaveButton = kitchen->Add<UIEquipMicrowaveButton>();

  kit::Label(kitchen, "Hint",
             {.at = {0, 58}, .size = {-12, 30}, .word = kCookerHint, .style = {10, kit::kPlum}});
  Stove(kitchen);
  // The order of the pushes is the order in the lobby's list: the left plate is index 0 and the
  // right one index 1.
  for (const auto [name, x] : {std::pair{"PlateA", -45.f}, {"PlateB", 45.f}}) {
    lobby.EquipMicrowaveSlots.push_back(
        BuildSlot<UIEquipMicrowaveSlot>(kitchen, name, kPlatePad, kStoveAt + Vec2(x, 4), "Icon_Plus"));
  }

  // It wipes the idle cooker away, and one of the other two masks draws it anew.
  machine->CloseMask =
      kit::Picture(kitchen, "Closed", {.at = {0, 28}, .size = {0, 92}, .color = kKitchen, .touchable = true})
          ->Host();
  // Both come after the cover and are therefore drawn over it. Made earlier, they would vanish
  // behind it.
  machine->DoingMask = BuildBoiling(kitchen);
  machine->FinishedMask = BuildServed(kitchen);

  machine->Process =
      kit::Gauge(kitchen, "Progress", {.at = {0, -30}, .size = {118, 16}, .color = kit::kYellow});
  // A child of the gauge, so the time shows and hides with the progress.
  machine->TimeText = kit::Label(machine->Process, "Time", {.size = {-8, 16}, .style = kit::kSmallCaption});
  BuildCookButton(kitchen, *machine);
}

// Over the page

void BuildGuide(Ref<Object> page, SubScene_Lobby& lobby) {
  // From the first slot of the inventory to the first worn one.
  constexpr float kRise = kWornPlace.size.y + 4;

  // kRise is 94 + 4 = 98, the distance between the top edges of the two wells. Both grids start
  // equally far below their edge, so it is also the distance between their first slots. It follows
  // the worn well's height, but the gap of 4 is written out and has to match the places above.
  auto guide = lobby.EquipGuide = kit::Hidden(kit::Group(page, "Guide"));
  // Covers the bag from -50 down, so its first row, where the hand starts, stays uncovered.
  auto card = kit::Tile(guide, "Card", {.at = {-68, -92}, .size = {230, 84}, .color = kit::kYellow});
  card->Host()->Add<UIEquipGuide>();
  kit::Label(card, "Text", {.size = {-16, -12}, .word = kGuideText});

  // A point with the ring and the hand around it. The circle's component gets it as its target, so
  // moving this one node moves both.
  auto marker = kit::Group(guide, "Marker", {.size = {1, 1}});
  kit::Picture(marker, "Ring", {.size = {52, 52}, .sprite = kit::kRing, .color = kit::ColorOf(kit::kRed)});
  kit::Picture(marker, "Hand", {.at = {8, -18}, .size = {34, 34}, .sprite = "Icon_Hand"});
  lobby.EquipGuideCircle = guide->Add<UIEquipGuideCircle>();
  lobby.EquipGuideCircle->Target = marker;
  // The hand fades in, waits until 0.45 s while the ring closes to 0.95, climbs until 1.25 s and
  // fades from 1.5 s on. Its way back falls into the invisible moment of the loop. The event at 0
  // calls "Initialize" by name, so that method must keep its name.
  kit::Animate(guide, Clip{.length = 1.8f,
                           .loop = true,
                           .tracks = {{"Ring", Channel::Scale, {{0, 1.15f}, {0.45f, 0.95f}, {1.8f, 1.15f}}},
                                      {"Hand", Channel::Y, {{0.45f, 0}, {1.25f, kRise}}},
                                      {"Hand", Channel::Alpha, {{0, 0}, {0.2f, 1}, {1.5f, 1}, {1.8f, 0}}}},
                           .events = {{0, "Initialize"}}});
}

Ref<UIEquipItemInfo> BuildTooltip(Ref<Object> page) {
  constexpr float kNameHeight = 20;
  constexpr Vec2 kMargin = UIEquipItemInfo::margin;

  auto frame = kit::Group(page, "Tooltip", {.size = {160, 50}});
  // Made while the page is hidden, so it lives to hide itself when the page first opens.
  auto info = frame->Add<UIEquipItemInfo>();
  info->InfoRect = kit::RectOf(frame);
  info->Panel = kit::Picture(frame, "Panel", {.sprite = kit::kFramed});
  // The panel is the first child and lies behind the texts. It is larger than the frame, by 4 on
  // the left and right and 2 at the top and bottom.
  info->Panel->Rect()->SetSizeDelta({8, 4});
  // The name takes the strip from -2 to -22 below the top edge and stays a margin away from both
  // sides.
  info->ItemName = kit::Label(frame, "Name",
                              {.at = {0, -2 - kNameHeight / 2},
                               .size = {-2 * kMargin.x, kNameHeight},
                               .anchor = kit::kTop,
                               .style = {13, engine::kWhite, 1.4f},
                               .align = kit::kStart});

  info->ItemDescript = kit::Label(
      frame, "Effect",
      {.size = {1, 1}, .anchor = kit::kTopLeft, .style = {12, engine::kWhite, 1.2f}, .align = kit::kStart});
  info->DescriptRect = info->ItemDescript->Rect();
  // The fitter below sets the size, so the 1 by 1 above is a mere start. With the pivot at the top
  // left the text grows to the right and down, away from the name, whose strip ends at the same
  // -22.
  info->DescriptRect->SetPivot(kit::kTopLeft);
  info->DescriptRect->SetAnchoredPosition({kMargin.x, -2 - kNameHeight});
  info->DescriptFitter = info->ItemDescript->Host()->Add<engine::SizeFitter>();

  info->PanelColor = Color::Hex(0x3a2850);
  info->OutlineColor = kit::kInk;
  return info;
}

}  // namespace

void BuildEquipment(const LobbyStage& stage) {
  SubScene_Lobby& lobby = stage.lobby;
  const auto page = stage.equipPage;

  // Names are read on cream popups and on the dark tooltip alike.
  lobby.EquipGradeColors = {Color::Hex(0x9d92b0), Color::Hex(0x4cb84f), Color::Hex(0x3fa0f5),
                            Color::Hex(0xb377f5), Color::Hex(0xf0930f)};
  lobby.EquipLevelColors = {{engine::kWhite, Color::Hex(0xc8f7a0), kit::kYellow, Color::Hex(0xff9a5c)}};

  // The sample's grid is its parent, so copies placed beside it fall into the same five columns.
  lobby.EquipSetSlotSample =
      BuildSetSlot(SlotGrid(Section(page, "Worn", kWornPlace, kWornWell, kWorn, "Icon_Shield")));
  lobby.EquipInvenSlotSample =
      BuildInventorySlot(SlotGrid(Section(page, "Bag", kBagPlace, kit::kSand, kBag, "Icon_TabEquip")));
  BuildCooker(page, lobby);
  BuildCorner(page, lobby);
  BuildEquipHelp(stage, lobby_place::kPageHelp);

  // These two follow the sections so that they are drawn over them, the tooltip topmost.
  BuildGuide(page, lobby);
  lobby.EquipItemInfo = BuildTooltip(page);
  // It hangs in the overlay and not on the page, so it can be dragged above everything there. At
  // 36 * 1.2 = 43.2 it is a little larger than the slot it came from.
  lobby.EquipFakePickItem =
      kit::Hidden(kit::Picture(stage.overlay, "DraggedItem", {.size = kSlotSize * 1.2f}));
}

}  // namespace content
