// The two pages of the shop that take no real money.
#include "content/lobby/ListRow.h"
#include "content/lobby/LobbyLayout.h"
#include "content/lobby/Shop.h"
#include "core/ui/UIStringController.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/shop/UIShopADPartItem.h"
#include "meta/shop/UIShopGamePartItem.h"

namespace content {
namespace {

using namespace list_row;

constexpr int kWatch = 50730001, kSpeedHeading = 50720010, kSpeedFull = 50720013, kMeatText = 50700004;
// Places run from the anchor to the centre of the thing placed: 94 wide with its centre 52 in from
// the right edge, the button spans 5 to 99 units from that edge.
constexpr kit::Place kRowButton{{-52, 0}, {94, 40}, kit::kRight};

// Fills the purchase fields that the speed card and the meat rows share. The button has to be made
// first, because the cost is looked up in it and the gauge becomes its child.
void BuildPrice(kit::Node parent, UIShopGamePartItem& item, const kit::Place& place) {
  item.BuyButton = PriceButton(parent, "Buy", place, kit::kNoWord);
  item.Cost = kit::PriceOf(item.BuyButton);
  item.CostGauge = LipGauge(item.BuyButton, "CostGauge");
}

// The icon stands left of the centre line and the clock and time to the right. The icon runs from
// -50 to 2 and the time's text from 3 to 51, so widening either makes them meet.
Ref<UIShopGamePartSpeedItem> SpeedCard(Ref<Object> shelf) {
  constexpr kit::Place kButton{{0, 21}, {-12, 34}, kit::kBottom};

  auto item = kit::Group(shelf, "Sample", {.size = {108, 112}})->Add<UIShopGamePartSpeedItem>();
  auto body = Body(item);
  item->Name =
      kit::WordOf(Line(body, "Name", {{0, -12}, {-10, 18}, kit::kTop}, kName, kit::kNoWord, kit::kMiddle));
  item->Icon = kit::Picture(body, "Icon", {{-24, -47}, {52, 52}, kit::kTop});
  kit::Picture(body, "Clock", {{27, -38}, {18, 18}, kit::kTop, "Icon_Hourglass"});
  item->RemainTime =
      Line(body, "RemainTime", {{27, -57}, {48, 16}, kit::kTop}, kFigure, kit::kNoWord, kit::kMiddle);
  BuildPrice(body, *item, kButton);

  // Takes the buy button's own place and is made after it, so it covers the button once shown. It
  // starts hidden, and its caption hides and shows with it.
  auto full = kit::Tile(body, "MaxMask", {kButton.at, kButton.size, kButton.anchor, kit::kTabChosen});
  kit::Label(full, "Caption", {.word = kSpeedFull, .style = kit::kCaption});
  item->MaxMask = kit::Hidden(full->Host());
  return item;
}

// Item has to derive from UIShopGamePartItem, since BuildPrice takes a reference to that type and
// fills its members.
template <class Item>
Ref<Item> MeatRow(Ref<Object> column, std::string name) {
  Ref<Item> item = kit::Group(column, std::move(name), {.size = {0, 50}})->template Add<Item>();
  auto body = Body(item);
  item->Icon = Portrait(body, 44, 3);
  item->Name = kit::WordOf(Line(body, "Name", Band(6, 20), kName));
  Line(body, "Text", Band(25, 22), kDetail, kMeatText);
  BuildPrice(body, *item, kRowButton);
  return item;
}

}  // namespace

void BuildGiftPage(const LobbyStage& stage) {
  auto rows = kit::Column(stage.shopAdPage, "Gifts", {.spacing = 4, .padding = 6, .stretch = true});
  auto item = kit::Group(rows, "Sample", {.size = {0, 56}})->Add<UIShopADPartItem>();
  auto body = Body(item);
  item->Icon = Portrait(body, 48, 4);

  // The icon and the name share a row, in which the name is flexed to take the width left beside
  // the 20 units of the icon.
  auto title = kit::Row(body, "Title", {.spacing = 3, .align = kit::kStart});
  kit::Put(title, Band(5, 24));
  item->PropertyIconObj = kit::Picture(title, "Candy", {.size = {20, 20}, .sprite = "Icon_Candy"})->Host();
  item->Name = kit::WordOf(Line(title, "Name", {.size = {100, 24}}, kName));
  kit::Flex(item->Name);

  item->CoolGauge = kit::Gauge(body, "CoolGauge", {.size = {0, 17}, .text = "-"});
  kit::Put(item->CoolGauge, Band(32, 17));
  item->RemainTime = kit::CaptionOf(item->CoolGauge);
  // Read from the gauge just built, so the gauge's starting colour becomes the cooling colour.
  // This has to stay after the gauge is made.
  item->CoolingColor = item->CoolGauge->Image->Color;
  item->ReadyColor = kit::kTabChosen;
  item->ADButton = kit::Button(
      body, "Watch",
      {kRowButton.at, kRowButton.size, kRowButton.anchor, kWatch, "", "Icon_Video", "", kit::kTintable});
  stage.lobby.ShopADItem = item;
}

void BuildMarketPage(const LobbyStage& stage) {
  SubScene_Lobby& lobby = stage.lobby;
  auto column = kit::Column(stage.shopGamePage, "Market", {.spacing = 3, .padding = 6, .stretch = true});

  lobby.ShopGameMeatGoldItem = MeatRow<UIShopGamePartMeatGoldItem>(column, "MeatForGold");
  // This row is paid for in gold, so the icon that PriceButton gave is replaced; the candy row
  // below keeps it.
  kit::IconOf(lobby.ShopGameMeatGoldItem->BuyButton)->Sprite = engine::Sprite::Get("Icon_Gold");
  RepeatWhileHeld(lobby.ShopGameMeatGoldItem->BuyButton);
  lobby.ShopGameMeatEggItem = MeatRow<UIShopGamePartMeatEggItem>(column, "MeatForCandy");

  kit::Label(column, "SpeedHeading", {.size = {0, 16}, .word = kSpeedHeading, .style = {12, kit::kPlum}});
  lobby.ShopGameSpeedItem = SpeedCard(kit::Row(column, "SpeedUps", {.size = {0, 112}}));
}

}  // namespace content
