/*
 * Keeps the builders and the roots of loaded scenes by name. Loading builds under a template
 * stage, moves the stage's children out as roots and only then wakes their components. Work meant
 * for the next frame is queued in Lifecycle's `sceneChanges`.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

struct State {
  Dictionary<std::string, Scenes::Builder> builders;
  Dictionary<std::string, std::vector<Ref<Object>>> loaded;
  std::string active;
  Event<> activeChanged;
};

State& state() {
  static auto* instance = new State;
  return *instance;
}

void requireKnown(const std::string& name) {
  if (!state().builders.Contains(name)) throw std::out_of_range("There is no scene " + name);
}

void nextFrame(Action change) { Lifecycle::Get().sceneChanges.push_back(std::move(change)); }

}  // namespace

void Scenes::Register(std::string name, Builder build) { state().builders.Add(name, std::move(build)); }

void Scenes::LoadNow(const std::string& name) {
  requireKnown(name);
  auto stage = Object::CreateTemplate(name);
  // Marked at once, so the stage goes at the end of the frame even if the builder throws. The
  // roots have left it by then.
  Destroy(stage);
  state().builders.At(name)(stage);

  auto roots = stage->Children();
  state().loaded.Set(name, roots);
  std::vector<Component*> waking;
  // All roots are linked and have their activity set before the first component is refreshed, so a
  // hook finds the whole scene in place.
  for (const auto& root : roots) {
    root->unlink();
    root->link(nullptr);
    root->propagateActivity(waking);
  }
  for (Component* component : waking) component->refreshLiveness();
  if (state().active.empty()) SetActive(name);
}

void Scenes::Load(const std::string& name, Action done) {
  requireKnown(name);
  // Captures copies, since the caller's arguments may be gone by the next frame.
  nextFrame([name, done] {
    LoadNow(name);
    Call(done);
  });
}

void Scenes::Unload(const std::string& name, Action done) {
  for (const auto& root : state().loaded.At(name)) Destroy(root);
  nextFrame([name, done] {
    Lifecycle::Get().DestroyDoomed();
    state().loaded.Remove(name);
    Call(done);
  });
}

bool Scenes::IsLoaded(const std::string& name) { return state().loaded.Contains(name); }

std::vector<Ref<Object>> Scenes::Roots(const std::string& name) {
  // Works on a copy; the stored list keeps handles to roots destroyed one by one.
  auto roots = state().loaded.At(name);
  std::erase_if(roots, [](const auto& root) { return !root; });
  return roots;
}

std::vector<std::string> Scenes::Loaded() { return state().loaded.Keys(); }

void Scenes::SetActive(const std::string& name) {
  state().active = name;
  // The name changes now, the event comes later: setting "A" then "B" in one frame queues two
  // raises, and both find "B".
  nextFrame([] { state().activeChanged.Raise(); });
}

const std::string& Scenes::Active() { return state().active; }

Event<>& Scenes::OnActiveChanged() { return state().activeChanged; }

}  // namespace engine
