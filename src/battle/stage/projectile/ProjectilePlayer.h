// One flying thing. Beside it on its object stand a move, a judge and a perform (ProjectileBehaviours.h).
//
// A shot is initialised and played; the move flies it until the judge reports a hit; the perform strikes and
// runs the record's OnActFinish, which stops it; and once its effect has died out it is cleared, which hands
// it to the record's OnProjectilePlayerDeath.
#pragma once

#include <memory>

#include "data/Broadcaster.h"
#include "data/ProjectileAttr.h"
#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

class ProjectileRes;

class ProjectilePlayer : public engine::Component {
 public:
  // The body: shown from the launch to the finish.
  Ref<Object> ProjectileObj;
  // The trail or the spectacle. Its lifetime is the wait between the finish and the clearing.
  Ref<engine::ParticleSystem> FX;

  // Add your own finish and death handlers to `attr` first. Under a parent it keeps its place in the world.
  void Initialize(ProjectileRes* res, std::shared_ptr<ProjectileAttr> attr, Ref<Object> parent = nullptr);
  // The shot may hit and finish before this returns.
  void Play(float startDelay = 0);

  void ForceInActive();
  void DestroyForce();

  // Lasts as long as FX plays.
  engine::Routine IsFXPlaying();
  Broadcaster<>& OnFinish() { return onFinishMIC.Broadcaster(); }

  // "forceClear" ends the shot at once, without its OnActFinish.
  void OnMessage(const engine::Message& message) override;

 private:
  void claimResource();
  engine::Routine playAfter(float delay);
  void stop();
  void stopFX();
  float getLifeTime() const;
  void clear();
  void forceClear();

  ProjectileRes* resource = nullptr;
  std::shared_ptr<ProjectileAttr> attribute;
  Broadcaster<>::MIC onFinishMIC;
};
