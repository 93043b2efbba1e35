/*
 * Builds the page for real-money purchases in three layers: the goods, a notice that the shop is
 * closed, and a waiting mask. The last two start hidden, and the UIShopIAPInitializeCheck on the
 * page holds a reference to each layer. The goods are a scrolling list over a strip of small
 * print. The list receives one header, one candy line, one first-purchase pack and one growth
 * pack, which are handed to the lobby. The helpers fill the fields of UIShopIAPPartItem that the
 * candy cell and both packs have in common.
 */
#include "content/lobby/ListRow.h"
#include "content/lobby/LobbyLayout.h"
#include "content/lobby/Shop.h"
#include "core/ui/UIBlocker.h"
#include "core/ui/UIStringController.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/shop/UIChangeInfoByCountry.h"
#include "meta/shop/UIShopIAPInitializeCheck.h"
#include "meta/shop/UIShopIAPPartItem.h"

namespace content {
namespace {

using namespace list_row;

constexpr int kAmount = 50791010, kBonus = 50791011, kGold = 50791012, kTotal = 50791013;
constexpr int kOnlyOnce = 50791014, kWithBeast = 50793004, kClosed = 50791020, kSmallPrint = 50791021;
constexpr float kFootHeight = 28;
constexpr kit::LabelStyle kBonusStyle{11, kFigure.color};

// The candy, the bonus and the gold.
void BuildAmounts(Ref<Object> parent, UIShopIAPPartItem& item, float width, kit::LabelStyle candyStyle) {
  // The line's height follows its letters: size 11 gives 15 units, size 13 gives 17.
  const auto amount = [&](const char* name, int word, kit::LabelStyle style) {
    return kit::WordOf(Line(parent, name, {.size = {width, style.size + 4}}, style, word));
  };
  item.Name = amount("Candy", kAmount, candyStyle);
  item.Bonus = amount("Bonus", kBonus, kBonusStyle);
  // The bonus and the gold hand over their objects besides their words, so that either can be
  // switched off whole; the candy has no such field here.
  item.BonusObj = item.Bonus->Host();
  item.Omake = amount("Gold", kGold, {11, Color::Hex(0xb86a00)});
  item.OmakeObj = item.Omake->Host();
}

void BuildBuyButton(kit::Node parent, UIShopIAPPartItem& item, const kit::Place& place) {
  item.BuyButton =
      kit::Button(parent, "Buy", {.at = place.at, .size = place.size, .anchor = place.anchor, .price = "-"});
  item.Cost = kit::PriceOf(item.BuyButton);
}

// What the first-purchase packs and the growth packs share. Returns the pack's name.
Ref<UIStringController> BuildPack(Ref<engine::Image> body, UIShopIAPPartItem& item) {
  item.Icon = Portrait(body, 56);
  // The pack's rows are stacked in bands: the name from 5 to 25, these amounts from 25 to 41, and
  // from 42 down the line that the caller adds. The pack is 66 high.
  auto amounts = kit::Row(body, "Amounts", {.spacing = 2, .align = kit::kStart});
  kit::Put(amounts, Band(25, 16));
  BuildAmounts(amounts, item, 82, {11, kit::kPlum});
  BuildBuyButton(body, item, {{-52, 25}, {94, 40}, kit::kBottomRight});
  // The item's own Name already holds the candy amount, set in BuildAmounts. The pack's name is
  // therefore returned, and the caller keeps it in PackageName.
  return kit::WordOf(Line(body, "Name", Band(5, 20), kName));
}

// Returns the ribbon's object, caption included, for callers that need to switch it. The first
// pack drops the result, so its ribbon is not handed to the item.
Ref<Object> Ribbon(kit::Node body, std::string name, int word) {
  auto ribbon = kit::Picture(body, std::move(name),
                             {{-52, -12}, {84, 15}, kit::kTopRight, kit::kPill, kit::ColorOf(kit::kRed)});
  kit::Label(ribbon, "Caption", {.size = {-8, 0}, .word = word, .style = {10, engine::kWhite}});
  return ribbon->Host();
}

// The row is laid out in the order its parts are made: rule, title, rule. The rules flex and the
// title keeps its 170 units, so the title stays in the middle at different widths.
Ref<UIShopMargin> Header(kit::Node list) {
  auto row = kit::Row(list, "Header", {.size = {0, 22}, .spacing = 8});
  const auto rule = [&](const char* name) {
    auto line = kit::Picture(row, name, {.size = {10, 3}, .sprite = kit::kPill, .color = kit::kSand});
    kit::Flex(line);
    return line->Host();
  };
  auto header = row->Add<UIShopMargin>();
  header->LineLeft = rule("LineLeft");
  header->GroupTitle = kit::WordOf(kit::Label(row, "Title", {.size = {170, 20}, .style = {14, kit::kPlum}}));
  header->TitleObj = header->GroupTitle->Host();
  header->LineRight = rule("LineRight");
  return header;
}

Ref<UIShopBookTypeElement> CandyLine(kit::Node list) {
  auto line = kit::Row(list, "Line", {.size = {0, 78}, .spacing = 4})->Add<UIShopBookTypeElement>();
  // The line starts with a single cell, which it also holds as its ItemSample. The cell is flexed,
  // so 160 is a starting width and not a fixed one.
  auto item = kit::Group(line, "Cell", {.size = {160, 78}})->Add<UIShopIAPPartItem>();
  kit::Flex(item);
  auto body = Body(item);
  item->Icon = kit::Picture(body, "Icon", {{36, 0}, {64, 64}, kit::kLeft});
  BuildAmounts(kit::Column(body, "Amounts", {{-48, -22}, {88, 36}, kit::kTopRight, 0}), *item, 88,
               {13, kit::kInk});
  BuildBuyButton(body, *item, {{-50, 21}, {88, 32}, kit::kBottomRight});
  line->ItemSample = item->Host();
  return line;
}

Ref<UIShopIAPPartPackItem> FirstPack(kit::Node list) {
  auto item = kit::Group(list, "FirstPack", {.size = {0, 66}})->Add<UIShopIAPPartPackItem>();
  auto body = Body(item);
  item->PackageName = BuildPack(body, *item);
  item->Total = kit::WordOf(Line(body, "Total", Band(42, 19), {13, Color::Hex(0xc93c8c)}, kTotal));
  Ribbon(body, "OnlyOnce", kOnlyOnce);
  return item;
}

Ref<UIShopIAPPartGrowthItem> GrowthPack(kit::Node list) {
  auto item = kit::Group(list, "GrowthPack", {.size = {0, 66}})->Add<UIShopIAPPartGrowthItem>();
  // The background is kept in Back, so that the item can reach it, and the parts of the row are
  // built inside it.
  item->Back = kit::Well(item, "Body");
  item->PackageName = BuildPack(item->Back, *item);
  item->Descript = kit::WordOf(Line(item->Back, "Text", Band(42, 21), kDetail));
  item->OneTimeLebel = Ribbon(item->Back, "OnlyOnce", kOnlyOnce);
  item->AddDescriptText = Ribbon(item->Back, "WithBeast", kWithBeast);
  // Made last, so that it lies over the other parts of the row.
  item->Emphasis = Flash(item->Back, "Emphasis");
  return item;
}

void BuildSmallPrint(Ref<Object> goods) {
  constexpr kit::LabelStyle kStyle{9.5f, kit::kPlum};

  auto foot = kit::Group(goods, "SmallPrint", {{0, kFootHeight / 2 + 3}, {-20, kFootHeight}, kit::kBottom});
  auto notice = foot->Add<UIChangeInfoByCountry>();
  // The text is narrowed by 56 and moved left by half of that, which frees the right end. The
  // button takes 54 of those units and leaves a gap of 2.
  notice->InfoText = Line(foot, "Text", {{-28, 0}, {-56, 0}}, kStyle, kSmallPrint);
  // It is not seen unless a country gives it a caption.
  notice->InfoButton = kit::TouchArea(foot, "Details", {{-27, 0}, {54, 0}, kit::kRight});
  notice->InfoBttnText =
      kit::Label(notice->InfoButton, "Caption", {.size = kit::kFill, .style = {11, Color::Hex(0x1f6fd0)}});
}

}  // namespace

void BuildPaidPage(const LobbyStage& stage) {
  SubScene_Lobby& lobby = stage.lobby;
  auto guard = stage.shopPaidPage->Add<UIShopIAPInitializeCheck>();

  guard->GoodsUI = kit::Group(stage.shopPaidPage, "Goods");
  // Leaves room for the small print. That strip is centred at 28 / 2 + 3 = 17, so it covers 3 to
  // 31 units from the bottom. The list is 28 + 6 = 34 shorter than the page and raised by 14, so
  // it ends 31 units from the bottom, where the strip begins, and 3 from the top.
  auto list = kit::ScrollList(guard->GoodsUI, "List",
                              {.at = {0, kFootHeight / 2}, .size = {-4, -kFootHeight - 6}, .spacing = 4});
  lobby.ShopIAPMargin = Header(list->Content);
  lobby.ShopIAPElement = CandyLine(list->Content);
  lobby.ShopIAPPackageElement = FirstPack(list->Content);
  lobby.ShopIAPGrowthElement = GrowthPack(list->Content);
  lobby.ShopIAPGrowthPackColors = {Color::Hex(0xd5f3c2), Color::Hex(0xc9e7ff), Color::Hex(0xe4d0ff),
                                   Color::Hex(0xffd3ea), Color::Hex(0xffe49e)};
  BuildSmallPrint(guard->GoodsUI);

  auto closed = kit::Tile(stage.shopPaidPage, "Closed", {.color = kit::kCream});
  kit::Picture(closed, "Icon", {.at = {0, 24}, .size = {64, 64}, .sprite = "Icon_Shop"});
  kit::Label(closed, "Text", {.at = {0, -28}, .word = kClosed, .style = kit::kHeading});
  guard->ShopClosedMask = kit::Hidden(closed->Host());

  // Made after the goods and the closed notice so that it lies over both, and touchable so that
  // touches stop here instead of reaching the goods. The spinner is its child and hides with it.
  auto waiting =
      kit::Picture(stage.shopPaidPage, "Waiting",
                   {.sprite = kit::kRounded, .color = kit::kInk.WithAlpha(0.45f), .touchable = true});
  guard->WaitingMask = kit::Hidden(waiting->Host())->Add<UIBlockerIndicator>();
  guard->WaitingMask->Indicator = kit::Spinner(waiting);
}

}  // namespace content
