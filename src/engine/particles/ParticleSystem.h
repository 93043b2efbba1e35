// Plays an Emitter. An effect of several kinds of particle has further systems on child objects, and playing,
// stopping and clearing reach them too. Hiding the object stops and clears it.
//
// Nothing is simulated. The system only notes when and where it emitted; a particle's place and look follow
// from its age and its seed, and are worked out when it is drawn.
#pragma once

#include <vector>

#include "engine/particles/Emitter.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(Emitter emitter = {});

  Emitter Main;
  float SimulationSpeed = 1;

  // Starts over, beside the particles that still live; a running loop just goes on. Not while hidden.
  void Play();
  // Emits no more. What is out lives on.
  void Stop();
  void Clear();
  // That many at once, from this system alone.
  void Emit(int count);

  // This system still emits or has living particles. IsAlive asks the same of those below it too.
  bool IsPlaying() const { return isEmitting || !puffs.empty(); }
  bool IsAlive() const;

  // The frame's particle step.
  static void StepAll();

  void Draw(Painter& painter) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // Particles emitted together. They are spread over the `span` of seconds and the `path` that led to
  // `place`.
  struct Puff {
    double time;
    float span;
    int count;
    uint64_t seed;
    Affine place;
    Vec2 path;
    Between<engine::Color> color;
  };

  void start();
  void advance(double seconds);
  void emitBursts(double from, double to);
  void emitSteadily(double from, double to);
  void addPuff(int count, double time, float span = 0, Vec2 path = Vec2(0));
  void drawParticle(Painter& painter, const Sprite* sprite, const Puff& puff, int index) const;

  std::vector<Puff> puffs;
  double now = 0, startTime = 0, emittedUntil = 0;
  float owed = 0;  // the fraction of a particle that the rates have earned
  Vec2 lastPosition{0};
  bool isEmitting = false;
  RosterSlot stepSlot;
};

}  // namespace engine
