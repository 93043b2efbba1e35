/*
 * Passes each call straight on to the lobby controller, the lobby scene, the creator's screen or
 * GameHost, and keeps no state of its own.
 */
#include "lobby/LobbyRulerSide.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/upgrades/UILevelCreate.h"

// Includes beasts hidden in lane slots and cages, as Babies does.
int LobbyRulerSide::BeastCount() const { return static_cast<int>(std::ssize(GameHost::LobbyRuler->Babies)); }

Color LobbyRulerSide::GradeColor(float share) const {
  return GameHost::Bind->Lobby->BeastGradeColors.Evaluate(share);
}

void LobbyRulerSide::SayLobbyFunctionLevelUp(eLobbyStatus type) { UILevelCreate::RequestSayLevelUp(type); }

void LobbyRulerSide::TryLootEquipItem(int situation) { GameHost::TryLootEquipItem(situation); }
