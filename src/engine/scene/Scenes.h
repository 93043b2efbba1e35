// Scenes are functions that build object trees. They load beside one another. Objects made later belong to no
// scene unless they hang under one of its roots, and so outlast every unload.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Action.h"
#include "engine/scene/Ref.h"

namespace engine {

struct Scenes {
  // Builds under `stage`, where no hook runs. Its children then become the scene's roots and wake together.
  using Builder = std::function<void(Ref<Object> stage)>;

  static void Register(std::string name, Builder build);

  // Builds the scene now. The first scene loaded becomes the active one, and the next frame says so.
  static void LoadNow(const std::string& name);
  // These two do their work in the next frame and then call `done`. An unknown name throws at once.
  static void Load(const std::string& name, Action done = {});
  static void Unload(const std::string& name, Action done = {});

  static bool IsLoaded(const std::string& name);
  static std::vector<Ref<Object>> Roots(const std::string& name);
  // In the order of loading.
  static std::vector<std::string> Loaded();

  static void SetActive(const std::string& name);
  static const std::string& Active();
  static Event<>& OnActiveChanged();
};

}  // namespace engine
