/*
 * Pays the player for watching adverts. Initialize makes a row for each kind in ADList; RequestAD
 * notes the kind and the start time, then shows the video, whose callback leads to
 * OnCompleteRewardAD. That gives the reward or explains the failure, and in either case
 * ReserveADTime makes up for the time the advert took. RequestedItem and ADStartTime hold one
 * request, so another RequestAD before the first has finished replaces both.
 */
#include "meta/shop/UIShopADPart.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "core/ui/Notice.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreator.h"
#include "meta/shop/UIShopADPartItem.h"

using GameHost::Bind;

namespace {

void Celebrate(eCoolTime type) {
  constexpr int kSpeedStarted = 50780020, kGoldStarted = 50780030;

  const auto ui = App::Instance()->UI;
  if (type == eCoolTime::ADSpeedBuff) {
    ui->ShowSplash(Localize::Word(kSpeedStarted));
    App::PlayUISound("Lobby_BuySpeedBuff");
  } else if (type == eCoolTime::ADGoldBuff) {
    ui->ShowSplash(Localize::Word(kGoldStarted));
    App::PlayUISound("Lobby_BuyGold");
  } else {
    ui->ShowSplash(engine::Format(Localize::Word(UIShopADPartItem::kCandyWord), UIShopADPart::CandyOf(type)),
                   Bind->CandySprite);
    App::PlayUISound("Lobby_BuyCandy");
  }
}

}  // namespace

// The amount paid and the amount named in the splash both come from here, so they agree; 0 marks a
// kind that pays no candy.
int UIShopADPart::CandyOf(eCoolTime type) {
  if (type == eCoolTime::ADCandy) return GameData::ADCandyReward;
  return type == eCoolTime::ADRecovery ? GameData::ADCandyReward2 : 0;
}

void UIShopADPart::Initialize() {
  const auto sample = Bind->Lobby->ShopADItem->Host();
  for (int place = 0; const eCoolTime type : ADList) {
    const auto row = SceneObjectCreator::MakeBro(sample, 1);
    row->Name = engine::EnumName(type);
    // Puts the rows in ADList's order, whatever order the copies were created in.
    row->SetSiblingIndex(place++);
    ItemDic.Add(type, row->Get<UIShopADPartItem>());
  }
  for (const auto& [type, row] : ItemDic) row->Initialize(this, type);
  sample->SetActive(false);
}

void UIShopADPart::ReloadInfo() {
  for (const auto& [type, row] : ItemDic) row->ReloadInfo();
}

void UIShopADPart::RequestAD(eCoolTime type) {
  RequestedItem = type;
  ADStartTime = App::CurrentTime();

  const auto adverts = AdManager::Instance();
  adverts->ReportEvent("key_video", "reason", engine::EnumName(adverts->CurrentScene()));
  adverts->ShowVideo([this] { OnCompleteRewardAD(eRewardVideoResult::PLAY_COMPLETE); });
}

void UIShopADPart::OnCompleteRewardAD(eRewardVideoResult result) {
  constexpr int kTitle = 50780000, kUnknown = 50780010, kNotLoaded = 50780011, kSoldOut = 50780012;

  switch (result) {
    case eRewardVideoResult::PLAY_COMPLETE:
      OnSuccessRewardAD(RequestedItem);
      break;
    case eRewardVideoResult::UNKNOWN:
      ShowADFailPopup(kTitle, kUnknown);
      break;
    case eRewardVideoResult::FAIL_LOAD:
      ShowADFailPopup(kTitle, kNotLoaded);
      break;
    case eRewardVideoResult::SOLD_OUT:
      // The player was willing, so the gift is theirs all the same.
      ShowADFailPopup(kTitle, kSoldOut, [this] { OnSuccessRewardAD(RequestedItem); });
      break;
  }
  // Runs after failures too. When adverts are sold out, the gift waits for the notice to close and
  // so may come after this.
  ReserveADTime();
}

void UIShopADPart::OnSuccessRewardAD(eCoolTime type) {
  // The candy comes first: starting the cool time saves, and a save must not hold the wait without the gift.
  if (const int candy = CandyOf(type); candy > 0) UserProperty::Candy.Add(candy);
  UserProperty::SetStartCoolTime(type, /*requestSave=*/true);

  // The row is looked up by kind, so type has to be one of those in ADList.
  ItemDic.At(type)->ReloadInfo();
  ItemDic.At(type)->StartCountdown();
  GameHost::GameDB->SetGameSpeedBuff(/*forceSetup=*/true);
  GameHost::GameDB->ReloadBuffIcons();
  Celebrate(type);
}

void UIShopADPart::ShowADFailPopup(int titleID, int contentID, Action onClose) {
  ShowNotice(titleID, Localize::Word(contentID), 150, 95, [onClose] { engine::Call(onClose); });
}

void UIShopADPart::ReserveADTime() {
  const TimeSpan duration = App::CurrentTime() - ADStartTime;
  for (const eCoolTime type : ADList) {
    // The requested kind is left out because its own wait starts with the reward, and a kind with
    // no wait running has nothing to extend.
    if (type == RequestedItem || !UserProperty::IsUnderCoolTime(type)) continue;
    DateTime& finish = UserProperty::CoolTimeFinishDic.At(type);
    // Time spent on the advert does not count towards the wait: after 30 seconds of it, one that
    // would end at 12:00:00 ends at 12:00:30.
    finish = finish + duration;
  }
  UserProperty::AddBeastStackForTime(duration);
  Bind->Lobby->BeastCreator->ReloadBeastStackCountUI();
}
