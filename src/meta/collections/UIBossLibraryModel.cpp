/*
 * Strips a cloned battle template down for display and puts it on the library's layer; the two
 * sprite changers work on a list that FindSpriteRenders must fill first.
 */
#include "meta/collections/UIBossLibraryModel.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/animation/Animator.h"

using namespace engine;

namespace {

// A child named Debris goes with all beneath it, so the search descends only into the others.
void DestroyDebris(const Object& object) {
  for (const auto& child : object.Children())
    child->Name == "Debris" ? Destroy(child) : DestroyDebris(*child);
}

}  // namespace

void UIBossLibraryModel::Initialize() {
  removeBattleComponents(*Host());
  DestroyDebris(*Host());

  Pivot = Host()->FindDeep("Pivot");
  Animator = Pivot->Get<engine::Animator>();
  Animator->SetEnabled(false);
  removeBattleComponents(*Pivot);
  for (const auto& child : Pivot->Children()) {
    if (child->Name == "Shadow") Destroy(child);
  }

  sortGroup = Pivot->GetOrAdd<SortingGroup>();
  sortGroup->Layer = SortingLayer::UI;
  sortGroup->Order = -1;
  ChangeLayer(Host(), GameData::LobbyLibraryLayer);
  Pivot->Add<UIBossLibraryModelPivot>();
}

// Only the given object is cleaned, not its children, so Initialize calls this for the root and
// again for the pivot. This component sits on the root and has to spare itself.
void UIBossLibraryModel::removeBattleComponents(const Object& object) const {
  for (const auto& component : object.GetAll<Component>()) {
    const bool stays = &*component == this || component.As<engine::Animator>() ||
                       component.As<SortingGroup>() || component.As<UIBossLibraryModelPivot>();
    if (!stays) Destroy(component);
  }
}

void UIBossLibraryModel::FindSpriteRenders(Ref<Object> target) {
  for (const auto& child : target->Children()) {
    const auto sprite = child->Get<SpriteRenderer>();
    if (!sprite) {
      FindSpriteRenders(child);
    } else if (std::ranges::count(spriteRenderers, sprite) == 0) {
      // Checked for duplicates, so that collecting the same branch twice keeps one entry per
      // sprite.
      spriteRenderers.push_back(sprite);
    }
  }
}

void UIBossLibraryModel::ChangeBeastMaterial(const Material& material) {
  for (const auto& sprite : spriteRenderers) {
    if (sprite->Host()->Name != "BottomShadow") sprite->Material = material;
  }
}

void UIBossLibraryModel::SetSpriteColor(Color color) {
  for (const auto& sprite : spriteRenderers) sprite->Color = color;
}
