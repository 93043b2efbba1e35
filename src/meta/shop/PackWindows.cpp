/*
 * Shows a pack's contents and price and sends its purchase to the store. Each window's OnStart
 * sets currentKey, which the shared buy button looks up in the catalogue. Refresh serves after a
 * payment, when the gift window closes or the growth window moves on to the next pack.
 */
#include "meta/shop/PackWindows.h"

#include "core/App.h"
#include "core/ui/UIStringController.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "meta/shop/IAPSystem.h"
#include "meta/shop/PackIds.h"
#include "platform/AdManager.h"
#include "platform/ButtonExtension.h"

namespace {

const Pellowick::Service::IAPProduct& Product(const std::string& id) {
  const auto store = App::Instance()->IAPSystem;
  // At needs a filled catalogue, and this call does nothing if it already is.
  store->Initialize();
  return store->Products().At(id);
}

}  // namespace

void PackWindow::OnCreated() {
  buyBtn->Host()->Add<ButtonExtension>();
  buyBtn->OnClick.Add([self = Ref(this)] {
    // The key is read at each click, as Refresh may have changed it.
    AdManager::Instance()->RequestIAP(Product(self->currentKey).newId);
    App::PlayUISound("Lobby_BuyCandy");
  });
  closeBtn->OnClick.Add([self = Ref(this)] {
    App::PlayUISound("Lobby_MenuClick");
    self->close();
  });
}

void PackWindow::close() {
  Host()->SetActive(false);
  App::PlayUISound("Lobby_WindowClose");
}

void FirstIAPWindow::OnStart() {
  currentKey = packs::kFirstGift;
  const auto& product = Product(currentKey);
  goldNum->SetText(engine::FormatNumber(product.GoldCount));
  candyNum->SetText(std::to_string(product.CandyCount));
  price->SetText(product.LocalizedPrice);
}

void FirstIAPWindow::Refresh() {
  if (!UserProperty::EnableFirstIAP) close();
}

void GrowthIAPWindow::OnStart() { Refresh(); }

void GrowthIAPWindow::Refresh() {
  constexpr int kTop = packs::orderGrowthPack.size() - 1;

  // The last pack stays on offer: with 2 bought the index is 2 and the numeral III, with 5 it is
  // held at 4 and V.
  currentCount = std::min(static_cast<int>(UserProperty::PurchasedGrowthPackages.size()), kTop);
  currentKey = packs::orderGrowthPack[currentCount];
  beastReward->SetActive(currentCount == kTop);
  packName->SetTextValue(packs::GetRomeNumber(currentCount));
  description->Host()->GetOrAdd<UIStringController>()->SetTextValue(packs::GetRomeNumber(currentCount));

  const auto& product = Product(currentKey);
  goldNum->SetText(Localize::Unit(product.GoldCount));
  candyNum->SetText(std::to_string(product.CandyCount));
  price->SetText(product.LocalizedPrice);
}
