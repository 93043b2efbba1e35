/*
 * Loads a scene on top of the running ones, reduces it to the one root that carries its component,
 * and unloads it again behind the curtain. Loading binds that root first, then makes the scene
 * active and only then calls `done`, so `done` can already use the bound component. Sub-scenes are
 * loaded after the main scene, and each is bound, given its camera and hidden.
 */
#include "core/assets/SceneAsset.h"

#include "core/App.h"
#include "core/LoadingCurtain.h"
#include "core/pages/SubScene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// Finds the first root that passes the test, and destroys all the others.
Ref<Object> KeepOneRoot(const std::string& sceneName, bool (*isRoot)(const Object&)) {
  Ref<Object> kept;
  for (const auto& root : Scenes::Roots(sceneName)) {
    if (!kept && isRoot(*root)) {
      kept = root;
    } else {
      // Also reached by a second root that would pass the test, since only the first is kept.
      Destroy(root);
    }
  }
  if (!kept) throw std::runtime_error("No root of " + sceneName + " carries the scene's component");
  return kept;
}

}  // namespace

Action SceneAssetBase::GetLoadObservable(Action done) {
  if (Loaded()) throw std::logic_error("Unload first!");
  return Assets::LoadLevelAdditive(SceneName, [this, done] {
    root = KeepOneRoot(SceneName, isRoot);
    Scenes::SetActive(SceneName);
    Call(done);
  });
}

Action SceneAssetBase::GetLoadObservableWithAddLevel(std::vector<std::string> subScenes, Action done) {
  return GetLoadObservable([this, subScenes, done] {
    // Without sub-scenes no callback below would ever run, so `done` is called here.
    if (subScenes.empty()) Call(done);
    // Shared by the callbacks, which may come in any order: with three sub-scenes it goes 3, 2, 1,
    // 0, and the one that reaches 0 calls `done`.
    auto pending = std::make_shared<size_t>(subScenes.size());
    for (const auto& name : subScenes) {
      Assets::LoadLevelAdditive(name, [this, name, pending, done] {
        bindSubScene(name);
        if (--*pending == 0) Call(done);
      });
    }
  });
}

void SceneAssetBase::bindSubScene(const std::string& name) {
  auto subRoot = KeepOneRoot(name, [](const Object& object) { return bool(object.Get<SubScene>()); });
  SubSceneBindObj.Add(name, subRoot);
  subRoot->Get<SubScene>()->Canvas->SetWorldCamera(App::Instance()->GetSceneCamera(name));
  subRoot->SetActive(false);
}

Action SceneAssetBase::GetUnloadObservable(Action done) {
  const auto curtain = App::Instance()->LoadingCurtain;
  // Empty until the fade has ended and the unload begins, so that the returned action can stop
  // whichever of the two is under way.
  const auto cancelUnload = std::make_shared<Action>();
  const Action unloaded = [this, curtain, done] {
    root = nullptr;
    StartGlobalRoutine(curtain->Loading());
    Call(done);  // last, since it may be the end of this asset
  };
  const RoutineHandle fadeIn = StartGlobalRoutine(
      curtain->LoadScreenFadeIn(),
      [this, cancelUnload, unloaded] { *cancelUnload = Assets::UnloadLevel(SceneName, unloaded); });
  return [fadeIn, cancelUnload] {
    fadeIn.Stop();
    Call(*cancelUnload);
  };
}
