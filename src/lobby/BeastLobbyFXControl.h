// The aura of the mightiest beasts, which would drown a crowded lobby.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"

class BeastLobbyFXControl : public engine::Component {
 public:
  Ref<engine::ParticleSystem> FX;

  void OffFXOnLobby() {
    FX->Stop();
    FX->Clear();
    FX->Host()->SetActive(false);
  }
};
