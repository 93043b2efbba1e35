/*
 * Turns the state of one finger and of the wheel into events for objects on the canvases. Dispatch
 * reads Input and drives a single Touch, which settles its targets at the press, follows the
 * finger and is reset at the next press. Pick finds the foremost object under a point, and
 * Listener climbs from there to one that hears the event. Sending does not climb, so the target
 * must be settled beforehand.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// In screen pixels: a finger that wanders less is still tapping.
constexpr float kDragThreshold = 20;

PointerHandler* handlerFor(Component& component, Pointer event) {
  auto* handler = component.IsLive() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
  return handler && handler->Hears(event) ? handler : nullptr;
}

bool hears(const Object& object, Pointer event) {
  return std::ranges::any_of(object.RawComponents(), [&](auto& each) { return handlerFor(*each, event); });
}

bool keepsDrags(const Object& object) {
  return std::ranges::any_of(object.RawComponents(), [](auto& each) {
    auto* handler = handlerFor(*each, Pointer::Drag);
    return handler && !handler->SharesDrags();
  });
}

void send(Ref<Object> target, Pointer event, const PointerData& data) {
  // A null target is normal here: nothing was pressed, or nobody hears the event.
  if (!target) return;
  target->ForEachComponent([&](Component& component) {
    if (auto* handler = handlerFor(component, event)) handler->OnPointer(event, data);
  });
}

// One stay of the finger on the screen.
class Touch {
 public:
  // All targets are settled before the first event goes out, so nothing that an Enter or Down
  // handler changes can alter who gets the click or the drag.
  void Begin() {
    data.position = data.pressPosition = Input::TouchPosition();
    data.over = data.pressedOver = PointerRouter::Pick(data.position);
    if (data.over) camera = data.over->GetInParents<Canvas>()->Viewer();
    if (camera) data.world = data.pressWorld = camera->ScreenToWorld(data.position);

    for (auto at = data.over; at && !pressed; at = at->Parent()) {
      if (hears(*at, Pointer::Down) || hears(*at, Pointer::Up) || hears(*at, Pointer::Click)) pressed = at;
    }
    clickable = PointerRouter::Listener(data.over, Pointer::Click);
    // Collects drag listeners from the inside out and stops at the first that keeps its drags. A
    // sharing button in a list that does not share gives button, list.
    for (auto at = data.over; (at = PointerRouter::Listener(at, Pointer::Drag)); at = at->Parent()) {
      draggable.push_back(at);
      if (keepsDrags(*at)) break;
    }
    hover(data.over);
    send(pressed, Pointer::Down, data);
  }

  void Follow() {
    data.delta = Input::TouchPosition() - data.position;
    data.position = Input::TouchPosition();
    if (camera) data.world = camera->ScreenToWorld(data.position);
    data.over = PointerRouter::Pick(data.position);
    hover(data.over);
    if (data.delta == Vec2(0) || draggable.empty()) return;

    if (!isDragging) {
      // Measured from the press, not along the path: 12 across and 16 up make exactly 20 and start
      // the drag.
      if (glm::distance(data.position, data.pressPosition) < kDragThreshold) return;
      isDragging = true;
      sendToDraggable(Pointer::BeginDrag);
      // The last of the chain takes the drag. If that is the pressed object, its click survives;
      // if not, Up goes out now, and clearing pressed keeps End from sending a second one.
      if (draggable.back() != pressed) {
        clickable = nullptr;
        send(std::exchange(pressed, nullptr), Pointer::Up, data);
      }
    }
    sendToDraggable(Pointer::Drag);
  }

  void End() {
    // Decided before Cancel and Up go out, as their handlers may change what hears a click. With
    // no listener on either side null equals null, and send then does nothing.
    bool isClick =
        !Input::TouchCancelled() && PointerRouter::Listener(data.over, Pointer::Click) == clickable;
    if (Input::TouchCancelled()) send(pressed, Pointer::Cancel, data);
    send(pressed, Pointer::Up, data);
    if (isClick) send(clickable, Pointer::Click, data);
    if (isDragging) sendToDraggable(Pointer::EndDrag);
    data.over = nullptr;
    hover(nullptr);
  }

 private:
  // The finger is over an object and over all its ancestors.
  void hover(Ref<Object> object) {
    std::vector<Ref<Object>> now;
    for (auto at = object; at; at = at->Parent()) now.push_back(at);
    // Objects on both lists hear nothing: from one button to another in the same panel, only the
    // buttons get Exit and Enter.
    auto before = std::exchange(hovered, now);
    for (const auto& each : before) {
      if (std::ranges::find(now, each) == now.end()) send(each, Pointer::Exit, data);
    }
    for (const auto& each : now) {
      if (std::ranges::find(before, each) == before.end()) send(each, Pointer::Enter, data);
    }
  }

  void sendToDraggable(Pointer event) {
    for (const auto& each : draggable) send(each, event, data);
  }

  PointerData data;
  Ref<Camera> camera;
  Ref<Object> pressed, clickable;
  std::vector<Ref<Object>> hovered, draggable;
  bool isDragging = false;
};

}  // namespace

Ref<Object> PointerRouter::Pick(Vec2 screen) {
  Layout::Flush();
  auto canvases = Canvas::AllShown();
  for (const auto& canvas : canvases | std::views::reverse) {
    auto raycaster = canvas->Host()->GetInParents<Raycaster>();
    auto camera = canvas->Viewer();
    if (!raycaster || !raycaster->Enabled() || !camera->ScreenBox().Contains(screen)) continue;
    Vec2 world = camera->ScreenToWorld(screen);
    Ref<Object> foremost;
    canvas->ForEachGraphic([&](Graphic& graphic, const Box& clip) {
      // The world box is a quick first test. A turned rectangle does not fill it, so the point is
      // tested again in the graphic's own space. Later hits overwrite earlier ones.
      if (!graphic.Touchable || !clip.Contains(world) || !graphic.Rect()->WorldBox().Contains(world)) return;
      Vec2 local = graphic.Host()->World().Undo({world, 0});
      if (graphic.Rect()->LocalBox().Contains(local)) foremost = graphic.Host();
    });
    if (foremost) return foremost;
  }
  return nullptr;
}

Ref<Object> PointerRouter::Listener(Ref<Object> from, Pointer event) {
  while (from && !hears(*from, event)) from = from->Parent();
  return from;
}

namespace {
Touch& currentTouch() {
  static Touch touch;
  return touch;
}
}  // namespace

void PointerRouter::PressAgain() {
  if (!Input::TouchHeld()) return;
  // The old touch is dropped without Up, EndDrag or Exit, and the drag threshold counts from the
  // new place.
  currentTouch() = {};
  currentTouch().Begin();
}

void PointerRouter::Dispatch() {
  Touch& touch = currentTouch();
  if (Input::TouchBegan()) {
    touch = {};
    touch.Begin();
  } else if (Input::TouchHeld()) {
    touch.Follow();
  } else if (Input::TouchEnded()) {
    touch.Follow();
    touch.End();
  }

  if (Input::Wheel() != 0) {
    PointerData data{.position = Input::WheelPosition(), .wheel = Input::Wheel()};
    data.over = Pick(data.position);
    send(Listener(data.over, Pointer::Wheel), Pointer::Wheel, data);
  }
}

}  // namespace engine
