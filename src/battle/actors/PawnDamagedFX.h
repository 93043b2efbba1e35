// The white flash of a hit. Put it beside the animator: a clip's "Damage" event lights the pawn up, and its
// "Restore" event ends that.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Pawn;

class PawnDamagedFX : public engine::Component {
 public:
  Ref<::Pawn> Pawn;
  Color DefaultAddColor = engine::kBlack;

  void Damage();
  void Restore();

  void OnStart() override;
  void OnMessage(const engine::Message& message) override;
};
