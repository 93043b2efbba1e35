/*
 * Turns changes of a component's own flag or of its host's activity into hooks: refreshLiveness
 * compares what should hold with the flags, joins or leaves the update rosters in Lifecycle, and
 * then calls the hook. Routines are remembered by handle so that they can be stopped together,
 * while delayed calls lie in Lifecycle's shared list under their owner and name.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

// The copy starts unhosted, not live and not yet created, so it goes through its own hooks.
Component::Component(const Component& original)
    : Entity(original), classTraits(original.classTraits), enabledFlag(original.enabledFlag) {}

void Component::setHost(Object* host) {
  hostObject = host;
  hostId = Ref<Object>(host).id;
}

void Component::SetEnabled(bool enabled) {
  enabledFlag = enabled;
  if (hostObject) refreshLiveness();
}

// Hooks re-enter this, so each step looks afresh at how things stand.
void Component::refreshLiveness() {
  const char* name = typeid(*this).name();
  if (hostObject->activeInHierarchy && !createdFlag && !doomedFlag) {
    // Set before the hook, which may re-enter; liveness is worked out after it, as it may hide the
    // host.
    createdFlag = true;
    Guarded(name, [this] { OnCreated(); });
  }

  bool live = hostObject->activeInHierarchy && enabledFlag && !doomedFlag;
  if (live == liveFlag) return;
  liveFlag = live;
  Lifecycle& lifecycle = Lifecycle::Get();
  if (live) {
    // RunUpdates() passes over what has not started, so a class without a start hook counts as
    // started at once.
    if (!classTraits->starts) startedFlag = true;
    if (!startedFlag) lifecycle.starting.push_back(this);
    if (classTraits->updates) lifecycle.updating.Add(this, updateSlot);
    if (classTraits->updatesLate) lifecycle.updatingLate.Add(this, lateUpdateSlot);
    Guarded(name, [this] { OnEnabled(); });
  } else {
    lifecycle.updating.Remove(updateSlot);
    lifecycle.updatingLate.Remove(lateUpdateSlot);
    Guarded(name, [this] { OnDisabled(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!hostObject->activeInHierarchy || doomedFlag) {
    Log::Debug("No routine starts on the hidden object " + hostObject->Name);
    return {};
  }
  std::erase_if(ownRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  return detail::Start(std::move(routine), typeid(*this).name(),
                       [this](RoutineHandle handle) { ownRoutines.push_back(std::move(handle)); });
}

void Component::StopAllRoutines() {
  for (const auto& handle : std::exchange(ownRoutines, {})) handle.Stop();
}

void Component::Invoke(std::string name, float delay, Action call, float period) {
  Lifecycle::Get().delayedCalls.push_back(
      {this, std::move(name), Clock::Time() + delay, period, std::move(call)});
}

bool Component::IsInvoking(std::string_view name) const {
  return std::ranges::any_of(Lifecycle::Get().delayedCalls, [&](const auto& pending) {
    return pending.owner == Ref<const Component>(this) && pending.name == name;
  });
}

void Component::CancelInvoke(std::string_view name) {
  for (auto& pending : Lifecycle::Get().delayedCalls) {
    // Only emptied, not erased, as RunDelayedCalls() may be walking the list; it drops the entry
    // afterwards.
    if (pending.owner == Ref(this) && (name.empty() || pending.name == name)) pending.owner = nullptr;
  }
}

}  // namespace engine
