/*
 * Draws one row of the free gifts page and keeps it in step with the gift's cool time. ReloadInfo
 * chooses between two looks, ready or cooling down, and a countdown routine calls it again on each
 * tick while the row waits. The state itself lives in UserProperty, so the row stores nothing but
 * its type and the handle of that routine. A click goes to the master, which asks for the video.
 */
#include "meta/shop/UIShopADPartItem.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"
#include "meta/shop/UIShopADPart.h"
#include "meta/shop/UIShopPart.h"
#include "platform/AppConfig.h"

// Call it once for each row, since every call adds another click handler. It draws the row but
// starts no countdown; that is left to OnEnabled or StartCountdown.
void UIShopADPartItem::Initialize(UIShopADPart* master, eCoolTime type) {
  Master = master;
  Type = type;
  Icon->Sprite = App::Instance()->UIElements->ShopIconDic.At(engine::EnumName(type));
  InitializeTitle();
  ADButton->OnClick.Add([master, type] { master->RequestAD(type); });
  ReloadInfo();
}

int UIShopADPartItem::GetNameStrID() const {
  constexpr int kSpeedWord = 50730020, kGoldWord = 50730030;
  if (Type == eCoolTime::ADSpeedBuff) return kSpeedWord;
  return Type == eCoolTime::ADGoldBuff ? kGoldWord : kCandyWord;
}

void UIShopADPartItem::InitializeTitle() {
  const int candy = UIShopADPart::CandyOf(Type);
  PropertyIconObj->SetActive(candy > 0);
  Name->ChangeStringID(GetNameStrID());
  // A buff lasts as long as its cool time.
  Name->SetValue(candy > 0 ? candy : GameHost::GameDB->CoolTimeDic.At(Type).TotalMinutes());
}

void UIShopADPartItem::ReloadInfo() {
  // Testers do not have to wait.
  if (!UserProperty::IsUnderCoolTime(Type) || AppConfig::CHANNEL() == AppChannel::Test) {
    // This also stops the countdown, whose loop has no exit of its own.
    return SetEnableADButton();
  }
  const auto words = RemainTime->Host()->GetOrAdd<UIStringController>();
  // The string ID that SetEnableADButton may have left is dropped before the plain time is
  // written.
  words->ChangeStringID(UIStringController::kNoString);
  words->SetText(Localize::TimeSecToHHMMSS(UserProperty::GetRemainCoolTime(Type).TotalSeconds()));
  SetDisableADButton();
}

void UIShopADPartItem::SetEnableADButton() {
  constexpr int kReady = 50730002;
  // In the player's language, also after a change.
  RemainTime->Host()->GetOrAdd<UIStringController>()->ChangeStringID(kReady);
  UIShopPart::SetButtonState(*ADButton, true, GameHost::Bind->BaseEnableColorCandy);
  CoolGauge->Image->Color = ReadyColor;
  CoolGauge->SetValue(1);
  countdown.Stop();
}

void UIShopADPartItem::SetDisableADButton() {
  UIShopPart::SetButtonState(*ADButton, false, GameHost::Bind->BaseEnableColorCandy);
  CoolGauge->Image->Color = CoolingColor;
  CoolGauge->SetValue(UserProperty::GetRemainCoolTimeRate(Type));
}

void UIShopADPartItem::OnEnabled() {
  // A clone wakes before it is told which gift it is.
  if (Master) StartCountdown();
}

// An inactive row is left alone, as OnEnabled comes back here once it is shown. The old routine is
// stopped before a new one starts, so repeated calls never leave two of them ticking.
void UIShopADPartItem::StartCountdown() {
  if (!Host()->ActiveInHierarchy()) return;
  ReloadInfo();
  countdown.Stop();
  if (UserProperty::IsUnderCoolTime(Type)) countdown = StartRoutine(countDown());
}

engine::Routine UIShopADPartItem::countDown() {
  constexpr float kTick = 0.33f;
  while (true) {
    co_await engine::RealSeconds(kTick);
    co_await App::WhilePaused();
    ReloadInfo();
  }
}
