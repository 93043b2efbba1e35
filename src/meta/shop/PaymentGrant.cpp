/*
 * Turns a paid store id into goods. Grant refuses, with a warning and false, if the lobby is not
 * ready or the id is unknown; otherwise it grants by the game's own id and then refreshes the
 * window or list that offered the product, chosen by its Type.
 */
#include "meta/shop/PaymentGrant.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "engine/base/Log.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/shop/IAPSystem.h"
#include "meta/shop/LobbyIAP.h"
#include "meta/shop/PackWindows.h"
#include "meta/shop/UIShopIAPPart.h"

bool PaymentGrant::Grant(Nimbra::Text productId) {
  // Before the lobby is up there is no player to grant it to. The store keeps an unacknowledged order.
  if (!GameHost::LobbyRuler || !GameHost::LobbyRuler->IsInitialized) {
    engine::Log::Warning("A payment came before the game was loaded: " + productId);
    return false;
  }
  const auto store = App::Instance()->IAPSystem;
  // The catalogue may not be filled yet, and an empty one would make any id unknown.
  store->Initialize(UIShopPart::ShowIAPSuccess);
  const auto* product = store->FindByStoreId(productId);
  if (!product) {
    engine::Log::Warning("A payment for an unknown product: " + productId);
    return false;
  }

  UIShopPart::ShowIAPSuccess(product->Id);
  App::PlayUISound("Lobby_BuyCandy");

  const auto lobby = LobbyRuler::LobbyBind();
  if (product->Type == eShopGoods::IAP_Lobby_First) {
    lobby->firstIAPWindow->Refresh();
    lobby->lobbyIAP->Refresh();
  } else if (product->Type == eShopGoods::IAP_Lobby_Growth) {
    UIShopIAPPart::PackageAddBeast(product->Id);
    UIShopIAPPart::ShowPopupNextPack(product->Id);
    // Refreshed last, since it picks the next pack from the purchases recorded by then.
    lobby->growthIAPWindow->Refresh();
  } else {
    GameHost::LobbyRuler->ShopIAPPart->ReloadInfo();
  }
  return true;
}
