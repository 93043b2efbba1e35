/*
 * Lets the automatic player watch at most one advert per call, and no sooner than 300 seconds
 * after the last success. Watch keeps the time in nextAt and leaves the choice to watchOne, which
 * tries three gifts in order and then the supply box or the candy, by turns.
 */
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/loot/BattleSupplyBox.h"
#include "core/App.h"
#include "drive/autoplay/Chores.h"
#include "drive/autoplay/Sight.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "lobby/MainMenuTabs.h"
#include "lobby/Scene_World.h"
#include "meta/shop/UIShopADPart.h"
#include "meta/shop/UIShopADPartItem.h"

namespace drive {
namespace {

using enum eCoolTime;

bool TakeGift(Hands& hands, eCoolTime gift) {
  return !UserProperty::IsUnderCoolTime(gift) && hands.Tap(Screens().ShopADPart->ItemDic.At(gift)->ADButton);
}

bool CatchSupplyBox(Hands& hands) {
  const auto box = GameHost::Bind->Battle->ItemBoxParent->GetInChildren<BattleSupplyBox>();
  if (box->SupplyBoxState != eSupplyBoxState::Active) return false;

  const auto camera = App::Instance()->BattleCamera;
  const Vec2 point = camera->WorldToScreen(box->Host()->Position());
  // A widget at that point would take the tap, so the box counts as out of reach.
  if (!camera->ScreenBox().Contains(point) || engine::PointerRouter::Pick(point)) return false;
  hands.TapAt(point);
  return hands.Reply(Hands::Answer::Video);
}

}  // namespace

void Adverts::Watch(Hands& hands) {
  constexpr double kGap = 300;

  const double now = engine::Clock::RealTime();
  if (now < nextAt || !IsUnlocked(kShopTab) || !watchOne(hands)) return;
  // Moved only after a success, so a failed call can be repeated without waiting.
  nextAt = now + kGap;
  hands.CloseWindows();
}

// The three gifts that come every twenty minutes leave one turn in four for something else.
bool Adverts::watchOne(Hands& hands) {
  for (const eCoolTime gift : {ADRecovery, ADSpeedBuff, ADGoldBuff}) {
    if (TakeGift(hands, gift)) return true;
  }
  if (!(wantsSupplyBox ? CatchSupplyBox(hands) : TakeGift(hands, ADCandy))) return false;
  // The turn passes only after a success: until a supply box is caught, the candy waits.
  wantsSupplyBox = !wantsSupplyBox;
  return true;
}

}  // namespace drive
