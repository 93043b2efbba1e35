/*
 * Queues what a window or script feeds, and once a frame applies as much of it as that frame can
 * show. BeginFrame first clears the marks of the last frame, then takes changes from the front of
 * the queue until one has to wait. Colliders are told last, so their hooks see the new state. The
 * queue keeps a single order for fingers, keys and wheel, so a change that waits holds back
 * everything behind it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <map>
#include <variant>

#include "engine/base/Clock.h"
#include "engine/input/ColliderTouch.h"

namespace engine {
namespace {

struct FingerChange {
  enum Kind { Press, Move, Release } kind;
  int finger;
  Vec2 position{0};
  float pressure = 0;
};
struct KeyChange {
  size_t key;
  bool isDown;
};
struct WheelTurn {
  Vec2 position;
  float notches;
};
struct Cancellation {};

// Both flags last one frame. A finger that ended stays in the map for that frame and is erased at
// the start of the next.
struct Finger {
  bool began = true, ended = false;
};

using Keys = std::bitset<static_cast<size_t>(KeyCode::RightAlt) + 1>;

// Each Take() answers false for a change that must wait for the next frame.
struct State {
  std::deque<std::variant<FingerChange, KeyChange, WheelTurn, Cancellation>> fed;
  std::map<int, Finger> fingers;
  // While this is set, its finger is in the map, which First() relies on. If it lifts while others
  // stay down, none of them takes its place: a new first is chosen when a press finds the map
  // empty.
  std::optional<int> first;
  Vec2 position{0}, wheelPosition{0};
  float pressure = 0, wheel = 0;
  bool cancelled = false;
  // In real seconds; long ago at the start.
  double lastDownAt = -1e9;
  Keys held, pressed, released;

  const Finger* First() const { return first ? &fingers.at(*first) : nullptr; }

  void ForgetLastFrame() {
    // Must come before the erasing, since First() looks the finger up in the map.
    if (first && First()->ended) first.reset();
    std::erase_if(fingers, [](const auto& each) { return each.second.ended; });
    for (auto& [id, finger] : fingers) finger.began = false;
    wheel = 0;
    cancelled = false;
    pressed = released = {};
  }

  bool Take(const FingerChange& change) {
    auto found = fingers.find(change.finger);
    if (found == fingers.end()) {
      // Moves and releases of an unknown finger are used up without effect, such as the release
      // that follows a cancellation.
      if (change.kind != FingerChange::Press || (!Input::MultiTouch && !fingers.empty())) return true;
      if (fingers.empty()) first = change.finger;
      fingers.emplace(change.finger, Finger{});
    } else if (Finger& finger = found->second; finger.began || finger.ended) {
      // A finger that began or ended in this frame takes nothing more. A press, move and release
      // fed together therefore spread over two frames: the press in the first, the move and the
      // release in the second.
      return false;
    } else if (change.kind == FingerChange::Release) {
      // Returns before the position is touched, because a release carries none of its own.
      finger.ended = true;
      return true;
    }
    if (first == change.finger) {
      position = change.position;
      pressure = change.pressure;
    }
    return true;
  }

  bool Take(const KeyChange& change) {
    // Drops repeats, such as those the system sends while a key is held down.
    if (held[change.key] == change.isDown) return true;
    // One change per key and frame: down, up, down takes three frames.
    if (pressed[change.key] || released[change.key]) return false;
    // A modifier let go just after a key went down must still count as held with it.
    if (!change.isDown && pressed.any()) return false;
    held[change.key] = change.isDown;
    (change.isDown ? pressed : released)[change.key] = true;
    return true;
  }

  bool Take(const WheelTurn& turn) {
    // Turns within a frame add up, while the position is that of the latest.
    wheel += turn.notches;
    wheelPosition = turn.position;
    return true;
  }

  // Keys are dropped without a release, which the game would take for a stroke of the back key.
  bool Take(const Cancellation&) {
    // A press taken in this frame must be seen as begun before it can end, so the cancellation
    // waits for the next one.
    if (first && First()->began) return false;
    // Has to be read before the loop marks the fingers as ended, or it would come out false.
    cancelled = Input::TouchHeld();
    for (auto& [id, finger] : fingers) finger.ended = true;
    held = {};
    return true;
  }
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

bool Input::TouchBegan() { return state().first && state().First()->began; }
bool Input::TouchHeld() { return state().first && !state().First()->ended; }
bool Input::TouchEnded() { return state().first && state().First()->ended; }
bool Input::TouchCancelled() { return state().cancelled; }
Vec2 Input::TouchPosition() { return state().position; }
float Input::TouchPressure() { return TouchHeld() ? state().pressure : 0; }
int Input::TouchCount() { return static_cast<int>(state().fingers.size()); }

bool Input::FingerDown() {
  if (TouchHeld()) return true;
  // Looks into the queue as well, since a press may still be waiting behind other changes.
  return std::ranges::any_of(state().fed, [](const auto& change) {
    const auto* finger = std::get_if<FingerChange>(&change);
    return finger && finger->kind == FingerChange::Press;
  });
}

double Input::SinceFingerLifted() {
  return FingerDown() ? 0 : std::max(Clock::RealTime() - state().lastDownAt, 0.0);
}

float Input::Wheel() { return state().wheel; }
Vec2 Input::WheelPosition() { return state().wheelPosition; }

bool Input::KeyPressed(KeyCode key) { return state().pressed[static_cast<size_t>(key)]; }
bool Input::KeyHeld(KeyCode key) { return state().held[static_cast<size_t>(key)]; }
bool Input::KeyReleased(KeyCode key) { return state().released[static_cast<size_t>(key)]; }

std::optional<KeyCode> Input::KeyNamed(std::string_view name) {
  // "Space" is found directly; "7" is no enumerator and is tried again as "Alpha7".
  if (auto key = ParseEnum<KeyCode>(name)) return key;
  return ParseEnum<KeyCode>("Alpha" + std::string(name));
}

void Input::Feed::Press(Vec2 screen, int finger, float pressure) {
  state().fed.push_back(FingerChange{FingerChange::Press, finger, screen, pressure});
}

void Input::Feed::Move(Vec2 screen, int finger, float pressure) {
  state().fed.push_back(FingerChange{FingerChange::Move, finger, screen, pressure});
}

void Input::Feed::Release(int finger) { state().fed.push_back(FingerChange{FingerChange::Release, finger}); }

void Input::Feed::Wheel(Vec2 screen, float notches) { state().fed.push_back(WheelTurn{screen, notches}); }

void Input::Feed::Key(KeyCode key, bool isDown) {
  state().fed.push_back(KeyChange{static_cast<size_t>(key), isDown});
}

void Input::Feed::Cancel() { state().fed.push_back(Cancellation{}); }

void Input::BeginFrame() {
  State& now = state();
  now.ForgetLastFrame();
  auto take = [&now](const auto& change) { return now.Take(change); };
  while (!now.fed.empty() && std::visit(take, now.fed.front())) now.fed.pop_front();
  // A finger that lifts in this frame still counts, so the time since the last touch runs from the
  // frame of the release.
  if (!now.fingers.empty()) now.lastDownAt = Clock::RealTime();
  ColliderTouch::Dispatch();
}

}  // namespace engine
