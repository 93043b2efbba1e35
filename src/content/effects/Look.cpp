/*
 * Turns descriptions of particles into effect templates. A Look holds two lists of emitters, those
 * in front and a backdrop; its modifiers leave it alone and return a changed copy, and + joins two
 * looks. Attach makes the particle systems on an object, and Pooled and OneOff wrap that in a
 * template with the component that ends it.
 */
#include "content/effects/Look.h"

#include <algorithm>

#include "core/fx/FXDeactiveSelf.h"
#include "core/fx/FXDestroySelf.h"
#include "engine/particles/ParticleSystem.h"

namespace content::fx {
namespace {

using engine::Emitter;

// Long enough for a burst to go off, and a floor that keeps durations above zero.
constexpr float kInstant = 0.02f;

bool Streams(const Emitter& emitter) { return emitter.rate > 0 || emitter.ratePerDistance > 0; }

// Takes the look by value, so the caller's stays as it was, and treats both lists alike.
template <class Change>
Look Changed(Look look, Change change) {
  std::ranges::for_each(look.Emitters, change);
  std::ranges::for_each(look.Backdrop, change);
  return look;
}

// Emits nothing. An effect's end is reckoned from its top system alone, so this one spans all the others.
Emitter Conductor(const Look& look) {
  Emitter conductor{.duration = kInstant, .lifetime = 0};
  float end = kInstant;
  const auto span = [&](const Emitter& each) {
    // A looping emitter has no end to wait for; the conductor loops along with it instead.
    const float emitting = each.loops ? kInstant : each.delay + each.duration;
    conductor.duration = std::max(conductor.duration, emitting);
    conductor.loops |= each.loops;
    conductor.realTime |= each.realTime;
    end = std::max(end, emitting + each.lifetime.max);
  };
  std::ranges::for_each(look.Backdrop, span);
  std::ranges::for_each(look.Emitters, span);
  // A burst of 0.02 seconds delayed by 0.5, with particles living 1 second, gives a duration of
  // 0.52, an end of 1.52 and thus a lifetime of 1.
  conductor.lifetime = end - conductor.duration;
  return conductor;
}

Ref<engine::ParticleSystem> AddSystem(Ref<Object> host, Emitter emitter, const Staging& staging, int rank) {
  emitter.playsOnEnable = staging.playsOnEnable;
  auto system = host->Add<engine::ParticleSystem>(std::move(emitter));
  system->Layer = staging.layer;
  system->Order = staging.order + rank;
  return system;
}

template <class Ending>
Ref<Ending> Template(std::string name, const Look& look, const Staging& staging) {
  auto object = Object::CreateTemplate(std::move(name));
  Attach(object, look, staging);
  return object->Add<Ending>();
}

}  // namespace

Look::Look(Emitter emitter) {
  // A look made of bursts is over once the last has gone off, so its duration is cut to that.
  // Streams and loops need theirs. Reading the last burst relies on the list being in order of
  // time.
  if (!Streams(emitter) && !emitter.loops) {
    emitter.duration = (emitter.bursts.empty() ? 0 : emitter.bursts.back().time) + kInstant;
  }
  Emitters.push_back(std::move(emitter));
}

Look Look::At(Vec2 offset) const {
  return Changed(*this, [&](Emitter& each) { each.offset += offset; });
}

Look Look::Over(Vec2 area) const {
  return Changed(*this, [&](Emitter& each) { each.area += area; });
}

Look Look::After(float seconds) const {
  return Changed(*this, [&](Emitter& each) { each.delay += seconds; });
}

Look Look::Scaled(float factor) const {
  return Changed(*this, [&](Emitter& each) {
    // Lengths and speeds grow together and times are left alone, so the motion keeps its shape and
    // pace.
    for (auto* range : {&each.radius, &each.speed, &each.size}) {
      *range = {range->min * factor, range->max * factor};
    }
    each.offset *= factor;
    each.area *= factor;
    each.gravity *= factor;
    each.sway *= factor;
  });
}

Look Look::Times(int count, float period) const {
  return Changed(*this, [&](Emitter& each) {
    // The first burst is the emitter's own. With 3 and 0.4 the added ones come at 0.4 and 0.8, and
    // the duration grows by 0.8 to take them in.
    for (int i = 1; i < count; ++i) each.bursts.push_back({i * period, each.burst});
    each.duration += (count - 1) * period;
  });
}

Look Look::Looped(float period) const {
  return Changed(*this, [&](Emitter& each) {
    // An emitter that loops already keeps its own period.
    if (!std::exchange(each.loops, true)) each.duration = period;
  });
}

Look Look::LeftBehind() const {
  return Changed(*this, [](Emitter& each) { each.worldSpace = true; });
}

Look Look::Behind() const {
  Look behind;
  behind.Backdrop = Backdrop;
  behind.Backdrop.insert(behind.Backdrop.end(), Emitters.begin(), Emitters.end());
  return behind;
}

Look operator+(Look back, const Look& front) {
  back.Backdrop.insert(back.Backdrop.end(), front.Backdrop.begin(), front.Backdrop.end());
  back.Emitters.insert(back.Emitters.end(), front.Emitters.begin(), front.Emitters.end());
  return back;
}

Ref<engine::ParticleSystem> Attach(Ref<Object> host, const Look& look, const Staging& staging) {
  // A lone emitter that starts at once can be the top system itself. A delayed one goes through
  // the conductor, which counts the delay in.
  if (look.Backdrop.empty() && look.Emitters.size() == 1 && look.Emitters[0].delay == 0) {
    return AddSystem(host, look.Emitters[0], staging, 0);
  }
  int rank = 0;
  const bool isOverActors = staging.layer == engine::SortingLayer::Effect;
  // Just effects above the actors have their backdrop moved below them. On another layer the
  // backdrop stays there and is merely drawn first, by its lower rank.
  const Staging ground =
      isOverActors ? Staging{kUnderfoot.layer, kUnderfoot.order, staging.playsOnEnable} : staging;
  for (const Emitter& each : look.Backdrop) {
    AddSystem(Object::Create(each.sprite, host), each, ground, rank++);
  }
  for (const Emitter& each : look.Emitters) {
    AddSystem(Object::Create(each.sprite, host), each, staging, rank++);
  }
  return AddSystem(host, Conductor(look), staging, 0);
}

Ref<FXDeactiveSelf> Pooled(std::string name, const Look& look, const Staging& staging) {
  return Template<FXDeactiveSelf>(std::move(name), look, staging);
}

Ref<FXDestroySelf> OneOff(std::string name, const Look& look, const Staging& staging) {
  return Template<FXDestroySelf>(std::move(name), look, staging);
}

}  // namespace content::fx
