/*
 * Holds one code for the whole battle and pushes it to the beasts in the field when it is set. A
 * beast made later gets it through ApplyAffect, which does nothing while the code is NONE.
 */
#include "battle/stage/beasts/InGameAffect.h"

#include "battle/actors/Beast.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"

InGameAffect* InGameAffect::Instance() {
  static InGameAffect m_Instance;
  return &m_Instance;
}

void InGameAffect::Invincibility() { setAffect(EAffectCode::INVINCIBILITY); }

void InGameAffect::Invalidation() { setAffect(EAffectCode::NONE); }

void InGameAffect::ApplyAffect(Ref<Beast> beast) const {
  if (IsInvincibility()) Invincibility(beast);
}

void InGameAffect::Invincibility(Ref<Beast> beast) { beast->Invincibility(true); }

void InGameAffect::setAffect(EAffectCode code) {
  // Stored before the loop, which reads it back through IsInvincibility.
  m_eAffectCode = code;
  for (const auto& beast : GameHost::BattleBeastGenerator->GenerateBeasts)
    beast->Invincibility(IsInvincibility());
}
