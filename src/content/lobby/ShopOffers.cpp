/*
 * Builds two pack windows, hidden at first, and the column of round buttons in the lobby that
 * belongs to them. BuildPackWindow fills the fields that both windows share; the growth window
 * then gets its pack name and its beast mark on top of that. The windows have to come before the
 * buttons, because the LobbyIAP on the column is handed references to both.
 */
#include "content/lobby/LobbyLayout.h"
#include "content/lobby/RewardWindows.h"
#include "content/lobby/Shop.h"
#include "engine/input/ColliderTouch.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/shop/LobbyIAP.h"
#include "meta/shop/PackWindows.h"

namespace content {
namespace {

constexpr int kFirstGift = 50794000, kFirstGiftText = 50794001, kGrowthPack = 50793001, kWithBeast = 50793004,
              kGrowthPackText = 50793006;

constexpr Vec2 kPlateSize{116, 28};

// Returns the stand on which the pack's picture is shown.
Ref<engine::Image> BuildPackWindow(PackWindow& window, int title, int text, std::string_view picture) {
  const auto root = window.Host();
  root->Add<engine::ColliderShield>();
  kit::Dimmer(root);
  auto panel =
      kit::Panel(root, "Panel", {.size = {290, 316}, .title = title, .close = true, .tone = kit::kOrange});
  window.closeBtn = kit::CloseOf(panel);

  // Measured from the top of the panel, the stand covers 28 to 160 and the text 165 to 203. The
  // amounts start at 316 - 105 = 211, so a change of one height has to be carried to the others.
  auto stand = kit::Tile(panel, "Stand", {{0, -94}, {-32, 132}, kit::kTop, kit::ColorOf(kit::kPurple)});
  BuildRays(stand);
  kit::Picture(stand, "Pack", {.size = {112, 112}, .sprite = picture});

  window.description =
      kit::Label(panel, "Text", {{0, -184}, {-32, 38}, kit::kTop, text, "", {14, kit::kInk}});
  auto amounts = kit::Row(panel, "Amounts", {{0, 90}, {0, 30}, kit::kBottom, 14});
  window.candyNum = RewardPlate(amounts, "Candy", "Icon_Candy", kPlateSize);
  window.goldNum = RewardPlate(amounts, "Gold", "Icon_Gold", kPlateSize);
  window.buyBtn =
      kit::Button(panel, "Buy", {.at = {0, 40}, .size = {150, 46}, .anchor = kit::kBottom, .price = "-"});
  window.price = kit::PriceOf(window.buyBtn);
  return stand;
}

}  // namespace

void BuildOffers(const LobbyStage& stage) {
  SubScene_Lobby& lobby = stage.lobby;

  lobby.firstIAPWindow = kit::Hidden(kit::Group(stage.windows, "FirstGift"))->Add<FirstIAPWindow>();
  BuildPackWindow(*lobby.firstIAPWindow, kFirstGift, kFirstGiftText, "Shop_FirstGift");

  lobby.growthIAPWindow = kit::Hidden(kit::Group(stage.windows, "GrowthPack"))->Add<GrowthIAPWindow>();
  auto stand = BuildPackWindow(*lobby.growthIAPWindow, kGrowthPack, kGrowthPackText, "Shop_Growth3");
  // The pack's name is the title of the panel. It is found by the name "Panel", which has to stay
  // the same as in BuildPackWindow.
  lobby.growthIAPWindow->packName = kit::WordOf(kit::TitleOf(lobby.growthIAPWindow->Host()->Find("Panel")));
  // The caption is a child of the picture, so beastReward switches both at once. It is 82 wide
  // about a centre 42 from the stand's right edge, which leaves it 1 unit inside.
  auto mark = kit::Picture(stand, "WithBeast", {{-42, 50}, {48, 48}, kit::kBottomRight, "Icon_Beast"});
  kit::Label(mark, "Caption", {{0, -10}, {82, 22}, kit::kBottom, kWithBeast, "", kit::kSmallCaption});
  lobby.growthIAPWindow->beastReward = mark->Host();

  auto column = kit::Column(stage.lobbyView, "Offers", {.spacing = 4, .align = kit::kStart});
  kit::Put(column, lobby_place::kOfferButtons);
  const auto button = [&](const char* name, std::string_view icon) {
    return kit::IconButton(column, name,
                           {.size = {32, 32}, .icon = icon, .tone = kit::kOrange, .round = true});
  };
  lobby.lobbyIAP = column->Add<LobbyIAP>();
  lobby.lobbyIAP->firstIAPBtn = button("FirstGiftButton", "Icon_Gift");
  lobby.lobbyIAP->growthIAPBtn = button("GrowthPackButton", "Icon_LevelUp");
  lobby.lobbyIAP->shareBtn = button("ShareButton", "Icon_Mail");
  lobby.lobbyIAP->rankBtn = button("RankButton", "Icon_Ranking");
  // Copies of the references filled above; with the windows built later, these would be empty.
  lobby.lobbyIAP->firstIAPWindow = lobby.firstIAPWindow;
  lobby.lobbyIAP->growthIAPWindow = lobby.growthIAPWindow;
}

}  // namespace content
