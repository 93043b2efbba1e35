/*
 * Looks sprites up by name in the art index; Find answers null for an unknown name, while Get
 * builds on it and throws, so its result is never null.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/ArtIndex.h"

namespace engine {

const Sprite* Sprite::Find(std::string_view name) {
  const auto& sprites = ArtIndex::Get().sprites;
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : &found->second;
}

const Sprite* Sprite::Get(std::string_view name) {
  const Sprite* sprite = Find(name);
  if (!sprite) throw std::out_of_range(fmt::format("there is no sprite \"{}\"", name));
  return sprite;
}

}  // namespace engine
