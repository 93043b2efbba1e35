/*
 * Turns a clip's damage and restore events into changes of the pawn's added light.
 */
#include "battle/actors/PawnDamagedFX.h"

#include "battle/actors/ClipEvents.h"
#include "battle/actors/Pawn.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/scenery/TimeColorChanger.h"
#include "lobby/Scene_World.h"

void PawnDamagedFX::OnStart() {
  // A pawn found upwards wins over one further down.
  Pawn = Host()->GetInParents<::Pawn>();
  if (!Pawn) Pawn = Host()->GetInChildren<::Pawn>();
  // Read once at the start. Restore goes back to this colour, not to the light that the pawn had
  // just before the hit.
  DefaultAddColor =
      GameHost::Bind->Battle->TimeColorChanger->GetCurrentPawnAddColor(TimeColorChanger::kWreck);
}

void PawnDamagedFX::Damage() { Pawn->SetSpriteColor(engine::kWhite); }

void PawnDamagedFX::Restore() { Pawn->SetSpriteColor(DefaultAddColor); }

void PawnDamagedFX::OnMessage(const engine::Message& message) {
  // A figure that is only on show has no pawn.
  if (!Pawn) return;
  if (message.name == clip_event::kDamage) Damage();
  if (message.name == clip_event::kRestore) Restore();
}
