// Turns a clone of a boss's battle template into a harmless exhibit.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {
class Animator;
}

// Takes the place of the battle's receiver of animation events (those of battle/actors/ClipEvents.h, such as
// Attack1HitEvent and FireMainArmament1), and ignores them all.
class UIBossLibraryModelPivot : public engine::Component {};

class UIBossLibraryModel : public engine::Component {
 public:
  Ref<engine::Animator> Animator;
  Ref<Object> Pivot;

  // Leaves the animator disabled.
  void Initialize();

  static void ChangeLayer(Ref<Object> target, int layer) { target->SetLayerDeep(layer); }

  // Collects the sprites that the other two change. It looks no deeper than the first on each branch.
  void FindSpriteRenders(Ref<Object> target);
  // Spares the shadow.
  void ChangeBeastMaterial(const engine::Material& material);
  void SetSpriteColor(Color color);

 private:
  void removeBattleComponents(const Object& object) const;

  Ref<engine::SortingGroup> sortGroup;
  std::vector<Ref<engine::SpriteRenderer>> spriteRenderers;
};
