/*
 * Switches a prize's button on or off, lights the notices and pays out, while a follower keeps the
 * button over its row.
 */
#include "meta/collections/UICollectionReward.h"

#include "core/App.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"

void UICollectionReward::SetEnableButton() {
  GetButton->Interactable = true;
  Host()->SetActive(true);
  EmphasisFX->SetActive(true);
}

void UICollectionReward::SetDisableButton() {
  GetButton->Interactable = false;
  Host()->SetActive(false);
}

void UICollectionReward::showAmount(int candy) { Reward->SetText(engine::Format("{0:#,###}", candy)); }

void UICollectionReward::offer(bool isCollectable, Ref<Object> ownNotice) {
  if (!isCollectable) return SetDisableButton();
  SetEnableButton();
  // Below the unlock level the button still works, but neither notice is lit.
  if (UserProperty::AccountLevel < GameData::RewardTabUnlockLevel) return;
  ownNotice->SetActive(true);
  LobbyRuler::LobbyBind()->RewardNoticeMain->SetActive(true);
}

void UICollectionReward::pay(int candy, bool& isPaid, Ref<Object> ownNotice) {
  UserProperty::Candy.Add(candy);
  // Must be set before the screens reload, or they would still find the prize unpaid.
  isPaid = true;
  reloadRewardScreens(ownNotice);
  App::PlayUISound("Lobby_GetReward");
}

void UIRewardFollower::OnLateUpdate() {
  // A list that has just been shown has not placed its rows yet.
  engine::Layout::Flush();
  // Writes only on a difference, so a list at rest sets no position.
  if (const Vec2 place = Self->AnchoredPosition(); place != Redirect->AnchoredPosition())
    Redirect->SetAnchoredPosition(place);
}
