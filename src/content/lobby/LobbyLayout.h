// Where everything goes on the lobby's screen. A screen's builder takes a LobbyStage, hangs its objects under
// one of its groups, binds them on `lobby`, and is called from BuildScreens in LobbyScene.cpp.
//
//   432 +------------------------------------+
//       |       [ ][ ][ ][ ][ ]       help   |  terrace: seen on every tab
//   352 +------------------------------------+
//       | count  tips                        |  yard and lobbyView, or else one page
//       | offers  returning beasts   mutant  |
//       | auto         creator       trash   |
//    56 +------------------------------------+
//       | lobby gear beasts upgrade ... shop |
//     0 +------------------------------------+
//
// Every page hides the pen's beasts by pushing out the camera's near plane, so whatever a page shows, sprites
// and particles too, must stay at the canvas's own z.
#pragma once

#include "content/kit/Kit.h"

class SubScene_Lobby;

namespace content {

struct LobbyStage {
  SubScene_Lobby& lobby;

  // 360 x 80.
  Ref<Object> terrace;
  // Both 360 x 296, over the pen. The yard is always active, and merely covered by the pages. The view is
  // active on the first tab only.
  Ref<Object> yard, lobbyView;

  // The pages: cream, empty, and active while their tab is selected. These two are 348 x 286,
  Ref<Object> equipPage, beastPage;
  // and these, which lie under a row of tabs, 348 x 250.
  Ref<Object> createPage, battlePage, inventPage;
  Ref<Object> questPage, bookPage, bossPage;
  Ref<Object> shopAdPage, shopPaidPage, shopGamePage;

  // The whole screen, over the pages and the main menu: for what is dragged, and for tooltips.
  Ref<Object> overlay;
  // The whole screen, over everything else of the lobby and over a held beast.
  Ref<Object> windows;
  // The sub-scene's own object, for further canvases.
  Ref<Object> root;
};

namespace lobby_place {

// In the lobby's area.
inline constexpr kit::Place kTerrace{{0, -40}, {0, 80}, kit::kTop};
inline constexpr kit::Place kOverThePen{{0, -12}, {0, -136}};

// On the terrace. Five slots of 56 with gaps of 4 fill their row. The options button is in the wallet bar.
inline constexpr kit::Place kLaneSlots{{0, 44}, {296, 56}, kit::kBottom};

// In the yard or the view.
inline constexpr kit::Place kTipBanner{{42, -4}, {268, 20}, kit::kTop};
inline constexpr kit::Place kReturnQueue{{0, -38}, {220, 26}, kit::kTop};
inline constexpr kit::Place kMutantMachine{{-34, -60}, {62, 66}, kit::kTopRight};
// Columns of round buttons, 32 each: the offers, and the store's services.
inline constexpr kit::Place kOfferButtons{{20, -100}, {32, 140}, kit::kTopLeft};
inline constexpr kit::Place kServiceButtons{{-19, -134}, {32, 68}, kit::kTopRight};

// On a page.
inline constexpr kit::Place kPageHelp{{-15, -15}, {24, 24}, kit::kTopRight};

}  // namespace lobby_place
}  // namespace content
