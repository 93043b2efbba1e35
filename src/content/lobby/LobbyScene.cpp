/*
 * Creates the lobby's root object, its component and its canvas, then hands a LobbyStage to the
 * builders, which hang their screens on its groups and bind them on the lobby. The order matters
 * in two ways: a group has to exist before a builder uses it, and siblings made later lie over
 * those made earlier. BuildMainMenu fills in the view and the pages, so BuildScreens can only run
 * after it.
 */
#include "content/lobby/LobbyScene.h"

#include "content/collections/Collections.h"
#include "content/lobby/EquipPage.h"
#include "content/lobby/Help.h"
#include "content/lobby/LaneViews.h"
#include "content/lobby/LobbyLayout.h"
#include "content/lobby/MainMenu.h"
#include "content/lobby/Pen.h"
#include "content/lobby/RewardWindows.h"
#include "content/lobby/Shop.h"
#include "content/lobby/UpgradePages.h"
#include "content/lobby/WalletBar.h"
#include "content/options/Options.h"
#include "content/tutorial/TutorialViews.h"
#include "core/Layout.h"
#include "lobby/SubScene_Lobby.h"

namespace content {
namespace {

// Later windows lie over earlier ones.
void BuildScreens(const LobbyStage& stage) {
  BuildPenMachines(stage);

  BuildLanes(stage);
  BuildMutantMachine(stage);
  BuildBeastInfoWindow(stage);
  BuildDragGuide(stage);

  BuildBeastPage(stage);
  BuildCreatePage(stage);
  BuildBattlePage(stage);
  BuildInventPage(stage);

  BuildEquipment(stage);

  BuildQuestPage(stage);

  BuildBook(stage);
  BuildBossLibrary(stage);

  BuildGiftPage(stage);
  BuildPaidPage(stage);
  BuildMarketPage(stage);
  BuildOffers(stage);

  BuildOptions(stage);
  BuildHelp(stage);
  BuildRewardWindows(stage);

  BuildTutorial(stage);
}

void BuildEndingCurtains(Ref<Object> root, SubScene_Lobby& lobby) {
  auto canvas = kit::Canvas(root, "EndingCurtains",
                            {.mode = engine::Canvas::Mode::Overlay, .order = layout::kEndingOrder});
  lobby.EndingCurtainWhite = kit::Hidden(kit::Picture(canvas, "White"));
  // Made second, so black covers white if both are shown.
  lobby.EndingCurtainBlack = kit::Hidden(kit::Picture(canvas, "Black", {.color = engine::kBlack}));
}

void SetColors(SubScene_Lobby& lobby) {
  // From the first species to the last: meadow, sky, violet, rose, fire, gold.
  lobby.BeastGradeColors = {{Color::Hex(0xa5e88a), Color::Hex(0x84c9ff), Color::Hex(0xc99bff),
                             Color::Hex(0xff9ad5), Color::Hex(0xff8f73), Color::Hex(0xffc44d)}};
  // These colours are keyed by role, whereas the grades above go by position, so the order of
  // those must not change.
  lobby.EquipRoleColors = {{eBeastRole::Tank, Color::Hex(0x4aa8ff)},
                           {eBeastRole::Close, Color::Hex(0xf2545b)},
                           {eBeastRole::Long, Color::Hex(0x3fae5a)},
                           {eBeastRole::Fly, Color::Hex(0xe58a12)}};
}

}  // namespace

void BuildLobbyScene(Ref<Object> scene) {
  auto root = Object::Create("SubScene_Lobby", scene);
  root->Layer = layout::kLobbyLayer;
  SubScene_Lobby& lobby = *root->Add<SubScene_Lobby>();
  SetColors(lobby);
  lobby.BeastParent = Object::Create("Beasts", root);

  // The canvas covers the whole screen. The area is its part below the battle band; the tutorial stretches
  // it, and so slides the terrace and the main menu out of sight.
  lobby.Canvas =
      kit::Canvas(root, "Canvas", {.distance = layout::kCanvasDistance, .order = layout::kLobbyCanvasOrder});
  lobby.CanvasRect = lobby.Canvas->Rect();
  auto area = kit::Group(lobby.Canvas, "LobbyArea");
  lobby.LobbyAreaRect = kit::RectOf(area);
  // A marker of one unit on the area's upper edge, which moves with that edge when the area is
  // stretched.
  lobby.LobbyTop = kit::Group(area, "LobbyTop", {.size = {1, 1}, .anchor = kit::kTop});
  BuildPenGround(area, lobby);

  // Only these two are set here. The other groups stay empty until the lines below and
  // BuildMainMenu fill them.
  LobbyStage stage{.lobby = lobby, .root = root};
  // In an area 432 high this comes to 296, with its centre 12 below the middle: 56 remain free at
  // the bottom for the menu and 80 at the top for the terrace.
  stage.yard = kit::Group(area, "Yard", lobby_place::kOverThePen);
  BuildMainMenu(area, stage);
  stage.terrace = kit::Group(area, "Terrace", lobby_place::kTerrace);
  lobby.Terrace = kit::RectOf(stage.terrace);
  BuildWalletBar(lobby.Canvas->Host(), lobby);
  stage.overlay = kit::Group(lobby.Canvas, "Overlay");
  stage.windows = kit::Group(lobby.Canvas, "Windows");
  kit::SortApart(stage.windows, layout::kLobbyWindowOrder);

  BuildScreens(stage);
  BuildEndingCurtains(root, lobby);
}

}  // namespace content
