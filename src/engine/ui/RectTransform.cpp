/*
 * Keeps a rectangle's position and size in step with its parent's. Changes to anchors, pivot, size
 * or parent go through place, which works out anchorPoint and size anew and passes a change of
 * size or pivot on to child rectangles, widgets and the parent's layout. The anchored position is
 * not stored but read back from the object's local position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

namespace engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  // The argument is read with the old anchorPoint, before place replaces it; that keeps the
  // anchored position.
  place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 share) {
  pivot = share;
  place(AnchoredPosition(), true);
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(Host()->LocalPosition()) - anchorPoint; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Host()->SetLocalPosition({anchorPoint + position, Host()->LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta, delta) != delta) place(AnchoredPosition());
}

void RectTransform::SetSize(Vec2 newSize) {
  // Layouts set sizes again and again: rounding noise must not pass for a change.
  constexpr float kNoise = 1e-3f;
  if (glm::distance(newSize, size) < kNoise) return;
  auto parent = parentRect();
  // With anchors at 0 and 1 in a parent 300 wide, a size of 280 gives a delta of -20.
  SetSizeDelta(parent ? newSize - (anchorMax - anchorMin) * parent->size : newSize);
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }

Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.f - pivot); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  place(min + sizeDelta * pivot);
}

Box RectTransform::WorldBox() const { return Host()->World().Apply(LocalBox()); }

void RectTransform::OnAttached() { place(AnchoredPosition(), true); }

// The root of a template has only its anchored position to go by. Anything else stays where the move put it.
void RectTransform::OnParentChanged() {
  Vec3 local = Host()->LocalPosition();
  // Read before place overwrites the flag: it tells whether the object hung in a rectangle before
  // the move.
  bool keepsLocal = hangsInRect;
  place(AnchoredPosition());
  if (keepsLocal) Host()->SetLocalPosition(local);
}

Ref<RectTransform> RectTransform::parentRect() const {
  Object* parent = Host()->RawParent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::place(Vec2 anchoredPosition, bool pivotMoved) {
  auto parent = parentRect();
  Box frame = parent ? parent->LocalBox() : Box{};
  hangsInRect = static_cast<bool>(parent);
  anchorPoint = frame.min + frame.Size() * glm::mix(anchorMin, anchorMax, pivot);
  SetAnchoredPosition(anchoredPosition);

  Vec2 newSize = frame.Size() * (anchorMax - anchorMin) + sizeDelta;
  // Children hang from the local box, so a mere move stops here. A moved pivot shifts that box
  // even at the same size.
  if (std::exchange(size, newSize) == newSize && !pivotMoved) return;
  for (Object* child : Host()->RawChildren()) {
    if (auto rect = child->Get<RectTransform>()) rect->place(rect->AnchoredPosition());
  }
  for (const auto& widget : Host()->GetAll<Widget>()) widget->OnResized();
  if (parent) Layout::MarkDirty(*parent->Host());
}

void Widget::OnAttached() { rect = Host()->GetOrAdd<RectTransform>(); }

}  // namespace engine
