/*
 * Enabled renderers and sorting groups join a roster shared by their kind, and leave it through
 * the slot they joined with. Drawing hands the painter local shapes with the host's world
 * transform and tint.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// A flipped box runs backwards, which mirrors what is drawn into it.
Box localBox(const SpriteRenderer& renderer) {
  if (!renderer.Sprite) return {};
  const Vec2 flip(renderer.FlipX ? -1 : 1, renderer.FlipY ? -1 : 1);
  // Mirrors about the sprite's origin, not its middle: x from -1 to 3 becomes min 1, max -3.
  return {renderer.Sprite->Bounds.min * flip, renderer.Sprite->Bounds.max * flip};
}

}  // namespace

Roster<Renderer>& Renderer::Live() {
  static Roster<Renderer> renderers;
  return renderers;
}

bool Renderer::IsDrawnBy(const Camera& camera) const { return camera.Sees(HostObject()); }
void Renderer::OnEnabled() { Live().Add(this, slot); }
void Renderer::OnDisabled() { Live().Remove(slot); }

Roster<SortingGroup>& SortingGroup::Live() {
  static Roster<SortingGroup> groups;
  return groups;
}

void SortingGroup::OnEnabled() { Live().Add(this, slot); }
void SortingGroup::OnDisabled() { Live().Remove(slot); }

Box SpriteRenderer::WorldBounds() const {
  const Box box = localBox(*this);
  // Puts a flipped box's corners back in order, so 1 and -3 become -3 and 1.
  return Host()->World().Apply(Box{glm::min(box.min, box.max), glm::max(box.min, box.max)});
}

void SpriteRenderer::Draw(Painter& painter) {
  if (Sprite)
    painter.DrawSprite(Sprite, Host()->World(), localBox(*this), Color * Host()->WorldTint(), Material);
}

void MeshRenderer::Draw(Painter& painter) {
  // Depth is dropped, and an index outside Vertices throws.
  const auto corner = [&](size_t i) { return Vec2(Vertices.at(Triangles[i])); };
  // Adding 2 to i, not subtracting it from the unsigned size, keeps an empty list from wrapping;
  // one or two leftover indices are ignored.
  for (size_t i = 0; i + 2 < Triangles.size(); i += 3) {
    painter.DrawTriangle(Host()->World(), {corner(i), corner(i + 1), corner(i + 2)}, Host()->WorldTint(),
                         Material);
  }
}

void TextMesh::Draw(Painter& painter) {
  // DrawText takes no material, so only its tint reaches the text.
  painter.DrawText(Text, Style, Host()->World(), {}, Material.Tint * Host()->WorldTint());
}

}  // namespace engine
