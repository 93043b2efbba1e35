#include "desktop/Launch.h"

#include <nlohmann/json.hpp>
#include <random>

#include "content/Content.h"
#include "content/kit/Showcase.h"
#include "content/kit/SpriteReference.h"
#include "core/assets/ResLoader.h"
#include "data/UserProperty.h"
#include "data/save/SaveText.h"
#include "desktop/StandInSdk.h"
#include "desktop/StandInStore.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/package/Package.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"

namespace desktop {
namespace {

void storeSave(const std::filesystem::path& file) {
  auto text = engine::Files::Read(file);
  if (!text) throw std::runtime_error("Cannot read the save " + file.string());
  // Checked before parsing, so that the error can name the file.
  if (!Json::accept(*text)) throw std::runtime_error("The save " + file.string() + " is not JSON");

  // What a new player has is known only once the tables are read.
  UserProperty::BeforeLoad = [members = Json::parse(*text), file] {
    UserProperty::SetUserToNewPlayer();
    Json whole = UserProperty::GetSaveObject();
    for (const auto& [name, value] : members.items()) {
      if (!whole.contains(name)) engine::Log::Error("A save has no member " + name);
    }
    // A merge patch lets a save hold only some members: those it leaves out keep a new player's
    // values. Objects merge member by member, arrays are replaced whole, and a null removes the
    // member.
    whole.merge_patch(members);
    if (!save::TryLoad(whole.dump())) engine::Log::Error("The save " + file.string() + " does not load");
    engine::Store::Set(UserProperty::SAVE_KEY, whole.dump());
  };
}

}  // namespace

void Prepare(const LaunchOptions& options) {
  if (options.verbose) engine::Log::Threshold = engine::Log::Level::Debug;
  engine::Package::ShippedFolder();
  if (!options.settings.empty()) engine::Settings::OverrideFromFile(options.settings);
  // The folder must be open before the store loads from it.
  engine::Files::Open(options.dataDir.empty() ? engine::Files::DefaultFolder() : options.dataDir);
  // The game says which of its stores hold a save that loads.
  engine::Store::WaitsForVouch = true;
  engine::Store::Load();
  // Before anything is read from the package, the window's icon included.
  KestruneTools::ResLoader::MountLocalVersion();
  if (!options.save.empty()) storeSave(options.save);
  // A given seed of 0 still counts as given.
  engine::Random::Seed(options.seed ? *options.seed : std::random_device()());
}

void Start(const LaunchOptions& options) {
  Nimbra::OutsideSdk::Install(std::make_unique<StandInSdk>());
  StorePlugIn::Install(std::make_unique<StandInStore>());
  content::RegisterAll();
  engine::Scenes::Register("Showcase", kit::BuildShowcase);
  engine::Scenes::Register("SpriteReference", kit::BuildSpriteReference);
  // Comes last, because the scene named in the options may be one of those registered above.
  engine::Scenes::LoadNow(options.scene);
}

void Stop() {
  // Goes first, so that anything stored on entering the background is flushed too.
  engine::Application::SetInBackground(true);
  engine::Store::Flush();
}

}  // namespace desktop
