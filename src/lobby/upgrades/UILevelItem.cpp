/*
 * Keeps an upgrade row's button in step with the wallet, plays its level-up pulse and offers its
 * videos. A derived row passes its price to one of the SetButtonState methods, which enables or
 * greys the button and fills the gauge. After a purchase, RunLevelUpFX swells and shrinks the
 * row's Body, and fires a particle effect that the rows share through the lobby's bind.
 */
#include "lobby/upgrades/UILevelItem.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/shop/UIShopADPart.h"
#include "platform/AdManager.h"

using engine::Routine;
using GameHost::Bind;

namespace {

// Each frame covers a growing share of what is left. Real time, so that the game's speed does not matter.
Routine EaseScale(Ref<Object> body, Vec3 target, float duration) {
  // With a duration of 0.12 s and frames of 0.03 s the shares are 0.25, 0.5, 0.75 and 1, so the
  // last step lands on the target. A paused frame adds no time; the loop just waits for the next
  // one.
  for (float elapsed = 0; elapsed < duration;) {
    co_await engine::NextFrame();
    if (App::Instance()->IsPaused()) continue;
    elapsed += engine::Clock::RealDelta();
    body->SetLocalScale(engine::Lerp(body->LocalScale(), target, elapsed / duration));
  }
}

}  // namespace

void UILevelItem::SetButtonStateGold(double price) {
  // A price equal to the wallet can be paid. Otherwise the gauge is set after
  // SetDisableLevelButton, which empties it: 30 gold towards a price of 120 leaves it at 0.25.
  if (price <= UserProperty::Gold.Value()) return SetEnableLevelButton();
  SetDisableLevelButton();
  CostGauge->SetValue(UserProperty::Gold.GetRatio(price));
}

void UILevelItem::SetButtonStateCandy(int64_t price) {
  if (price <= UserProperty::Candy.Value()) return SetEnableLevelButton();
  SetDisableLevelButton();
  CostGauge->SetValue(UserProperty::Candy.GetRatio(static_cast<float>(price)));
}

void UILevelItem::SetEnableLevelButton() {
  LevelUp->Interactable = true;
  // The colour follows IsCandy and not the SetButtonState method that was called, so IsCandy must
  // be set before the first reload.
  LevelUp->Image->Color = IsCandy ? Bind->BaseEnableColorCandy : Bind->BaseEnableColorGold;
  CostGauge->SetValue(1);
}

void UILevelItem::SetDisableLevelButton() {
  LevelUp->Interactable = false;
  LevelUp->Image->Color = Bind->BaseDisableColor;
  CostGauge->SetValue(0);
}

Ref<engine::ParticleSystem> UILevelItem::lvUpFX() { return Bind->Lobby->LevelUpFX; }

void UILevelItem::RunLevelUpFX() {
  Body->SetLocalScale(
      {1.004f + 0.025f * engine::Random::Value(), 1.008f + 0.075f * engine::Random::Value(), 1});
  lvUpFX()->Host()->SetPosition(Body->Position());
  lvUpFX()->Play();

  // It belongs to no component, so that a row whose page closes meanwhile is not left swollen.
  lvUpFXCanceler.Stop();
  lvUpFXCanceler = engine::StartGlobalRoutine(LevelUpFX(Body));
}

Routine UILevelItem::LevelUpFX(Ref<Object> body) {
  constexpr Vec3 kSwollen{1.035f, 1.1f, 1};
  constexpr float kGrowTime = 0.075f, kShrinkTime = 0.12f;

  co_await EaseScale(body, kSwollen, kGrowTime);
  co_await engine::NextFrame();
  co_await EaseScale(body, Vec3(1), kShrinkTime);
  // Ends at exactly 1, whatever rounding or a long last frame has left.
  body->SetLocalScale(1);
}

bool UILevelItem::offerVideo(bool isOffered) {
  // An unchanged state also returns false, so repeated reloads do not set the caption again.
  if (!AdBtn || AdBtn->Host()->ActiveSelf() == isOffered) return false;
  AdBtn->Host()->SetActive(isOffered);
  return isOffered;
}

void UILevelItem::showGoldVideoCaption() {
  constexpr int kMoreGold = 50780031;

  // Set first, so that a change of language comes back to this size.
  AdText->Style.size = 10;
  AdText->Host()->GetOrAdd<UIStringController>()->ChangeStringID(kMoreGold);
}

void UILevelItem::dressAsCurrency(Ref<engine::Image> icon, Ref<engine::Text> text) const {
  icon->Sprite = IsCandy ? Bind->CandySprite : Bind->GoldSprite;
  text->Color = IsCandy ? Bind->CandyColor : Bind->GoldColor;
}

void UILevelItem::playCandyVideo(int64_t reward) {
  // The callback holds only the amount, so it does not need the row to exist when it runs.
  AdManager::Instance()->ShowVideo([reward] { UserProperty::Candy.Add(reward); });
}

void UILevelItem::playGoldVideo() {
  AdManager::Instance()->ShowVideo(
      [] { GameHost::LobbyRuler->ShopADPart->OnSuccessRewardAD(eCoolTime::ADGoldBuff); });
}
