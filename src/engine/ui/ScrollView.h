// Moves a child rectangle behind its own by drag, fling and wheel. A RectMask beside it does the clipping.
// While a finger rests on the content, the row that it went down on stays under it when rows come or go
// around it, past the ends if need be; the list springs back once the finger lifts.
#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollView : public Widget, public PointerHandler {
 public:
  // A child, hung by its top left: an anchored position of 0, 0 is the beginning. Code may move it.
  Ref<RectTransform> Content;
  // An optional scroll bar's thumb, stretched across its parent to show the part in view.
  Ref<RectTransform> Thumb;
  bool Horizontal = false;

  // How far it is scrolled from the beginning, and how far it can be, in canvas units.
  float Offset() const;
  float Range() const;
  // Stops any motion and stays within the range.
  void ScrollTo(float offset);
  // Scrolls as little as brings that rectangle into view.
  void Reveal(const RectTransform& item);

  bool Hears(Pointer event) const override;
  void OnPointer(Pointer event, const PointerData& data) override;
  void OnLateUpdate() override;
  void OnDisabled() override;

 private:
  int axis() const { return Horizontal ? 0 : 1; }
  float along(Vec2 world) const;
  void setOffset(float offset);
  void coast(float seconds);
  void showThumb();
  // Scrolls as far as the object under a resting finger has been moved by a change of the content.
  void keepUnderFinger();

  bool isDragged = false;
  // The row that the finger rests on, and where it was along the list.
  Ref<Object> anchor;
  float anchorAt = 0;
  float grabbedAt = 0, lastOffset = 0, velocity = 0;
  Vec2 thumbSpan{-1};
};

}  // namespace engine
