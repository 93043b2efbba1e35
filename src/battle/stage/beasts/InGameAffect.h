// The one spell that covers the whole battle: invincibility. A stage change does not end it.
#pragma once

#include "engine/scene/Ref.h"

class Beast;

class InGameAffect {
 public:
  enum class EAffectCode { NONE, INVINCIBILITY };

  static InGameAffect* Instance();

  bool IsInvincibility() const { return m_eAffectCode == EAffectCode::INVINCIBILITY; }

  // Begins and ends it, with every beast's shield.
  void Invincibility();
  void Invalidation();

  // Gives a newcomer the shield if the others have one.
  void ApplyAffect(Ref<Beast> beast) const;
  // Only shows the shield.
  static void Invincibility(Ref<Beast> beast);

 private:
  void setAffect(EAffectCode code);

  EAffectCode m_eAffectCode = EAffectCode::NONE;
};
