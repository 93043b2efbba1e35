// The lobby as the game data sees it: the lobby controller's beasts and equipment loot, the lobby scene's
// grade colours and the upgrade screens.
#pragma once

#include "data/FloorsAbove.h"

class LobbyRulerSide : public LobbySide {
 public:
  int BeastCount() const override;
  Color GradeColor(float share) const override;
  void SayLobbyFunctionLevelUp(eLobbyStatus type) override;
  void TryLootEquipItem(int situation) override;
};
