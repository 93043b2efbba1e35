// A scene, bound to the component on its root. Each operation starts at once and calls `done` in a later
// frame; calling the returned action stops the listening. The asset must outlive what it has started.
#pragma once

#include <string>
#include <vector>

#include "core/assets/Assets.h"

class SceneAssetBase {
 public:
  const std::string SceneName;
  // Each sub-scene's root, hidden until its user shows it.
  Dictionary<std::string, Ref<Object>> SubSceneBindObj;

  bool Loaded() const { return static_cast<bool>(root); }

  // Keeps only the bound root. Throws when the scene is loaded already.
  Action GetLoadObservable(Action done);
  Action GetLoadObservableWithAddLevel(std::vector<std::string> subScenes, Action done);
  // Behind the loading curtain, which then stays up and shows the next load's progress.
  Action GetUnloadObservable(Action done);

 protected:
  using RootTest = bool (*)(const Object&);

  SceneAssetBase(std::string sceneName, RootTest isRoot) : SceneName(std::move(sceneName)), isRoot(isRoot) {}

  Ref<Object> root;

 private:
  void bindSubScene(const std::string& name);

  RootTest isRoot;
};

template <class T>
class SceneAsset : public SceneAssetBase {
 public:
  explicit SceneAsset(std::string sceneName)
      : SceneAssetBase(std::move(sceneName), [](const Object& object) { return bool(object.Get<T>()); }) {}

  Ref<T> Bind() const { return root ? root->template Get<T>() : nullptr; }
};
