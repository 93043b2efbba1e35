#include "lobby/LobbyRulerSide.h"

#include "core/GameHost.h"
#include "core/pages/Scene_World.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equip/UIEquip.h"

int LobbyRulerSide::BeastCount() const { return static_cast<int>(std::ssize(GameHost::LobbyRuler->Babies)); }

void LobbyRulerSide::FollowGameSpeed() { GameHost::LobbyRuler->SetSpiritUIAnimationSpeed(); }

Color LobbyRulerSide::GradeColor(float share) const {
  return GameHost::Bind->Lobby->BeastGradeColors.Evaluate(share);
}

float LobbyRulerSide::BaseCookMinutes() const { return UIEquip::GetBaseCookTimeMin(); }
