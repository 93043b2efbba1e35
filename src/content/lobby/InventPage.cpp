/*
 * Fills the page of inventions with a desk at the top, a list under it and a hint near the lower
 * edge. One UILevelInventBind on the page collects the parts as the builders return them, and goes
 * to the lobby once it is complete. The list gets a single row, named as a sample, and its content
 * rectangle is bound beside it.
 */
#include "content/lobby/ListRow.h"
#include "content/lobby/LobbyLayout.h"
#include "content/lobby/UpgradePages.h"
#include "core/ui/UIStringController.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/upgrades/UILevelInvent.h"

namespace content {
namespace {

using namespace list_row;

constexpr int kInvent = 50500001, kProgress = 50500002, kChance = 50500003, kAllInvented = 50500004,
              kHowToInvent = 50500005;
constexpr float kDeskHeight = 54;

Ref<UILevelInventItem> BuildInventionRow(Ref<engine::ScrollView> list) {
  // With no button, the texts run on into its column.
  constexpr float kWider = -46;
  auto item = kit::Group(list->Content, "Sample", {.size = {0, 52}})->Add<UILevelInventItem>();
  item->Body = Body(item)->Host();
  item->Icon = Portrait(item->Body, 44, 4);
  item->ItemName = kit::WordOf(Line(item->Body, "Name", Band(2, 20, kWider), kName));
  item->ItemDescript = kit::WordOf(Line(item->Body, "Text", Band(21, 29, kWider), kDetail));
  item->NoHaveMask = kit::Well(item->Body, "NoHaveMask", {.color = kit::kCream.WithAlpha(0.5f)})->Host();

  item->Level = LevelPlate(item->Body);
  // LevelPlate returns the number, so the plate is the number's parent. It moves from the end of
  // the text column into the one a button would take: centred 31 from the right edge and 52 wide,
  // it covers 5 to 57, and the texts end at 58 (104 - 46).
  kit::Put(item->Level->Host()->Parent(), {{-31, -12}, {kLevelWidth, 16}, kit::kTopRight});
  Line(item->Body, "Chance", {{-31, 24}, {58, 13}, kit::kBottomRight}, {9, kit::kFaintInk}, kChance,
       kit::kMiddle);
  item->Cost = Line(item->Body, "Odds", {{-31, 11}, {52, 16}, kit::kBottomRight}, {12, kit::kInk},
                    kit::kNoWord, kit::kMiddle);
  item->PickedFXObj = Flash(item->Body, "PickedFX");
  return item;
}

void BuildDesk(kit::Node page, UILevelInventBind& bind) {
  auto desk = kit::Well(page, "Desk", {{0, -kDeskHeight / 2 - 6}, {-12, kDeskHeight}, kit::kTop, kit::kPlum});
  kit::Picture(desk, "Icon", {{26, 0}, {38, 38}, kit::kLeft, "Icon_Bulb"});
  Line(desk, "Caption", {{-35, 11}, {-174, 20}}, kit::kCaption, kProgress);
  bind.InventProgress = kit::Gauge(desk, "Progress", {.at = {-35, -11}, .size = {-174, 18}, .text = "-"});
  bind.InventProgress->Host()->Get<engine::Image>()->Color = kit::kInk;
  bind.InventPercentText = kit::WordOf(kit::CaptionOf(bind.InventProgress));

  constexpr kit::Place kButton{{-59, 0}, {110, 46}, kit::kRight};
  bind.InventButton = PriceButton(desk, "Invent", kButton, kInvent);
  bind.InventCost = kit::PriceOf(bind.InventButton);
  bind.InventCostGauge = LipGauge(bind.InventButton, "CostGauge");

  // Two units larger than the button, so that one unit sticks out on each side and hides its rim.
  // It has to be made after the button to lie over it.
  auto done = kit::Hidden(
      kit::Tile(desk, "AllComplete", {kButton.at, kButton.size + 2.f, kButton.anchor, kit::kInk}));
  kit::Label(done, "Caption", {.size = {-10, -6}, .word = kAllInvented, .style = kit::kCaption});
  bind.InventAllCompleteMask = done->Host();
}

Ref<Object> BuildFirstHint(kit::Node page) {
  auto hint = kit::Tile(page, "NoInventMask", {{0, 40}, {-40, 60}, kit::kBottom, engine::kWhite});
  kit::Picture(hint, "Icon", {{30, 0}, {38, 38}, kit::kLeft, "Icon_Info"});
  Line(hint, "Text", {{24, 0}, {-64, -8}}, kit::kBody, kHowToInvent);
  return hint->Host();
}

}  // namespace

void BuildInventPage(const LobbyStage& stage) {
  auto bind = stage.inventPage->Add<UILevelInventBind>();
  BuildDesk(stage.inventPage, *bind);

  // The desk ends 60 below the page's top (6 + 54). List adds a border of 2 to the 59 given here,
  // so the list starts at 61.
  auto list = List(stage.inventPage, "Inventions", kDeskHeight + 5);
  bind->ScrollContentRect = list->Content;
  bind->LevelInventItem = BuildInventionRow(list);
  bind->NoInventMask = BuildFirstHint(stage.inventPage);
  stage.lobby.LevelInventBind = bind;
}

}  // namespace content
