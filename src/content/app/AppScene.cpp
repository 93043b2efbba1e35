/*
 * Builds the App object and fills in the references it holds: two cameras, sound, timer, UI
 * service and loading curtain. What needs an object of its own hangs below the root, and the rest
 * are components on the root itself.
 */
#include "content/app/AppScene.h"

#include "battle/stage/beasts/BattleCamera.h"
#include "content/app/ServiceViews.h"
#include "core/App.h"
#include "core/AppTimer.h"
#include "core/GetCountryISO.h"
#include "core/Layout.h"
#include "core/LoadingCurtain.h"
#include "core/sound/SoundSystem.h"
#include "data/GameData.h"
#include "engine/ui/Canvas.h"
#include "platform/store/LocalNotification.h"
#include "platform/store/RatePopup.h"

namespace content {
namespace {

using engine::Camera;

// The camera stands at half the world's height and sees that much up and down, so its view runs
// from y = 0 to the top. A world 40 high would give a y of 20 and a size of 20.
Ref<Camera> BuildCamera(Ref<Object> parent, std::string name, int layer, int depth) {
  const float halfHeight = layout::kWorldSize.y / 2;
  auto camera = Object::Create(std::move(name), parent, {0, halfHeight, layout::kCameraZ})->Add<Camera>();
  camera->OrthographicSize = halfHeight;
  camera->LayerMask = 1u << layer;
  camera->Depth = depth;
  camera->Near = layout::kNearClip;
  camera->Far = layout::kFarClip;
  return camera;
}

// GameScreen fits it to the band when the world loads.
Ref<Camera> BuildBattleCamera(Ref<Object> parent) {
  auto camera = BuildCamera(parent, "BattleCamera", layout::kBattleLayer, layout::kBattleCameraDepth);
  camera->Background = Color::Hex(0x8fd0f5);
  camera->Host()->Add<BattleCameraDirector>();
  camera->Host()->Add<BattleCameraZoomInOut>();
  camera->Host()->Add<BattleCameraSizeInitializer>();
  return camera;
}

}  // namespace

void BuildAppScene(Ref<Object> stage) {
  auto root = Object::Create("App", stage);
  auto app = root->Add<App>();

  app->BattleCamera = BuildBattleCamera(root);
  app->LobbyCamera = BuildCamera(root, "LobbyCamera", layout::kLobbyLayer, layout::kLobbyCameraDepth);
  // Added to the mask with an or, so the camera keeps its own layer and draws the beasts' layer as
  // well.
  app->LobbyCamera->LayerMask |= 1u << GameData::LobbyBeastLayer;
  app->Sound = Object::Create("Sound", root)->Add<SoundSystem>();
  app->GetNativeInfo = root->Add<GetCountryISO>();
  app->AppTimer = root->Add<AppTimer>();
  app->UI = BuildUIService(root);
  app->LoadingCurtain = BuildLoadingCurtain(root);
  // The curtain's component sits on the canvas object, so the scaler is found on the same host.
  app->LoadingCurtainCanvasScaler = app->LoadingCurtain->Host()->Get<engine::CanvasScaler>();
  app->RatePopup = root->Add<RatePopup>();
  root->Add<Pellowick::Service::LocalNotification>();
}

}  // namespace content
