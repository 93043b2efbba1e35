/*
 * Shows the shop's result popups and credits a paid product to the player's stored state.
 * ShowIAPSuccess is the main path: it looks the product up, adds candy and gold, records the
 * package, updates the purchase statistics, saves, and then shows the thanks. That notice carries
 * a callback into grantExtras, which hands out equipment or a beast and saves again. The methods
 * are static, so what they share lives in UserProperty and in the objects reached through
 * GameHost.
 */
#include "meta/shop/UIShopPart.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/Notice.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "meta/shop/IAPSystem.h"
#include "meta/shop/PackIds.h"
#include "meta/shop/UIShopGamePart.h"
#include "platform/AdManager.h"

using engine::Format;

void UIShopPart::SetButtonState(engine::Button& button, bool isEnabled, Color enabledColor) {
  button.Interactable = isEnabled;
  button.Image->Color = isEnabled ? enabledColor : GameHost::Bind->BaseDisableColor;
}

std::vector<std::string> UIShopPart::goodsOfType(eShopGoods type) {
  std::vector<std::string> ids;
  // The ids are copied out, and the result is empty when no row has this type.
  for (const auto& [id, goods] : GameHost::GameDB->ShopDic) {
    if (goods.Type == type) ids.push_back(id);
  }
  return ids;
}

void UIShopPart::ShowAlertFail(eResultShop result) {
  constexpr int kTitle = 50790020, kText = 50790021;
  ShowNotice(kTitle, Format(Localize::Word(kText), engine::EnumName(result)), 150, 140);
}

void UIShopPart::ShowAlertCancel() {
  constexpr int kTitle = 50790030, kText = 50790031;
  ShowNotice(kTitle, Localize::Word(kText), 150, 100);
}

void UIShopPart::ShowGamePartSuccess() {
  ShowNotice(kSuccessTitle, Localize::Word(kSuccessText), 150, 95, [] {
    GameHost::LobbyRuler->ShopGamePart->ReloadInfoCandy();
    GameHost::LobbyRuler->ShopGamePart->ReloadInfoGold();
  });
}

void UIShopPart::ShowIAPSuccess(const std::string& itemKey) {
  const auto* product = App::Instance()->IAPSystem->Products().Find(itemKey);
  // An unknown id has to leave here, before anything is credited, recorded or reported.
  if (!product) return;

  // Both candy parts go in as one sum: 500 with a bonus of 50 adds 550.
  const int candy = product->CandyCount + product->BonusCount;
  engine::Log::Debug(Format("candyCount {0} goldCount {1}", candy, product->GoldCount));
  UserProperty::Candy.Add(candy);
  UserProperty::Gold.Add(product->GoldCount);
  RegistPurchasedPackage(itemKey);

  // Zero stands for no purchase yet. A first purchase on login day 3 stores 3, and another on day
  // 9 leaves it at 3.
  if (UserProperty::FirstIAPDay == 0) UserProperty::FirstIAPDay = UserProperty::LoginDays;
  UserProperty::IAPTimes = engine::SaturatingAdd(UserProperty::IAPTimes, 1);
  // Reported after the two updates above, so the figures include this purchase.
  AdManager::Instance()->ReportEvent("pay", KVItems{{"reason", product->ReportReason},
                                                    {"total_pay_time", UserProperty::IAPTimes},
                                                    {"first_pay_day", UserProperty::FirstIAPDay}});
  if (product->Type == eShopGoods::IAP_Lobby_First) UserProperty::EnableFirstIAP = 0;

  UserProperty::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/true);
  ShowNotice(kSuccessTitle, Localize::Word(kSuccessText), 150, 95, [itemKey] { grantExtras(itemKey); });
}

// These have toasts of their own, so they wait until the popup has gone.
void UIShopPart::grantExtras(const std::string& itemKey) {
  constexpr int kObtained = 1901113;

  // Equipment depends on the account level and the beast on the product, so one purchase may bring
  // both, one or neither.
  const bool givesEquipment = UserProperty::AccountLevel >= GameData::EquipFindAllowAccountLevel;
  const bool givesBeast = itemKey == packs::kTopGrowth;
  if (givesEquipment) GameHost::LobbyRuler->RewardEquipItem();
  if (givesBeast) {
    const std::string name = "<color=#d19fff>[" + Localize::Word(packs::kTopGrowthBeast) + "]</color>";
    App::Instance()->UI->ShowSplash(Format(Localize::Word(kObtained), name));
    GameHost::LobbyRuler->RequestAnnounceNewBeast(packs::kTopGrowthBeast);
  }
  // The save in ShowIAPSuccess ran before these rewards existed, so they need one of their own.
  if (givesEquipment || givesBeast) UserProperty::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/true);
}

void UIShopPart::RegistPurchasedPackage(const std::string& goodsKey) {
  // This comes ahead of the table lookup, so the first gift needs no row in ShopDic.
  if (goodsKey == packs::kFirstGift) return UserProperty::PurchasedPackages.push_back(goodsKey);

  const ShopDB* goods = GameHost::GameDB->ShopDic.Find(goodsKey);
  if (!goods || goodsKey == packs::kTopGrowth) return;
  const auto record = [&](std::vector<std::string>& bought) {
    // A repeat purchase leaves the list as it was, with one entry per id.
    if (std::ranges::count(bought, goodsKey) == 0) bought.push_back(goodsKey);
  };
  if (goods->Type == eShopGoods::IAP_Package) record(UserProperty::PurchasedPackages);
  if (goods->Type == eShopGoods::IAP_Growth) record(UserProperty::PurchasedGrowthPackages);
}
