// The game's assets, by name: catalogues, sounds, tables, built-in resources and scenes.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "core/assets/Asset.h"
#include "data/eTable.h"
#include "engine/base/Action.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Object.h"

namespace engine {
struct AudioClip;
struct Sprite;
}  // namespace engine

class TextAsset : public Asset {
 public:
  std::string Text;
};

class TemplateAsset : public Asset {
 public:
  Ref<Object> Template;
};

class Assets {
 public:
  // `fill` runs when the asset is first asked for. The first asset of a name keeps it.
  template <std::derived_from<Asset> T>
  static void Register(const std::string& name, std::function<void(T&)> fill) {
    add(name, [fill]() -> std::shared_ptr<Asset> {
      auto asset = std::make_shared<T>();
      fill(*asset);
      return asset;
    });
  }

  // Lookups throw for an unknown name, and give nothing for an asset of another kind.

  template <std::derived_from<Asset> T>
  static T* GetElement(const std::string& name) {
    return dynamic_cast<T*>(&get(name));
  }
  static const engine::AudioClip* GetMusic(const std::string& name);
  static const engine::AudioClip* GetSFX(const std::string& name) { return GetMusic(name); }
  // Fills the key store, and returns every table's text, still enciphered. They are read afresh each time.
  static Dictionary<eTable, std::string> GetAllTables();

  // Built-in resources need no package, and give nothing when they are missing.

  static const TextAsset* GetBuildInfo();
  static Ref<Object> GetObject(const std::string& path);
  static const engine::Sprite* GetTexture(const std::string& name);
  template <class T>
  static Ref<T> GetEffect(const std::string& name) {
    auto effect = GetObject("effects/" + name);
    return effect ? effect->Get<T>() : nullptr;
  }

  // Scenes. Calling the returned action stops the listening, but not the work.

  // The scene whose load began last.
  static inline std::string CurrentSceneName;

  static Action LoadLevelAdditive(const std::string& sceneName, Action done,
                                  std::function<void(float)> progress = {});
  static Action UnloadLevel(const std::string& sceneName, Action done = {});

 private:
  static void add(const std::string& name, std::function<std::shared_ptr<Asset>()> make);
  static Asset& get(const std::string& name);
};
