// The rectangle of an object on a canvas. Its pivot is the object's origin, so the object may also be moved
// directly. It hangs from anchors, which are shares of the parent's rectangle and may lie outside 0..1; when
// they lie apart it stretches with the parent. Everything here is right at once, also on hidden objects.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  // These two keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 share);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // How much larger it is than the span of its anchors: simply the size, when they lie together.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return size; }
  void SetSize(Vec2 newSize);

  // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);

  // Around the pivot.
  Box LocalBox() const { return {-pivot * size, (1.f - pivot) * size}; }
  Box WorldBox() const;

  void OnAttached() override;
  void OnParentChanged() override;

 private:
  Ref<RectTransform> parentRect() const;
  void place(Vec2 anchoredPosition, bool pivotMoved = false);

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{100};
  // Worked out from the above and the parent's rectangle.
  Vec2 size{100}, anchorPoint{0};
  bool hangsInRect = false;
};

// A component on an object with a rectangle, which it adds when there is none.
class Widget : public Component {
 public:
  Ref<RectTransform> Rect() const { return rect; }

  // Also on hidden objects.
  virtual void OnResized() {}

  void OnAttached() override;

 private:
  Ref<RectTransform> rect;
};

}  // namespace engine
