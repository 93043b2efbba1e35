/*
 * Draws the market's rows: what is sold, what it costs and whether the wallet can pay. The base
 * class compares candy with Price, and the derived rows either refresh Price first or use a check
 * of their own. Every refresh ends in showMeans, which sets the button and the gauge together.
 * Clicks are handed to the master along with the row itself, and the master finds the product from
 * it. Initialize leaves the button's state open until ReloadInfo is called.
 */
#include "meta/shop/UIShopGamePartItem.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "lobby/Scene_World.h"
#include "meta/shop/UIShopGamePart.h"

using GameHost::Bind;
using GameHost::GameDB;

namespace {

constexpr int kMeatWord = 50700003;

}  // namespace

void UIShopGamePartItem::Initialize(UIShopGamePart* master, const std::string& id, int price) {
  setGoods(master, id);
  setPrice(price);
}

// Kept apart from setPrice because the meat rows take their prices from the game's tables and not
// from the caller.
void UIShopGamePartItem::setGoods(UIShopGamePart* master, const std::string& id) {
  Master = master;
  ID = id;
  Icon->Sprite = App::Instance()->UIElements->ShopIconDic.At(id);
}

void UIShopGamePartItem::setPrice(int price) {
  Price = price;
  // Thousands are grouped, so 12500 is shown as 12,500, and zero still prints a 0.
  Cost->SetText(engine::Format("{0:#,##0}", price));
}

void UIShopGamePartItem::ReloadInfo() {
  showMeans(UserProperty::Candy.Value() >= Price, UserProperty::Candy.GetRatio(Price),
            Bind->BaseEnableColorCandy);
}

void UIShopGamePartItem::showMeans(bool canPay, float ratio, Color currency) {
  UIShopPart::SetButtonState(*BuyButton, canPay, currency);
  // The ratio counts only when the price cannot be paid. An affordable row always has a full
  // gauge, even at a price of zero.
  CostGauge->SetValue(canPay ? 1 : ratio);
}

// Speed-ups

void UIShopGamePartSpeedItem::Initialize(UIShopGamePart* master, const std::string& id, int price) {
  UIShopGamePartItem::Initialize(master, id, price);
  BuyButton->OnClick.Add([self = Ref(this)] { self->Master->BuySpeedBuff(self); });
}

void UIShopGamePartSpeedItem::ReloadInfo() {
  constexpr int kStartWord = 50720011, kExtendWord = 50720012;

  UIShopGamePartItem::ReloadInfo();
  const bool isFull = UserProperty::IsMaxShopSpeedBuff();
  MaxMask->SetActive(isFull);
  // This has to follow the base refresh, which may just have enabled the button. At the limit, the
  // buff cannot be bought however much candy there is, and the gauge is empty.
  if (isFull) showMeans(false, 0, Bind->BaseEnableColorCandy);

  Name->ChangeStringID(UserProperty::IsRemainShopSpeedBuff() ? kExtendWord : kStartWord);
  Name->SetValue(GameDB->ShopDic.At(ID).Time);
  showRemainTime();
}

void UIShopGamePartSpeedItem::showRemainTime() {
  // Saturating keeps a very long remaining time within the range of int.
  const int minutes = engine::Saturate<int>(UserProperty::GetRemainShopSpeedBuffTime().TotalMinutes());
  RemainTime->SetText(UserProperty::IsRemainShopSpeedBuff() ? Localize::TimeMinToDD(minutes) : "-");
}

void UIShopGamePartSpeedItem::OnEnabled() {
  if (UserProperty::IsRemainShopSpeedBuff()) StartRoutine(countDown());
}

// The first wait comes before any drawing, as ReloadInfo writes the text too. The loop does not
// end when the buff does; from then on it writes a dash. During a pause it looks again on the next
// frame instead of after half a second.
engine::Routine UIShopGamePartSpeedItem::countDown() {
  constexpr float kTick = 0.5f;

  co_await engine::RealSeconds(kTick);
  while (true) {
    showRemainTime();
    co_await (App::Instance()->IsPaused() ? engine::NextFrame() : engine::RealSeconds(kTick));
  }
}

// Meat for gold

void UIShopGamePartMeatGoldItem::Initialize(UIShopGamePart* master, const std::string& id) {
  setGoods(master, id);
  Name->ChangeStringID(kMeatWord);
  SetCost();
  BuyButton->OnClick.Add([self = Ref(this)] { self->Master->BuyMeatGold(self); });
}

// The cost goes to MeatCost, a double, and Price stays at 0. That is why ReloadInfo below does not
// call the base version, which would compare candy with Price.
void UIShopGamePartMeatGoldItem::SetCost() {
  Name->SetValue(GameDB->NextMeatForGold().MeatAmount);
  MeatCost = GameDB->GetShopMeatGoldCost();
  Cost->SetText(Localize::Gold(MeatCost, /*shorten=*/true));
}

void UIShopGamePartMeatGoldItem::ReloadInfo() {
  SetCost();
  showMeans(UserProperty::Gold.Value() >= MeatCost, UserProperty::Gold.GetRatio(MeatCost),
            Bind->BaseEnableColorGold);
}

// Meat for candy

void UIShopGamePartMeatEggItem::Initialize(UIShopGamePart* master, const std::string& id, int /*price*/) {
  setGoods(master, id);
  Name->ChangeStringID(kMeatWord);
  SetGoodsStat();
  BuyButton->OnClick.Add([self = Ref(this)] { self->Master->BuyMeatEgg(self); });
}

void UIShopGamePartMeatEggItem::SetGoodsStat() {
  const MeatEggDB& step = GameDB->NextMeatForCandy();
  setPrice(step.Cost);
  Name->SetValue(static_cast<double>(step.MeatAmount));
}

void UIShopGamePartMeatEggItem::ReloadInfo() {
  // The next step's price must be in Price before the base version compares it with the candy.
  // After a sale the old price would otherwise decide the button.
  SetGoodsStat();
  UIShopGamePartItem::ReloadInfo();
}
