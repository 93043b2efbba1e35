/*
 * Creates the meta screens and passes the lobby's calls on to them. CreateScreens stores them in
 * the ruler that it is given, while the other methods find them through GameHost::LobbyRuler, so
 * that must point to the same ruler, already filled, before any of them is called.
 */
#include "meta/MetaScreensSide.h"

#include "core/GameHost.h"
#include "lobby/LobbyRuler.h"
#include "meta/collections/UIBookBeast.h"
#include "meta/collections/UIBossLibrary.h"
#include "meta/options/UIGameService.h"
#include "meta/quests/UIQuest.h"
#include "meta/shop/UIShopADPart.h"
#include "meta/shop/UIShopGamePart.h"
#include "meta/shop/UIShopIAPPart.h"

namespace {

LobbyRuler& Ruler() { return *GameHost::LobbyRuler; }

}  // namespace

void MetaScreensSide::CreateScreens(LobbyRuler& ruler) {
  ruler.QuestMaster = std::make_shared<UIQuest>();

  ruler.BookBeast = std::make_shared<UIBookBeast>();

  ruler.BossLibrary = std::make_shared<UIBossLibrary>();

  ruler.ShopIAPPart = std::make_shared<UIShopIAPPart>();
  ruler.ShopGamePart = std::make_shared<UIShopGamePart>();
  ruler.ShopADPart = std::make_shared<UIShopADPart>();

  ruler.GameService = std::make_shared<UIGameService>();
}

// The boss library is left out here because it has its own call, InitializeBossLibrary. Until that
// has run, it is created but not initialized.
void MetaScreensSide::InitializeScreens() {
  Ruler().QuestMaster->Initialize();

  Ruler().BookBeast->Initialize();

  Ruler().ShopGamePart->Initialize();
  Ruler().ShopADPart->Initialize();

  Ruler().GameService->Initialize();
}

void MetaScreensSide::InitializeBossLibrary() { Ruler().BossLibrary->Initialize(); }

void MetaScreensSide::ReloadBookBeast() { Ruler().BookBeast->ReloadInfo(); }

void MetaScreensSide::ReloadBossLibrary() { Ruler().BossLibrary->ReloadInfo(); }

void MetaScreensSide::ReloadShopGold() { Ruler().ShopGamePart->ReloadInfoGold(); }

void MetaScreensSide::ReloadShopCandy() { Ruler().ShopGamePart->ReloadInfoCandy(); }

void MetaScreensSide::RewardAdvert(eCoolTime type) { Ruler().ShopADPart->OnSuccessRewardAD(type); }
