/*
 * Fills the market page and carries out its purchases. Initialize makes or adopts the rows, files
 * them by product id and then refreshes them, because the rows do not set their own buttons while
 * being initialized. A click on a row comes back to one of the Buy methods, which looks up the id,
 * lets UserProperty decide on the sale, and shows the success a little later. A refused sale ends
 * there without any message from this class.
 */
#include "meta/shop/UIShopGamePart.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/input/Input.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/shop/UIShopGamePartItem.h"

using GameHost::Bind;

void UIShopGamePart::Initialize() {
  InitializeSpeedBuff();
  InitializeMeatGold();
  InitializeMeatEgg();
  ReloadInfoCandy();
  ReloadInfoGold();
}

void UIShopGamePart::InitializeSpeedBuff() {
  // The best bargain stands in the middle.
  constexpr auto kFeatured = "speedbuff.candy7";

  const auto sample = Bind->Lobby->ShopGameSpeedItem->Host();
  for (const std::string& id : goodsOfType(eShopGoods::SpeedBuff)) {
    const auto row = SceneObjectCreator::MakeBro(sample, 1);
    row->Name = id;
    SpeedItemDic.Add(id, row->Get<UIShopGamePartSpeedItem>());
  }
  // Each call moves a single row, so the final order depends on the order of the visits. Visiting
  // a, b and then the featured row gives b, featured, a.
  for (const auto& [id, row] : SpeedItemDic) {
    row->Initialize(this, id, GameHost::GameDB->ShopDic.At(id).Price);
    row->Host()->SetSiblingIndex(id == kFeatured ? 1 : 0);
  }
  // The sample is not in SpeedItemDic and is never for sale. It is hidden once the copies have
  // been taken.
  sample->SetActive(false);
}

void UIShopGamePart::InitializeMeatGold() {
  const auto ids = goodsOfType(eShopGoods::MeatGold);
  // With no such product the row stays out of the dictionary, so later reloads pass it by.
  // Otherwise the scene's own row is used without a copy, and only for the first id.
  if (ids.empty()) return;
  MeatGoldItemDic.Add(ids.front(), Bind->Lobby->ShopGameMeatGoldItem);
  Bind->Lobby->ShopGameMeatGoldItem->Initialize(this, ids.front());
}

void UIShopGamePart::InitializeMeatEgg() {
  const auto ids = goodsOfType(eShopGoods::MeatEgg);
  if (ids.empty()) return;
  MeatEggItemDic.Add(ids.front(), Bind->Lobby->ShopGameMeatEggItem);
  Bind->Lobby->ShopGameMeatEggItem->Initialize(this, ids.front(), /*price=*/0);
}

void UIShopGamePart::ReloadInfoCandy() {
  for (const auto& [id, row] : MeatEggItemDic) row->ReloadInfo();
  for (const auto& [id, row] : SpeedItemDic) row->ReloadInfo();
}

void UIShopGamePart::ReloadInfoGold() {
  for (const auto& [id, row] : MeatGoldItemDic) row->ReloadInfo();
}

void UIShopGamePart::BuySpeedBuff(Ref<UIShopGamePartSpeedItem> row) {
  // A row that is not in the dictionary gives null, and nothing is bought.
  const std::string* id = findGoods(SpeedItemDic, row);
  if (id && UserProperty::RequestShopBuySpeedBuff(*id)) ShowLateResult("Lobby_BuySpeedBuff");
}

// The price of meat rises after the wallet has reported the sale, so these two reload their row once more.

void UIShopGamePart::BuyMeatGold(Ref<UIShopGamePartMeatGoldItem> row) {
  const std::string* id = findGoods(MeatGoldItemDic, row);
  if (!id || !UserProperty::RequestShopBuyMeatGold(*id)) return;

  row->ReloadInfo();
  // A popup would land under the finger.
  if (engine::Input::TouchHeld()) return App::Instance()->UI->ShowSplash(Localize::Word(kSuccessText));
  ShowLateResult("Lobby_BuyMeat");
}

void UIShopGamePart::BuyMeatEgg(Ref<UIShopGamePartMeatEggItem> row) {
  const std::string* id = findGoods(MeatEggItemDic, row);
  if (!id || !UserProperty::RequestShopBuyMeatEgg(*id)) return;

  row->ReloadInfo();
  ShowLateResult("Lobby_BuyMeat");
}

// It lets the sound of paying ring out first.
void UIShopGamePart::ShowLateResult(std::string sound) {
  constexpr float kDelay = 0.2f;
  // The routine is global and captures the sound's name but not the page, so it does not rely on
  // this object while it waits.
  engine::StartGlobalRoutine(engine::After(engine::RealSeconds(kDelay), [sound = std::move(sound)] {
    App::PlayUISound(sound);
    ShowGamePartSuccess();
  }));
}
