// What the lobby controller asks of the meta screens that it holds (the quests, the books, the shop's three
// parts and the game-service buttons). The meta floor fills this in when the world host is made
// (GameHost::Create), so that the lobby need not know those screens.
#pragma once

#include "data/eCoolTime.h"

class LobbyRuler;

class MetaForLobby {
 public:
  virtual ~MetaForLobby() = default;
  // Makes QuestMaster, BookBeast, BossLibrary, ShopIAPPart, ShopGamePart, ShopADPart and GameService.
  virtual void CreateScreens(LobbyRuler& ruler) = 0;
  // Initialises QuestMaster, BookBeast, ShopGamePart, ShopADPart and GameService, in that order.
  virtual void InitializeScreens() = 0;
  virtual void InitializeBossLibrary() = 0;
  virtual void ReloadBookBeast() = 0;
  virtual void ReloadBossLibrary() = 0;
  // The in-game goods' prices, after the gold or the candy changed.
  virtual void ReloadShopGold() = 0;
  virtual void ReloadShopCandy() = 0;
  // An advert for that reward has been watched to the end.
  virtual void RewardAdvert(eCoolTime type) = 0;
};

namespace lobby_above {

inline MetaForLobby* Meta = nullptr;

}  // namespace lobby_above
