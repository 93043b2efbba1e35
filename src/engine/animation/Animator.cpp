/*
 * Plays state machines of clips, with one playhead for each layer of a controller. SetFloat only
 * stores a value and marks the playheads; StepAll then moves time on, sends clip events and takes
 * transitions. Hooks and event receivers may call back into the same animator in the middle of a
 * step. Each playhead therefore carries an epoch that grows with every entry and rewind, and code
 * that has called out compares it before going on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/CompiledController.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Beyond this many clip ends in one frame, the rest of the step is dropped.
constexpr int kMostLaps = 8;

// Created on first use and never destroyed, so animators that go away while the process ends still
// find it.
Roster<Animator>& live() {
  static auto* roster = new Roster<Animator>;
  return *roster;
}

bool holds(const Condition& condition, float value) {
  switch (condition.test) {
    case Condition::On:
      return value != 0;
    case Condition::Off:
      return value == 0;
    case Condition::Above:
      return value > condition.threshold;
    case Condition::Below:
      return value < condition.threshold;
  }
  return false;
}

}  // namespace

Animator::Animator(Controller controller) : controller(std::move(controller)) {
  // The bare name would mean the constructor's parameter, which has already been moved from.
  for (const AnimatorLayer& layer : this->controller->source) playheads.push_back({.weight = layer.weight});
  rewind();
}

void Animator::rewind() {
  parameters.assign(controller->parameters.size(), 0);
  // The epoch counts on instead of restarting, so a step that is under way notices the rewind.
  // Only the weight is kept.
  for (Playhead& head : playheads) head = {.epoch = head.epoch + 1, .weight = head.weight};
}

void Animator::OnEnabled() { live().Add(this, slot); }

void Animator::OnDisabled() {
  live().Remove(slot);
  // Hiding the object starts the animator over, while disabling just the component keeps its state
  // and parameters.
  if (!Host()->ActiveInHierarchy()) rewind();
}

void Animator::SetFloat(std::string_view name, float value) {
  int index = IndexOfName(controller->parameters, name);
  // An unknown name is ignored, and setting the value already held prompts no check for
  // transitions.
  if (index < 0 || std::exchange(parameters[index], value) == value) return;
  // Transitions are looked for in the next step, not here, so several parameters can be set
  // together first.
  for (Playhead& head : playheads) head.mayLeave = true;
}

float Animator::GetFloat(std::string_view name) const {
  int index = IndexOfName(controller->parameters, name);
  return index < 0 ? 0 : parameters[index];
}

bool Animator::Play(std::string_view state) {
  // The first layer that has a state of this name plays it, without a blend; other layers are left
  // alone.
  for (int layer = 0; layer < std::ssize(playheads); ++layer) {
    int index = IndexOfName(controller->source[layer].states, state, &State::name);
    if (index < 0) continue;
    enter(layer, index, 0);
    return true;
  }
  return false;
}

int Animator::LayerIndex(std::string_view name) const {
  return IndexOfName(controller->source, name, &AnimatorLayer::name);
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < std::ssize(playheads)) playheads[layer].weight = weight;
}

const State& Animator::CurrentState(int layer) const {
  return controller->source.at(layer).states[playheads[layer].state];
}

float Animator::StateTime(int layer) const { return static_cast<float>(playheads.at(layer).time); }

void Animator::StepAll() {
  live().ForEach([](Animator& animator) {
    double seconds = double{animator.Speed} * (animator.UsesRealTime ? Clock::RealDelta() : Clock::Delta());
    Guarded("an animator", [&] {
      for (int layer = 0; layer < std::ssize(animator.playheads) && animator.IsLive(); ++layer) {
        // A negative speed counts as 0, so clips stand still rather than run backwards. IsLive is
        // asked before each layer because a hook or receiver may have disabled the animator.
        animator.step(layer, std::max(seconds, 0.0));
      }
      if (animator.AlwaysPoses && animator.IsLive()) animator.Pose();
    });
  });
}

void Animator::PoseAll() {
  live().ForEach([](Animator& animator) { animator.Pose(); });
}

void Animator::step(int layer, double seconds) {
  Playhead& head = playheads[layer];
  const std::vector<State>& states = controller->source[layer].states;
  // The starting state is entered here rather than on construction or rewind, so its onEnter runs
  // with the first step.
  if (!head.entered) enter(layer, head.state, 0);
  if (std::exchange(head.mayLeave, false)) {
    const Clip& clip = states[head.state].clip;
    // After a parameter change, routes that wait for the end are open only if a clip that doesn't
    // loop has already finished.
    takeTransition(layer, !clip.loop && head.time >= clip.length);
  }
  head.faded = static_cast<float>(std::min<double>(head.faded + seconds, head.fadeLength));

  // Each lap runs to the end of a clip and carries the rest over. At 0.9 of a looping clip of
  // length 1, a step of 0.3 reaches 1.2: time stops at 1, the events up to there are sent, and if
  // no transition is taken the next lap plays 0.2 from the start.
  for (int lap = 0; lap < kMostLaps && IsLive(); ++lap) {
    const Clip& clip = states[head.state].clip;
    double reach = head.time + seconds;
    // A finished clip that doesn't loop tries its end routes once, then waits for a parameter to
    // change. The test for time above 0 lets a clip of no length reach its end too.
    bool hadEnded = head.time > 0 && head.time >= clip.length;
    head.time = std::min<double>(reach, clip.length);
    if (head.nextEvent < clip.events.size() && !sendEventsUntil(layer, head.time)) return;
    if (reach < clip.length || hadEnded) break;

    seconds = reach - clip.length;
    if (takeTransition(layer, true)) continue;
    if (!clip.loop) break;
    head.time = 0;
    head.nextEvent = 0;
  }
  if (const auto& hook = states[head.state].onUpdate; hook && IsLive()) hook(*this);
}

// False when a receiver has changed the state or hidden the rig.
bool Animator::sendEventsUntil(int layer, double time) {
  Playhead& head = playheads[layer];
  const Clip& clip = CurrentState(layer).clip;
  for (unsigned epoch = head.epoch; head.nextEvent < clip.events.size();) {
    const ClipEvent& event = clip.events[head.nextEvent];
    // An event placed past the end of its clip is sent at the end: one at 1.2 in a clip of length
    // 1 goes out at 1.
    if (std::min(event.time, clip.length) > time) break;
    // Moved on before sending, as the receiver may enter a state and reset this very playhead.
    ++head.nextEvent;
    Host()->Send({event.name, event.value});
    if (head.epoch != epoch) return false;
  }
  return true;
}

bool Animator::takeTransition(int layer, bool atEnd) {
  const auto& compiled = controller->layers[layer];
  int current = playheads[layer].state;

  auto tryRoute = [&](const CompiledController::Route& route, bool isFromAny) {
    if (route.source->atEnd && !atEnd) return false;
    bool triggered = false;
    for (size_t i = 0; i < route.parameters.size(); ++i) {
      float value = parameters[route.parameters[i]];
      // All conditions must hold, so a route without conditions is open whenever its atEnd allows.
      if (!holds(route.source->when[i], value)) return false;
      triggered |= value == kTriggered;
    }
    // Without this, a flag that stays on would restart the current state at each check. A fresh
    // trigger may restart it.
    if (isFromAny && route.to == current && !triggered) return false;
    // Triggers are used up only once the whole route is open; one that fails leaves them set for a
    // later check.
    for (int parameter : route.parameters) {
      if (parameters[parameter] == kTriggered) parameters[parameter] = 0;
    }
    enter(layer, route.to, route.source->blend);
    return true;
  };

  const auto& node = compiled.nodes[current];
  // Routes from any state go before the state's own, and the first open one wins. An
  // uninterruptible state skips the former.
  if (!node.source->uninterruptible &&
      std::ranges::any_of(compiled.fromAny, [&](const auto& route) { return tryRoute(route, true); })) {
    return true;
  }
  return std::ranges::any_of(node.routes, [&](const auto& route) { return tryRoute(route, false); });
}

void Animator::enter(int layer, int state, float blend) {
  Playhead& head = playheads[layer];
  // Looked up before the playhead is overwritten. A state that was never entered gets no onExit.
  const State* left = head.entered ? &CurrentState(layer) : nullptr;
  // The state being left and its time become the source of the fade. Fields not named here fall
  // back to their defaults, which also clears the event position and the fade's progress.
  head = {.state = state,
          .epoch = head.epoch + 1,
          .weight = head.weight,
          .fadingState = head.state,
          .fadingTime = static_cast<float>(head.time),
          .fadeLength = blend};
  unsigned epoch = head.epoch;
  if (left && left->onExit) Guarded(left->name.c_str(), [&] { left->onExit(*this); });
  // onExit may itself have changed the state or rewound the animator. That later change stands,
  // and this state's onEnter is skipped.
  if (head.epoch != epoch) return;
  head.entered = true;
  const State& now = CurrentState(layer);
  if (now.onEnter) Guarded(now.name.c_str(), [&] { now.onEnter(*this); });
}

}  // namespace engine
