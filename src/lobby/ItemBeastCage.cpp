/*
 * Lets a cage fall onto the pen, then shows the beast, unlocks its record and reports through
 * OnFinish, which BeastCagePool uses to take the cage back. DropCage stores the beast and landing
 * height that the Drop routine reads. Cheat mode reaches the same end at once, without the fall,
 * sound or effect.
 */
#include "lobby/ItemBeastCage.h"

#include "core/App.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Format.h"
#include "lobby/BeastSpirit.h"

using namespace engine;

void ItemBeastCage::DropCage(Ref<BeastSpirit> beast, Vec2 landingPos) {
  Beast = beast;
  LandingY = landingPos.y;
  if (!IsCheatMode) {
    StartRoutine(Drop());
    return;
  }
  releaseBeast({Host()->Position().x, LandingY});
  Beast->SelfData->IsLock = false;
  Call(OnFinish, Ref(this));
}

Routine ItemBeastCage::Drop() {
  // The speed is a distance a frame, not a second.
  constexpr float kGravity = 24;
  constexpr float kOpenDelay = 0.05f, kLinger = 2.5f;

  // Held apart from the figure, so that the record is still unlocked if the figure goes during the
  // fall.
  const BeastDataPtr record = Beast->SelfData;
  Vec3 place = Host()->Position();
  CageObj->SetActive(true);
  for (float fallSpeed = 0; place.y > LandingY;) {
    co_await NextFrame();
    // At 60 frames a second this adds 0.4 a frame, so the cage falls 0.4, then 0.8, then 1.2. The
    // max below stops it exactly at LandingY, which ends the loop.
    fallSpeed += Clock::RealDelta() * kGravity;
    place.y = std::max(place.y - fallSpeed, LandingY);
    Host()->SetPosition(place);
    co_await App::WhilePaused();
  }

  if (Beast) releaseBeast(place);
  App::PlayUISound(Format("Lobby_BeastCreate{0}", Random::Range(1, 4)));
  LandingFX->Play();
  co_await RealSeconds(kOpenDelay);

  CageObj->SetActive(false);
  record->IsLock = false;
  co_await RealSeconds(kLinger);
  Call(OnFinish, Ref(this));
}

void ItemBeastCage::releaseBeast(Vec2 position) {
  Beast->Host()->SetPosition(Vec3(position, 0));
  Beast->Host()->SetActive(true);
  Beast->FaceEitherWay();
  Beast->Animator->SetTrigger("Wakeup");
}

// The cage is pooled, so particles left over would show up again at its next drop.
void ItemBeastCage::OnDisabled() {
  LandingFX->Stop();
  LandingFX->Clear();
}
