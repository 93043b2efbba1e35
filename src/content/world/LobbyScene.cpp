/*
 * Builds the lobby under the stage: the pen, the canvas with its wallet bar, and the curtains for
 * the ending. SubScene_Lobby is added first, because each step stores what it makes there, and the
 * wallet bar needs the canvas to exist.
 */
#include "content/world/LobbyScene.h"

#include "content/kit/Kit.h"
#include "content/world/WalletBar.h"
#include "core/Layout.h"
#include "lobby/SubScene_Lobby.h"

namespace content {
namespace {

using engine::SortingLayer;

// The sprite's name also becomes the object's name.
Ref<Object> Scenery(Ref<Object> parent, std::string sprite, float y, SortingLayer layer, int order) {
  auto renderer =
      Object::Create(sprite, parent, {0, y, layout::kLobbyGroundZ})->Add<engine::SpriteRenderer>();
  renderer->Sprite = engine::Sprite::Get(sprite);
  renderer->Layer = layer;
  renderer->Order = order;
  return renderer->Host();
}

void BuildPen(Ref<Object> root, SubScene_Lobby& lobby) {
  // The tutorial's copy of the floor is placed relative to this object, so moving it shifts that
  // copy too. The back fence shares its layer and lies over it by order; the front fence has the
  // Foreground layer, apart from both.
  lobby.FloorMesh = Scenery(root, "PenGround", 0, SortingLayer::Ground, 0);
  Scenery(root, "PenFenceBack", 33.6f, SortingLayer::Ground, 1);
  Scenery(root, "PenFenceFront", 5.2f, SortingLayer::Foreground, 0);

  // These objects draw nothing themselves; the first three mark heights.
  lobby.LobbyTop = Object::Create("LobbyTop", root, {0, layout::kLobbyTop, 0});
  lobby.Floor = Object::Create("Floor", root, {0, layout::kLobbyFloor, 0});
  lobby.MainMenuTop = Object::Create("MainMenuTop", root, {0, layout::kMainMenuTop, 0});
  lobby.BeastParent = Object::Create("Beasts", root);
}

void BuildEndingCurtains(Ref<Object> root, SubScene_Lobby& lobby) {
  auto canvas = kit::Canvas(root, "EndingCurtains",
                            {.mode = engine::Canvas::Mode::Overlay, .order = layout::kEndingOrder});
  lobby.EndingCurtainWhite = kit::Hidden(kit::Picture(canvas, "White"));
  lobby.EndingCurtainBlack = kit::Hidden(kit::Picture(canvas, "Black", {.color = engine::kBlack}));
}

}  // namespace

void BuildLobbyScene(Ref<Object> stage) {
  auto root = Object::Create("SubScene_Lobby", stage);
  root->Layer = layout::kLobbyLayer;
  SubScene_Lobby& lobby = *root->Add<SubScene_Lobby>();
  BuildPen(root, lobby);

  // The canvas covers the whole screen. LobbyArea is its part below the battle band.
  lobby.Canvas =
      kit::Canvas(root, "Canvas", {.distance = layout::kCanvasDistance, .order = layout::kLobbyCanvasOrder});
  lobby.CanvasRect = lobby.Canvas->Rect();
  lobby.LobbyAreaRect = kit::RectOf(kit::Group(lobby.Canvas, "LobbyArea"));
  BuildWalletBar(lobby.Canvas->Host(), lobby);
  BuildEndingCurtains(root, lobby);
}

}  // namespace content
