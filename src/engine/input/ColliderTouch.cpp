/*
 * Turns the first finger's press, drag and release into calls on the components of one object. The
 * press picks that object, and it stays the target until the release, even if the finger slides
 * off it.
 */
#include "engine/input/ColliderTouch.h"

#include <ranges>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constinit Ref<Object> touched;

void tell(void (Component::*hook)()) {
  if (!touched) return;
  touched->ForEachComponent([hook](Component& component) {
    // Checked for each component in turn, since an earlier hook may have changed which ones are
    // live.
    if (component.IsLive()) (component.*hook)();
  });
}

void press() {
  auto collider = ColliderTouch::Pick(Input::TouchPosition());
  touched = collider ? collider->Host() : nullptr;
  tell(&Component::OnTouchDown);
}

}  // namespace

Ref<Collider> ColliderTouch::Pick(Vec2 screen) {
  if (ColliderShield::IsUp()) return nullptr;
  auto cameras = Camera::All();
  // The first camera from the back of the list with a hit decides, so depths are compared within
  // one camera's view.
  for (const auto& camera : cameras | std::views::reverse) {
    if (!camera->ScreenBox().Contains(screen)) continue;
    Vec2 world = camera->ScreenToWorld(screen);
    Ref<Collider> nearest;
    Collider::Live().ForEach([&](Collider& collider) {
      if (!collider.Contains(world) || !camera->Sees(*collider.Host())) return;
      // Smaller z is nearer, and on a tie the collider visited later wins.
      if (!nearest || collider.Host()->Position().z <= nearest->Host()->Position().z) nearest = &collider;
    });
    if (nearest) return nearest;
  }
  return nullptr;
}

void ColliderTouch::PressAgain() {
  if (!Input::TouchHeld() || touched) return;
  press();
}

void ColliderTouch::Dispatch() {
  if (Input::TouchBegan()) {
    press();
  } else if (Input::TouchHeld()) {
    tell(&Component::OnTouchDrag);
  } else if (Input::TouchEnded()) {
    tell(&Component::OnTouchUp);
    // Cleared after the hooks have run, because tell() needs it. A cancelled touch passes through
    // here too.
    touched = nullptr;
  }
}

}  // namespace engine
