#include "content/Content.h"

#include <fmt/format.h>

#include "Version.h"
#include "content/app/AppScene.h"
#include "content/app/TitleScene.h"
#include "content/battle/BattleScene.h"
#include "content/catalogues/Catalogues.h"
#include "content/lobby/LobbyScene.h"
#include "content/world/WorldScene.h"
#include "core/assets/Assets.h"
#include "engine/scene/Scenes.h"

namespace content {
namespace {

// The last three lines are the bundle version, the version that players see, and the patch count. Saves are
// stamped with the bundle version, and one below 1058 is taken for a save that is owed compensations.
constexpr auto kBuildInfo = "Tumbrelix\ndesktop\nrelease\n1100\n{}\n0";

}  // namespace

void RegisterAll() {
  Assets::Register<TextAsset>("BuildInfo",
                              [](TextAsset& info) { info.Text = fmt::format(kBuildInfo, kGameVersion); });
  RegisterCatalogues();

  engine::Scenes::Register("App", BuildAppScene);
  engine::Scenes::Register("Scene_Title", BuildTitleScene);
  engine::Scenes::Register("Scene_World", BuildWorldScene);
  engine::Scenes::Register("SubScene_Battle", BuildBattleScene);
  engine::Scenes::Register("SubScene_Lobby", BuildLobbyScene);
}

}  // namespace content
