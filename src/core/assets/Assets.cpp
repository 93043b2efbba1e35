/*
 * Keeps a registry of named makers and builds each asset at its first lookup, then hands out that
 * same instance. Sounds and sprites are found through the engine's own lookups, and tables are
 * read straight from the package. Scene loads and unloads go to the engine with a completion that
 * the caller can cancel.
 */
#include "core/assets/Assets.h"

#include "data/Encrypt.h"
#include "data/KeyStore.h"
#include "data/ParseInfo.h"
#include "engine/audio/Audio.h"
#include "engine/package/Package.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

// The asset is null until first asked for; the maker stays beside it afterwards.
struct Entry {
  std::function<std::shared_ptr<Asset>()> make;
  std::shared_ptr<Asset> asset;
};

// A local static is built on first use, so registering during static initialisation works in
// whatever order the source files start.
Dictionary<std::string, Entry>& allAssets() {
  static Dictionary<std::string, Entry> all;
  return all;
}

// Passes a completion on until it is cancelled.
class Listening {
 public:
  // The completion and the canceler share one action through the pointer, so clearing it in either
  // is seen by both.
  explicit Listening(Action done) : done(std::make_shared<Action>(std::move(done))) {}

  Action Completion() const {
    // The action is taken out before it runs, so it runs at most once, even if the completion is
    // called again from inside it.
    return [done = done] { Call(std::exchange(*done, nullptr)); };
  }
  Action Canceler() const {
    return [done = done] { *done = nullptr; };
  }

 private:
  std::shared_ptr<Action> done;
};

}  // namespace

void Assets::add(const std::string& name, std::function<std::shared_ptr<Asset>()> make) {
  // A repeated name is ignored without an error, and its maker never runs.
  if (!allAssets().Contains(name)) allAssets().Add(name, {std::move(make)});
}

Asset& Assets::get(const std::string& name) {
  Entry& entry = allAssets().At(name);
  if (!entry.asset) entry.asset = entry.make();
  return *entry.asset;
}

const AudioClip* Assets::GetMusic(const std::string& name) {
  if (const AudioClip* clip = AudioClip::Find(name)) return clip;
  // A name that exists as something other than a sound gives null; only a name unknown everywhere
  // throws.
  if (allAssets().Contains(name) || Sprite::Find(name)) return nullptr;
  throw std::out_of_range("Missing asset " + name);
}

Dictionary<eTable, std::string> Assets::GetAllTables() {
  Encryption::Encrypt::SetDummy(Package::Read(ParseInfo::PathOf(KeyStore::kAssetName)));
  Dictionary<eTable, std::string> tables;
  for (eTable table : EnumValues<eTable>())
    tables.Add(table, Package::Read(ParseInfo::PathOf(EnumName(table))));
  return tables;
}

const TextAsset* Assets::GetBuildInfo() {
  // The check comes first because get throws for an unregistered name, and build info may be
  // absent.
  return allAssets().Contains("BuildInfo") ? GetElement<TextAsset>("BuildInfo") : nullptr;
}

Ref<Object> Assets::GetObject(const std::string& path) {
  const auto* asset = allAssets().Contains(path) ? GetElement<TemplateAsset>(path) : nullptr;
  return asset ? asset->Template : nullptr;
}

const Sprite* Assets::GetTexture(const std::string& name) { return Sprite::Find("Textures/" + name); }

Action Assets::LoadLevelAdditive(const std::string& sceneName, Action done,
                                 std::function<void(float)> progress) {
  // Set before the load starts, so callbacks already see the new name. Unloading leaves it
  // unchanged.
  CurrentSceneName = sceneName;
  // A scene is built in one go, so there is nothing to report between none and all.
  Call(progress, 0.f);
  // The final progress and done travel in one action, so cancelling silences both. The opening 0
  // has been reported by then.
  const Listening listening([done, progress] {
    Call(progress, 1.f);
    Call(done);
  });
  Scenes::Load(sceneName, listening.Completion());
  return listening.Canceler();
}

Action Assets::UnloadLevel(const std::string& sceneName, Action done) {
  const Listening listening(std::move(done));
  Scenes::Unload(sceneName, listening.Completion());
  return listening.Canceler();
}
