/*
 * Carries one shot from Initialize through Play to clear. Initialize hooks stop into the
 * attribute's finish chain, so a behaviour's finish stops the effect and, a lifetime later, clear
 * reports the player's death. Initialize must come first, because Play hands its resource and
 * attribute to the move. forceClear takes the short way, without the delay.
 */
#include "battle/stage/projectile/ProjectilePlayer.h"

#include "battle/stage/projectile/ProjectileBehaviours.h"
#include "battle/stage/projectile/ProjectileRes.h"
#include "core/fx/Lifetime.h"

void ProjectilePlayer::Initialize(ProjectileRes* res, std::shared_ptr<ProjectileAttr> attr,
                                  Ref<Object> parent) {
  resource = res;
  attribute = std::move(attr);
  attribute->Player = this;
  // Keeps the chain that was already there and runs it first. The Ref lets the call pass
  // harmlessly when the player is gone.
  attribute->OnActFinish = [earlier = attribute->OnActFinish, self = Ref(this)] {
    engine::Call(earlier);
    if (self) self->stop();
  };
  if (parent) Host()->SetParent(parent);
  claimResource();
}

void ProjectilePlayer::claimResource() {
  // The resource holds one set of behaviours, so the latest player to claim it replaces the one
  // before.
  resource->OnMove = Host()->Get<ProjectileMove>();
  resource->OnJudge = Host()->Get<ProjectileJudge>();
  resource->OnPerform = Host()->Get<ProjectilePerform>();
}

void ProjectilePlayer::Play(float startDelay) {
  if (startDelay > 0) {
    // Comes back through Play once the delay is over; until then neither effect nor move has
    // started.
    StartRoutine(playAfter(startDelay));
    return;
  }
  FX->Play();
  ProjectileObj->SetActive(true);
  StartRoutine(Host()->Get<ProjectileMove>()->ExecuteMove(resource, attribute));
}

engine::Routine ProjectilePlayer::playAfter(float delay) {
  co_await engine::Seconds(delay);
  Play();
}

void ProjectilePlayer::ForceInActive() {
  stopFX();
  Host()->SetActive(false);
}

void ProjectilePlayer::DestroyForce() {
  // It lasts until the end of the frame, and must not strike the next stage meanwhile.
  Host()->SetActive(false);
  engine::Destroy(Host());
}

engine::Routine ProjectilePlayer::IsFXPlaying() {
  while (FX->IsAlive()) co_await engine::NextFrame();
}

void ProjectilePlayer::OnMessage(const engine::Message& message) {
  if (message.name == "forceClear") forceClear();
}

void ProjectilePlayer::stop() {
  stopFX();
  // Delayed by the effect's lifetime, so what is already in the air can fade before the death is
  // reported.
  Invoke("clear", getLifeTime(), [this] { clear(); });
}

void ProjectilePlayer::stopFX() {
  FX->Stop();
  ProjectileObj->SetActive(false);
}

float ProjectilePlayer::getLifeTime() const { return EffectLifetime(*FX); }

void ProjectilePlayer::clear() {
  onFinishMIC.Say();
  // The callback is swapped out before it runs, so a second clear reports nothing.
  engine::Call(std::exchange(attribute->OnProjectilePlayerDeath, [](Ref<ProjectilePlayer>) {}), Ref(this));
}

void ProjectilePlayer::forceClear() {
  // The message can reach a player that was never initialized.
  if (!attribute) return;
  // The descriptor may name another shot's behaviours by now.
  claimResource();
  resource->StopAllBehaviors();
  StopAllRoutines();
  // Or it would cut short the next shot that this object makes.
  CancelInvoke("clear");
  stopFX();
  clear();
}
