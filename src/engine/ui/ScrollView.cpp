/*
 * Scrolls by moving the content's anchored position. OnPointer handles the finger and the wheel;
 * OnLateUpdate then measures the speed of a drag, holds the touched row still, or coasts and
 * springs back. Wheel and code scrolls go through ScrollTo, which clamps, while drag, hold and
 * coasting call setOffset directly and so may pass the ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Rates are per real second, lengths in canvas units.
constexpr float kFriction = 3, kSpringRate = 14, kVelocitySmoothing = 20;
constexpr float kRestSpeed = 4, kRestDistance = 0.1f;
constexpr float kWheelStep = 48;
// How far the content can be pulled past an end.
constexpr float kMaxOverpull = 70;

}  // namespace

float ScrollView::Offset() const {
  Vec2 position = Content->AnchoredPosition();
  return Horizontal ? -position.x : position.y;
}

float ScrollView::Range() const { return std::max(0.f, (Content->Size() - Rect()->Size())[axis()]); }

void ScrollView::ScrollTo(float offset) {
  Layout::Flush();
  velocity = 0;
  // A scroll that was asked for moves the content under the finger, as it should.
  anchor = nullptr;
  setOffset(std::clamp(offset, 0.f, Range()));
}

void ScrollView::Reveal(const RectTransform& item) {
  Layout::Flush();
  auto span = [this](const Box& box) { return std::minmax({along(box.min), along(box.max)}); };
  auto [itemLast, itemFirst] = span(item.WorldBox());
  auto [viewLast, viewFirst] = span(Rect()->WorldBox());
  // Values grow towards the beginning. With a view from -200 to 0, an item from -260 to -210 gives
  // min(60, 210) and scrolls on by 60; one from 20 to 70 gives min(0, -70) and scrolls back by 70.
  // For an item longer than the view, the first edge decides.
  ScrollTo(Offset() + std::min(std::max(0.f, viewLast - itemLast), viewFirst - itemFirst));
}

bool ScrollView::Hears(Pointer event) const {
  using enum Pointer;
  return event == Enter || event == BeginDrag || event == Drag || event == EndDrag || event == Wheel;
}

void ScrollView::OnPointer(Pointer event, const PointerData& data) {
  if (event == Pointer::Wheel) {
    ScrollTo(Offset() - data.wheel * kWheelStep);
  } else if (event == Pointer::Enter) {
    velocity = 0;
    // The row, which only the list's layout moves: what is in it may pulse and bob.
    anchor = Content ? data.over : nullptr;
    while (anchor && anchor->Parent() != Content->Host()) anchor = anchor->Parent();
    if (anchor) anchorAt = along(Vec2(anchor->Position()));
  } else if (event == Pointer::BeginDrag) {
    anchor = nullptr;
    isDragged = true;
    lastOffset = Offset();
    // Taken from the press, so the stretch covered before the drag began is made up at the first
    // Drag.
    grabbedAt = along(data.pressWorld) - lastOffset;
  } else if (event == Pointer::EndDrag) {
    isDragged = false;
  } else if (isDragged) {
    float wanted = along(data.world) - grabbedAt;
    float within = std::clamp(wanted, 0.f, Range());
    float beyond = wanted - within;
    // Resistance grows with the pull: 140 too far shows as 140 * 70 / 280 = 35, and no pull
    // reaches 70.
    setOffset(within + beyond * kMaxOverpull / (std::abs(beyond) + 2 * kMaxOverpull));
  }
}

void ScrollView::OnLateUpdate() {
  float seconds = Clock::RealDelta();
  if (!Content || seconds <= 0) return;
  if (isDragged) {
    float moved = Offset() - std::exchange(lastOffset, Offset());
    velocity = Lerp(velocity, moved / seconds, kVelocitySmoothing * seconds);
  } else if (anchor && Input::TouchHeld()) {
    keepUnderFinger();
  } else {
    anchor = nullptr;
    coast(seconds);
  }
  showThumb();
}

void ScrollView::OnDisabled() {
  // EndDrag does not reach a handler that is not live, so the drag is ended here.
  isDragged = false;
  velocity = 0;
  anchor = nullptr;
}

void ScrollView::keepUnderFinger() {
  constexpr float kStill = 0.01f;
  if (!anchor->ActiveInHierarchy()) {
    anchor = nullptr;
    return;
  }
  Layout::Flush();
  // New rows above that push this one down by 30 give -30, and the offset grows by 30 to bring it
  // back.
  const float moved = along(Vec2(anchor->Position())) - anchorAt;
  if (std::abs(moved) < kStill) return;
  setOffset(Offset() - moved);
  Layout::Flush();
}

// A world point along the direction in which a finger scrolls onwards.
float ScrollView::along(Vec2 world) const {
  Vec3 local = Host()->World().Undo({world, 0});
  return Horizontal ? -local.x : local.y;
}

void ScrollView::setOffset(float offset) {
  Vec2 position = Content->AnchoredPosition();
  position[axis()] = Horizontal ? -offset : offset;
  Content->SetAnchoredPosition(position);
}

void ScrollView::coast(float seconds) {
  float offset = Offset() + velocity * seconds;
  float beyond = offset - std::clamp(offset, 0.f, Range());
  if (velocity == 0 && beyond == 0) return;

  // Past an end the speed dies at a rate of 28 instead of 3, while the overshoot itself shrinks at
  // 14.
  velocity *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpringRate) * seconds);
  if (std::abs(velocity) < kRestSpeed) velocity = 0;
  float left = std::abs(beyond) < kRestDistance ? 0 : beyond * std::exp(-kSpringRate * seconds);
  setOffset(offset - beyond + left);
}

void ScrollView::showThumb() {
  if (!Thumb) return;
  float view = Rect()->Size()[axis()], whole = view + Range();
  // With a view of 200, a range of 600 and an offset of 200 the span is 0.25 to 0.5. Past an end
  // the clamp shortens the thumb.
  Vec2 span = glm::clamp(Vec2(Offset(), Offset() + view) / whole, 0.f, 1.f);
  if (std::exchange(thumbSpan, span) == span) return;
  Thumb->Host()->SetActive(Range() > 0);
  if (Horizontal) {
    Thumb->SetAnchors({span.x, 0}, {span.y, 1});
  } else {
    Thumb->SetAnchors({0, 1 - span.y}, {1, 1 - span.x});
  }
}

}  // namespace engine
