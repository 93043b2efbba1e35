/*
 * Decides what the page of paid goods shows each time it is enabled, and builds its list when that
 * has not been done yet. Offline, the goods stay hidden and nothing is loaded. Online, a list that
 * already exists is shown at once; otherwise a routine gathers prices, passes them to
 * UIShopIAPPart and lifts the waiting mask at the end. UIShopIAPPart's IsInitialized flag is what
 * keeps the list from being built twice.
 */
#include "meta/shop/UIShopIAPInitializeCheck.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/ui/UIBlocker.h"
#include "data/PhoneInfo.h"
#include "lobby/LobbyRuler.h"
#include "meta/shop/IAPSystem.h"
#include "meta/shop/UIShopIAPPart.h"

using namespace engine;

void UIShopIAPInitializeCheck::OnEnabled() {
  // Both masks are cleared first, since a routine cut short by hiding the page can have left the
  // waiting mask on.
  WaitingMask->Host()->SetActive(false);
  ShopClosedMask->SetActive(false);

  const bool isOnline = PhoneInfo::IsEnableNetwork();
  const bool isListed = GameHost::LobbyRuler->ShopIAPPart->IsInitialized;
  GoodsUI->SetActive(isOnline && isListed);
  if (!isOnline || isListed) return;

  App::Instance()->IAPSystem->Initialize(UIShopPart::ShowIAPSuccess);
  WaitingMask->Host()->SetActive(true);
  WaitingMask->Indicator->SetActive(true);
  StartRoutine(isTestMode ? loadForTest() : load());
}

Routine UIShopIAPInitializeCheck::load() {
  constexpr float kSettleSeconds = 0.5f;

  const auto store = App::Instance()->IAPSystem;
  store->Connect();
  co_await RealSeconds(kSettleSeconds);
  // Polling begins only after the settling time, and prices are read one frame after connecting is
  // over.
  co_await WaitUntil([store] { return !store->IsConnectingInProgress(); });
  co_await NextFrame();

  UIShopIAPPart::Prices prices;
  for (const auto& [id, product] : store->Products()) prices.Add(id, product.DisplayPrice());
  GoodsUI->SetActive(true);
  GameHost::LobbyRuler->ShopIAPPart->Initialize(prices);
  co_await reveal(kSettleSeconds);
}

Routine UIShopIAPInitializeCheck::loadForTest() {
  // The candy packs and the first-purchase packs, with which the catalogue begins.
  static constexpr const char* kTestPrices[] = {"$ 1.99",  "$ 4.99", "$ 9.99", "$ 29.99", "$ 49.99",
                                                "$ 99.99", "$ 4.99", "$ 9.99", "$ 29.99", "$ 49.99"};
  co_await NextFrame();

  const auto ids = App::Instance()->IAPSystem->Products().Keys();
  UIShopIAPPart::Prices prices;
  // Prices are matched to products by position, so the catalogue needs at least ten entries in the
  // expected order. Products after the tenth get no price, and their rows show an empty cost.
  for (size_t i = 0; i < std::size(kTestPrices); ++i) prices.Add(ids.at(i), kTestPrices[i]);
  GameHost::LobbyRuler->ShopIAPPart->Initialize(prices);
  co_await reveal(1);
}

// The list is off for a frame, so that it comes back laid out with its new rows.
Routine UIShopIAPInitializeCheck::reveal(float waitSeconds) {
  GoodsUI->SetActive(false);
  co_await NextFrame();
  GoodsUI->SetActive(true);
  // The mask stays up over the finished list for this long: half a second after a real load, one
  // second in test mode.
  co_await RealSeconds(waitSeconds);
  WaitingMask->Host()->SetActive(false);
}
