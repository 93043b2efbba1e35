/*
 * Keeps no state for single particles: an emission is stored as one puff with its time, count,
 * seed and place, and Draw works out each particle afresh from the seed and its age. StepAll moves
 * each playing system's clock on through advance, which emits for the time since the last emission
 * and drops puffs that have run out. start only sets the times from which advance works. Changes
 * to Main therefore show on particles already in flight, except for the start colour, which the
 * puff keeps.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// A duration of 0 would otherwise make emitBursts divide by zero.
constexpr double kShortestCycle = 0.01;
// Bounds the drawing after a sudden jump: at 10 particles per unit, a move of 500 units asks for
// 5000 and gets 1000.
constexpr int kLargestPuff = 1000;

Roster<ParticleSystem>& stepping() {
  static Roster<ParticleSystem> systems;
  return systems;
}

// Apart from the game's generator, so that adding a sparkle changes no rule's luck.
constinit RandomSource seeds;

const Sprite* spriteOf(const Emitter& emitter) {
  return emitter.sprite.empty() ? nullptr : Sprite::Get(emitter.sprite);
}
double cycleOf(const Emitter& emitter) { return std::max<double>(emitter.duration, kShortestCycle); }
float longestLife(const Emitter& emitter) { return std::max(emitter.lifetime.min, emitter.lifetime.max); }
Vec2 heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

template <class T>
T sample(const std::vector<T>& keys, float life, T otherwise) {
  // With keys {1, 0.5, 0} and a life of 0.75, at is 1.5, so the result lies halfway between the
  // second and third key, 0.25. The min below keeps the upper key inside the list, also when there
  // is just one.
  if (keys.empty()) return otherwise;
  const float at = life * (keys.size() - 1);
  const auto key = size_t(at);
  return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], at - key);
}

// The lowest of the two ramps and 1 wins: with fadeOut at 0.3, a life of 0.85 gives 0.15 / 0.3,
// which is half.
float fade(const Emitter& emitter, float life) {
  return std::min({1.0f, emitter.fadeIn > 0 ? life / emitter.fadeIn : 1,
                   emitter.fadeOut > 0 ? (1 - life) / emitter.fadeOut : 1});
}

struct Flight {
  Vec2 travelled, velocity;
};

// The exact solution of dv/dt = pull - drag * v.
Flight fly(Vec2 launch, Vec2 pull, float drag, float seconds) {
  // Near zero the division by drag would fail or lose precision, so plain constant acceleration
  // stands in.
  if (drag < 0.01f) return {(launch + pull * seconds / 2.0f) * seconds, launch + pull * seconds};
  const Vec2 terminal = pull / drag;
  const float left = std::exp(-drag * seconds);
  return {terminal * seconds + (launch - terminal) * (1 - left) / drag,
          terminal + (launch - terminal) * left};
}

}  // namespace

ParticleSystem::ParticleSystem(Emitter emitter) : Main(std::move(emitter)) {
  spriteOf(Main);  // a misspelt name fails here, not only where something is drawn
}

void ParticleSystem::Play() {
  for (const auto& system : Host()->GetAllInChildren<ParticleSystem>()) system->start();
}

void ParticleSystem::Stop() {
  // Puffs are left alone, so particles already born live out their time.
  for (const auto& system : Host()->GetAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : Host()->GetAllInChildren<ParticleSystem>()) system->puffs.clear();
}

void ParticleSystem::Emit(int count) {
  if (IsLive()) addPuff(count, now);
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(Host()->GetAllInChildren<ParticleSystem>(),
                             [](const auto& system) { return system->IsPlaying(); });
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  stepping().Add(this, stepSlot);
  isEmitting = false;  // a clone does not take over its original's run
  puffs.clear();
  if (Main.playsOnEnable) start();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  stepping().Remove(stepSlot);
  isEmitting = false;
  puffs.clear();
}

void ParticleSystem::StepAll() {
  stepping().ForEach([](ParticleSystem& system) {
    if (!system.IsPlaying()) return;
    system.advance(double(system.Main.realTime ? Clock::RealDelta() : Clock::Delta()) *
                   system.SimulationSpeed);
  });
}

// The first particles come in the step, after the caller has placed and coloured the effect.
void ParticleSystem::start() {
  if (!IsLive()) return;
  lastPosition = Host()->Position();
  // A running loop keeps its rhythm when played again. The position above is refreshed even so, so
  // that a move made before the call leaves no trail of particles.
  if (isEmitting && Main.loops) return;
  isEmitting = true;
  owed = 0;
  // With a delay this lies ahead of now, and advance emits nothing until the clock has passed it.
  startTime = emittedUntil = now + Main.delay;
  // The next step then emits for one longest lifetime at once, which fills the effect; the delay
  // plays no part.
  if (Main.loops && Main.prewarms) startTime = emittedUntil = now - longestLife(Main);
}

void ParticleSystem::advance(double seconds) {
  // Written this way round, the test also turns away NaN.
  if (!(seconds > 0)) return;
  // A longer step could change nothing more that can be seen.
  now += std::min(seconds, Main.delay + cycleOf(Main) + longestLife(Main));
  if (isEmitting && now > emittedUntil) {
    const double end = Main.loops ? now : std::min(now, startTime + cycleOf(Main));
    emitBursts(emittedUntil, end);
    emitSteadily(emittedUntil, end);
    // Each interval begins where the last one ended and leaves out its own end, so a burst on the
    // border is emitted once.
    emittedUntil = end;
    isEmitting = Main.loops || now < startTime + cycleOf(Main);
  }
  // Only the dead puffs at the front are removed. One behind a live puff waits its turn, and
  // drawParticle skips its particles meanwhile.
  const auto firstAlive =
      std::ranges::find_if(puffs, [&](const Puff& puff) { return now - puff.time < longestLife(Main); });
  puffs.erase(puffs.begin(), firstAlive);
}

void ParticleSystem::emitBursts(double from, double to) {
  if (Main.burst <= 0 && Main.bursts.empty()) return;
  const double length = cycleOf(Main);
  // With a start at 0, a length of 1 and a step from 2.5 to 3.2, cycles 2 and 3 are tried, and the
  // burst at the start of cycle 3 falls due at 3.0. In a single run `to` stops at one length, so
  // no second cycle begins.
  for (double cycle = std::floor((from - startTime) / length); startTime + cycle * length < to; ++cycle) {
    const auto emitIfDue = [&](Emitter::Burst burst) {
      const double time = startTime + cycle * length + burst.time;
      if (time >= from && time < to) addPuff(burst.count, time);
    };
    emitIfDue({0, Main.burst});
    std::ranges::for_each(Main.bursts, emitIfDue);
  }
}

void ParticleSystem::emitSteadily(double from, double to) {
  if (Main.rate <= 0 && Main.ratePerDistance <= 0) return;
  const Vec2 position = Host()->Position();
  const Vec2 path = position - std::exchange(lastPosition, position);
  // Fractions carry over: at a rate of 2 and steps of 0.25 seconds, owed reaches 0.5 and emits
  // nothing, then reaches 1 and emits one.
  owed += Main.rate * float(to - from) + Main.ratePerDistance * glm::length(path);
  const float whole = std::floor(owed);
  owed -= whole;
  addPuff(Saturate<int>(whole), to, float(to - from), path);
}

void ParticleSystem::addPuff(int count, double time, float span, Vec2 path) {
  if (count <= 0) return;
  puffs.push_back(
      {time, span, std::min(count, kLargestPuff), seeds.Bits(), Host()->World(), path, Main.color});
}

void ParticleSystem::Draw(Painter& painter) {
  if (puffs.empty()) return;
  const Sprite* sprite = spriteOf(Main);
  for (const Puff& puff : puffs) {
    for (int i = 0; i < puff.count; ++i) drawParticle(painter, sprite, puff, i);
  }
}

void ParticleSystem::drawParticle(Painter& painter, const Sprite* sprite, const Puff& puff, int index) const {
  // The same seed gives the same numbers each frame, which is what holds a particle steady. The
  // draws below must keep their order and must not depend on anything that changes in flight, or
  // later values would jump.
  RandomSource random(RandomSource(puff.seed + index).Bits());
  const auto draw = [&](auto range) { return Lerp(range.min, range.max, random.Value()); };

  // Spreads births over the step: of four particles, the first is older by 0.75 of the span and
  // the last by none.
  const float earliness = float(puff.count - 1 - index) / puff.count;
  const float age = float(now - puff.time) + puff.span * earliness;
  const float life = age / draw(Main.lifetime);
  // Also skips a lifetime of 0, where the division gives infinity or NaN.
  if (!(life >= 0 && life < 1)) return;

  // The flight is worked out in the object's own space, so the pull of gravity is turned into that.
  const Affine& place = Main.worldSpace ? puff.place : Host()->World();
  // Undo works on points, so the direction is added to the origin, which itself maps to zero.
  // Normalizing drops the object's scale and leaves only the turn.
  const auto toLocal = [&](Vec2 direction) {
    return Normalized(Vec2(place.Undo(place.origin + Vec3(direction, 0))));
  };
  const float luck = random.Value();
  // Each particle gets its own slice: of four over 0 to 360 degrees, index 1 with a luck of 0.5
  // has a share of 0.375 and flies at 135.
  const float share = Main.fansOut ? (index + luck) / puff.count : luck;
  const Vec2 direction = heading(Lerp(Main.direction.min, Main.direction.max, share));
  const Flight flight = fly(direction * draw(Main.speed), toLocal({0, -1}) * Main.gravity, Main.drag, age);
  Vec2 position = Main.offset + direction * draw(Main.radius) + flight.travelled;
  position += Main.area * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
  position.x += Main.sway * std::sin(2 * kPi * (Main.swayRate * age + random.Value()));

  float angle = draw(Main.rotation);
  angle += draw(Main.spin) * age;
  const float speed = glm::length(flight.velocity);
  if (Main.alignsToVelocity || Main.stretch > 0) {
    // A particle at rest takes the object's path, and its own launch direction if the object did
    // not move either.
    angle += AngleOf(speed > 0 ? flight.velocity : puff.path != Vec2(0) ? toLocal(puff.path) : direction);
  }
  const Box shape = sprite ? sprite->Bounds : Box::Around({0, 0}, {1, 1});
  const float width = draw(Main.size) * sample(Main.sizeOverLife, life, 1.0f);
  // Both factors are divided by the sprite's width, so its proportions hold. At a speed of 10, a
  // stretch of 0.05 adds 0.5 to the length.
  const Vec2 scale = Vec2(width + speed * Main.stretch, width * Main.aspect) / shape.Size().x;
  const Vec2 along = heading(angle);
  Affine particle = place * Affine{along * scale.x, Vec2(-along.y, along.x) * scale.y, {position, 0}};
  // Moves earlier births back along the object's path, so a fast object leaves an even trail
  // instead of one clump per step.
  if (Main.worldSpace) particle.origin -= Vec3(puff.path * earliness, 0);

  engine::Color color = draw(puff.color) * sample(Main.colorOverLife, life, kWhite) * Host()->WorldTint();
  color.a *= fade(Main, life);
  engine::Material material = Material;
  // The emitter can switch additive drawing on, but does not switch it off for a material that has
  // it.
  material.Additive |= Main.additive;
  painter.DrawSprite(sprite, particle, shape, color, material);
}

}  // namespace engine
