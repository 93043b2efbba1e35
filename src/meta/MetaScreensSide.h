// The meta screens as the lobby controller sees them: the quests, the books, the shop and the game-service
// buttons that it holds.
#pragma once

#include "lobby/FloorsAbove.h"

class MetaScreensSide : public MetaForLobby {
 public:
  void CreateScreens(LobbyRuler& ruler) override;
  void InitializeScreens() override;
  void InitializeBossLibrary() override;
  void ReloadBookBeast() override;
  void ReloadBossLibrary() override;
  void ReloadShopGold() override;
  void ReloadShopCandy() override;
  void RewardAdvert(eCoolTime type) override;
};
