/*
 * Builds a cut-out as a tree of groups, one for each part listed in the art index, and throws for
 * a name the index lacks.
 */
#include "content/kit/Kit.h"
#include "engine/render/ArtIndex.h"

namespace kit {

Ref<Object> Figure(Node parent, std::string name, std::string_view figure, Vec2 at) {
  // A sprite is measured in world units.
  constexpr float kCanvasUnits = 10;

  const auto& figures = engine::ArtIndex::Get().figures;
  const auto found = figures.find(figure);
  if (found == figures.end()) throw std::out_of_range("There is no figure " + std::string(figure));

  auto root = Group(parent, std::move(name), {at, {1, 1}});
  std::vector<Ref<Object>> made;
  for (const auto& part : found->second.parts) {
    // A parent is an index into `made`, so it must be listed before its children; at() throws
    // otherwise.
    auto object = Group(part.parent < 0 ? root : made.at(part.parent), part.name, {.size = {1, 1}});
    if (part.sprite) {
      const engine::Box& bounds = part.sprite->Bounds;
      object->Add<engine::Image>()->Sprite = part.sprite;
      // Puts the pivot on the sprite's own origin: bounds from -1 to 3 give 0.25.
      RectOf(object)->SetPivot(-bounds.min / bounds.Size());
      RectOf(object)->SetSize(bounds.Size() * kCanvasUnits);
    }
    object->SetLocalPosition({part.position * kCanvasUnits, 0});
    object->SetActive(!part.isHidden);
    made.push_back(object);
  }
  return root;
}

}  // namespace kit
