// The measures, camera layers and drawing orders that every scene agrees on.
#pragma once

#include "engine/base/Math.h"

namespace layout {

// The screen is 36 x 64 world units, with the origin in the middle of its bottom edge.
inline constexpr Vec2 kWorldSize{36, 64};
inline constexpr float kLobbyTop = 43.2f;
inline constexpr float kBattleHeight = kWorldSize.y - kLobbyTop;

// The lobby's marks: the lower edge of the lane terrace and the upper edge of the main menu.
inline constexpr float kLobbyFloor = 36;
inline constexpr float kMainMenuTop = 5.6f;

// Ten canvas units to one of the world. Popups are measured on a canvas half as fine.
inline constexpr Vec2 kCanvasSize{360, 640};
inline constexpr Vec2 kBattleCanvasSize{360, 208};
inline constexpr Vec2 kPopupCanvasSize{180, 320};

// The lobby's wallet bar lies across the top of the battle band, in canvas units.
inline constexpr float kTopBarHeight = 32;

// Actors stand near z 0, and canvases and the lobby's ground further from the cameras. So a tab that pushes
// the near plane out to kNearClipCropped hides the lobby's actors and leaves the rest.
inline constexpr float kCameraZ = -10;
inline constexpr float kCanvasDistance = 20;
inline constexpr float kLobbyGroundZ = 15;
inline constexpr float kNearClip = 0.3f, kNearClipCropped = 15;
inline constexpr float kFarClip = 50, kFarClipCropped = 6;

// Object::Layer. Each camera sees one layer. A new object takes its parent's layer but a clone keeps its
// template's, so whatever is cloned into the lobby needs SetLayerDeep(kLobbyLayer), there or on its template.
inline constexpr int kBattleLayer = 0;
inline constexpr int kLobbyLayer = 5;
inline constexpr int kBossLibraryLayer = 29;
inline constexpr int kEndingLayer = 30;

// The lobby camera covers the whole screen and draws over the battle.
inline constexpr int kBattleCameraDepth = 0;
inline constexpr int kLobbyCameraDepth = 1;
inline constexpr int kBossLibraryCameraDepth = 2;
inline constexpr int kEndingCameraDepth = 3;

// Orders in the UI sorting layer, for canvases that a camera draws.
inline constexpr int kBattleHudOrder = 0;
inline constexpr int kLobbyCanvasOrder = -5;
inline constexpr int kLobbyWindowOrder = 20;

// Orders of the canvases that lie over every camera.
inline constexpr int kTutorialOrder = 100;
inline constexpr int kEndingOrder = 200;
inline constexpr int kConsentOrder = 300;
inline constexpr int kBlockerOrder = 400;
inline constexpr int kLoadingCurtainOrder = 500;
inline constexpr int kPopupOrder = 600;
inline constexpr int kToastOrder = 700;
inline constexpr int kStandInOrder = 750;
inline constexpr int kScreenMaskOrder = 800;

}  // namespace layout
