// How widgets hear the finger. An event goes to the nearest object, at or above the touched graphic, that has
// a live handler for it, and there to every such handler.
#pragma once

#include <array>

#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A touch makes them in this order. Enter and Exit reach every object that the finger comes over or leaves,
// also during a drag. Up goes to the pressed object, and early when something else, such as a list, takes the
// drag. Cancel comes before Up when the window loses the finger.
enum class Pointer { Enter, Down, BeginDrag, Drag, Cancel, Up, Click, EndDrag, Exit, Wheel };

struct PointerData {
  // On the logical screen.
  Vec2 position{0}, pressPosition{0}, delta{0};
  // The finger in the world of the camera that shows the pressed graphic.
  Vec2 world{0}, pressWorld{0};
  float wheel = 0;
  // The objects of the graphics under the finger, now and at the press.
  Ref<Object> over, pressedOver;
};

// For components.
class PointerHandler {
 public:
  virtual bool Hears(Pointer event) const = 0;
  virtual void OnPointer(Pointer event, const PointerData& data) = 0;
  // Whether a drag that it hears also goes on to the next listener above.
  virtual bool SharesDrags() const { return false; }

 protected:
  ~PointerHandler() = default;
};

// Hands its object's pointer events to listeners, and leaves those that have none to the objects above.
//
//   Host()->GetOrAdd<EventRelay>()->On(Pointer::Down).Add([self](const PointerData&) { self->press(); });
class EventRelay : public Component, public PointerHandler {
 public:
  // For a button that listens to drags inside a list which should scroll all the same.
  bool PassesDragsOn = false;

  Event<const PointerData&>& On(Pointer event) { return events[static_cast<size_t>(event)]; }

  bool Hears(Pointer event) const override { return !events[static_cast<size_t>(event)].IsEmpty(); }
  void OnPointer(Pointer event, const PointerData& data) override { On(event).Raise(data); }
  bool SharesDrags() const override { return PassesDragsOn; }

 private:
  std::array<Event<const PointerData&>, static_cast<size_t>(Pointer::Wheel) + 1> events;
};

struct PointerRouter {
  // The object of the foremost touchable graphic at that point.
  static Ref<Object> Pick(Vec2 screen);
  // The nearest object at or above `from` that hears the event.
  static Ref<Object> Listener(Ref<Object> from, Pointer event);

  static void Dispatch();
  // The finger that is down comes down afresh where it is, as if it had just been pressed: for a press that
  // was held up, by a fade that took all touches, which has given way to it.
  static void PressAgain();
};

}  // namespace engine
