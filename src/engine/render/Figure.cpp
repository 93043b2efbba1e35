/*
 * Finds cut-outs in the art index by name and builds their parts as a tree of objects; an unknown
 * name makes Bounds and Build throw, while Exists returns false.
 */
#include "engine/render/Figure.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/ArtIndex.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

const ArtIndex::Cutout& cutout(std::string_view name) {
  const auto& figures = ArtIndex::Get().figures;
  const auto found = figures.find(name);
  if (found == figures.end()) throw std::out_of_range(fmt::format("there is no figure \"{}\"", name));
  return found->second;
}

}  // namespace

bool Figure::Exists(std::string_view name) { return ArtIndex::Get().figures.contains(name); }

Box Figure::Bounds(std::string_view name) { return cutout(name).bounds; }

void Figure::Build(std::string_view name, Ref<Object> root, int firstOrder) {
  std::vector<Ref<Object>> made;
  for (const ArtIndex::Part& part : cutout(name).parts) {
    // Parents come earlier in the list, so theirs is already made: parents -1, 0, 1 give a chain
    // below the root.
    const auto object =
        Object::Create(part.name, part.parent < 0 ? root : made.at(part.parent), {part.position, 0});
    // Before the sprite check, so that indices match the part list even past parts without a
    // sprite.
    made.push_back(object);
    object->SetActive(!part.isHidden);
    if (!part.sprite) continue;
    const auto renderer = object->Add<SpriteRenderer>();
    renderer->Sprite = part.sprite;
    renderer->Order = firstOrder + part.order;
  }
}

}  // namespace engine
