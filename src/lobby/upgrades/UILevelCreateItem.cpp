/*
 * Runs the rows that sell lobby functions for candy, and two special rows with their own purchase
 * steps: the creator upgrade and the overclock. A plain row keeps no level of its own but reads it
 * from UserProperty, so a purchase is made there first and the part of the lobby it affects is
 * told afterwards. The automatic functions are sold as an unlock at level 0 and change their texts
 * once bought. The overclock keeps its remaining time in UserProperty, where a global routine
 * counts it down while it summons and merges beasts.
 */
#include "lobby/upgrades/UILevelCreateItem.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/assets/UIElements.h"
#include "core/fx/FXDestroySelf.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "core/ui/UITabMenu.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIAutoFunc.h"
#include "lobby/UIBeastCreateSelector.h"
#include "lobby/UIBeastCreator.h"

using engine::Format;
using GameHost::GameDB;

namespace {

SubScene_Lobby& Lobby() { return *LobbyRuler::LobbyBind(); }

}  // namespace

int UILevelCreateItem::level() const { return UserProperty::LobbyFuncLevel.At(ItemType); }

bool UILevelCreateItem::isLockedAuto() const {
  // At level 0 an automatic function has yet to be unlocked; from level 1 on it is an ordinary
  // upgrade.
  return (ItemType == eLobbyStatus::AutoCreate || ItemType == eLobbyStatus::AutoUnion) && level() == 0;
}

void UILevelCreateItem::SetItemType(eLobbyStatus type) {
  ItemType = type;
  Icon->Sprite = App::Instance()->UIElements->CreateIconDic.At(type);
}

void UILevelCreateItem::InitializeStrings() {
  if (isLockedAuto()) {
    constexpr int kUnlockAutoCreate = 50300045, kUnlockAutoUnion = 50300055;
    // The three texts of an unlock have consecutive ids: for AutoCreate 50300045 is the name,
    // 50300046 the description and 50300047 the next step.
    const int name = ItemType == eLobbyStatus::AutoCreate ? kUnlockAutoCreate : kUnlockAutoUnion;
    ItemName->ChangeStringID(name);
    ItemDescript->ChangeStringID(name + 1);
    Next->ChangeStringID(name + 2);
  } else {
    ItemName->ChangeStringID(GameData::GetStringIDLobbyFuncItemName(ItemType));
    ItemDescript->ChangeStringID(GameData::GetStringIDLobbyFuncDescript(ItemType));
    Next->ChangeStringID(GameData::GetStringIDLobbyFuncNext(ItemType));
  }
  StatusName->ChangeStringID(GameData::GetStringIDLobbyFuncValueName(ItemType));
  StatusValue->ChangeStringID(GameData::GetStringIDLobbyFuncValueUnit(ItemType));
}

void UILevelCreateItem::InitializeButton() {
  LevelUp->OnClick.Add([self = Ref(this)] {
    UserProperty::RequestCreateLevelUp(self->ItemType);
    // Runs after the purchase, so ReloadLevelInfo already sees the new level.
    self->ReloadLevelInfo();
    self->RunLevelUpFX();
  });
  if (AdBtn) AdBtn->OnClick.Add([] { playCandyVideo(adAdd); });
}

void UILevelCreateItem::ReloadInfo() {
  Level->SetText(std::to_string(level()));
  const double value = GameDB->GetLobbyStatusRawValue(ItemType, level());
  StatusValue->SetValue(value);

  const bool isMax = GameDB->IsLobbyStatusMaxLevel(ItemType);
  showMaxLevel(isMax);
  // At the maximum there is no level + 1 to look up, so price and gain are left as they were.
  if (!isMax) {
    const int64_t price = GameDB->GetLobbyStatusLevelUpCost(ItemType);
    Cost->SetText(Format("{0:#,##0}", price));
    // The absolute value suits functions whose value falls as they improve: going from 10 to 9 is
    // shown as 1.
    Next->SetValue(std::abs(GameDB->GetLobbyStatusRawValue(ItemType, level() + 1) - value));
    SetButtonStateCandy(price);
  }
  // Also called at the maximum level, where the condition inside is false and the offer is
  // withdrawn.
  SetAdBtn();
}

void UILevelCreateItem::showMaxLevel(bool isMax) {
  MaxLevelMask->SetActive(isMax);
  if (isMax) SetDisableLevelButton();
}

void UILevelCreateItem::SetAdBtn() {
  // The offer needs both a level left to buy and too little to pay for it.
  if (offerVideo(!GameDB->IsLobbyStatusMaxLevel(ItemType) &&
                 !UserProperty::CheckCreateCanLevelUp(ItemType))) {
    AdText->SetText(std::to_string(adAdd));
  }
}

// Passes a bought level on to the part of the lobby that uses it. Types without a case need no
// such step.
void UILevelCreateItem::ReloadLevelInfo() {
  switch (ItemType) {
    case eLobbyStatus::Space:
      return GameHost::LobbyRuler->RefreshBeastCountUI();
    case eLobbyStatus::CreatorTime:
      return Lobby().BeastCreator->ReloadCreateTimeInfo();
    case eLobbyStatus::CreatorMaxCount:
      return Lobby().BeastCreator->ReloadMaxStackInfo();
    case eLobbyStatus::AutoCreate:
    case eLobbyStatus::AutoUnion:
      // Level 1 right after a purchase means that the function has just been unlocked. Later
      // levels must not start it again.
      if (level() != 1) return;
      if (ItemType == eLobbyStatus::AutoCreate) {
        Lobby().AutoCreator->StartAuto();
      } else {
        Lobby().AutoUnion->StartAuto();
      }
      // The row is no longer locked, so the unlock texts give way to the usual ones before the
      // figures are filled in.
      InitializeStrings();
      return ReloadInfo();
    default:
      return;
  }
}

// The creator upgrade

int UILevelCreateItemCreatorUpgrade::GetMaxBeastID(int level) {
  constexpr int kIDsPerGrade = 10;
  // The table's number is a count of grades above the default beast, with ids ten apart: 3 gives
  // the default id + 30.
  return GameDB->defaultNewBeastID + GameDB->CreatorUpgradeDic.At(level).BeastID * kIDsPerGrade;
}

void UILevelCreateItemCreatorUpgrade::InitializeStrings() {
  // Next names the best beast of the following level, which does not exist at the maximum.
  if (!GameDB->IsLobbyStatusMaxLevel(TypeValue)) Next->ChangeStringID(GetMaxBeastID(level() + 1));
}

void UILevelCreateItemCreatorUpgrade::InitializeButton() {
  LevelUp->OnClick.Add([self = Ref(this)] { self->buy(); });
  AdBtn->OnClick.Add([] { playCandyVideo(adAddItem); });
}

void UILevelCreateItemCreatorUpgrade::ReloadInfo() {
  const int64_t price = GameDB->GetLobbyStatusLevelUpCost(TypeValue);
  const int beast = GetMaxBeastID(level());
  Level->SetText(std::to_string(level()));
  Cost->SetText(Format("{0:#,###}", price));
  MaxBeastName->ChangeStringID(beast);

  // The comparison is strict: the player must know a beast with a higher id than the creator's
  // present best before the next upgrade goes on sale.
  const bool isActive = beast < UserProperty::BeastKnownMaxID;
  const bool isMax = GameDB->IsLobbyStatusMaxLevel(TypeValue);
  const bool isForSale = isActive && !isMax;
  DeactiveMask->SetActive(!isActive);
  if (isActive) showMaxLevel(isMax);
  if (isForSale) {
    // The next beast changes with every level, so the name is set again on each reload and not
    // just at the start.
    InitializeStrings();
    SetButtonStateCandy(price);
  } else {
    SetDisableLevelButton();
  }

  if (offerVideo(isForSale && !UserProperty::CheckCreateCanLevelUp(TypeValue))) {
    AdText->SetText(std::to_string(adAddItem));
    dressAsCurrency(AdCostIcon, AdText);
  }
}

void UILevelCreateItemCreatorUpgrade::buy() {
  // The level is raised first, so that the selector refreshed below works with the new one.
  UserProperty::RequestCreateLevelUp(TypeValue);
  RunLevelUpFX();
  UserProperty::ActiveCreatorUpgrade = true;
  Lobby().TutorialCreatorSelector->ShowTutorial();
  Lobby().BeastCreateSelector->SetShowSelector();
  Lobby().BeastCreateSelector->SetUpgradeIcon();
}

// The overclock

int UILevelCreateItemOverClock::overClockCost() { return GameData::OverClockCost; }

void UILevelCreateItemOverClock::InitializeStrings() { Cost->SetText(Format("{0:#,###}", overClockCost())); }

void UILevelCreateItemOverClock::InitializeButton() {
  LevelUp->OnClick.Add([self = Ref(this)] { self->buy(); });
}

void UILevelCreateItemOverClock::buy() {
  constexpr int kOverClockBegins = 50300076;
  // Without enough candy nothing is taken, and the time and the count stay as they are.
  if (!UserProperty::Candy.TakeOut(overClockCost())) return;

  ++UserProperty::OverClockExecuteCount;
  // The countdown takes off whole frames and can end below zero: 0.010 seconds left and a frame of
  // 0.016 leave -0.006. Starting from zero gives a new burst its full time.
  if (!burst.IsRunning()) UserProperty::OverClockRemainTime = 0;
  // Adding, not assigning, lets a purchase during a burst extend it.
  UserProperty::OverClockRemainTime += GameData::WorkTimeOverClock.TotalSeconds();
  Lobby().BeastCreator->SetOverClockCreateTime();

  App::Instance()->UI->ShowSplash(Localize::Word(kOverClockBegins));
  // This hides the row, so the routine cannot be the row's own.
  Lobby().MainMenu->GetButtonIndex(0)->OnClick.Raise();
  // A burst under way picks up the added time in its loop. A second routine would count the same
  // time down twice as fast.
  if (!burst.IsRunning()) burst = engine::StartGlobalRoutine(runOverClock());
}

// Uses nothing of the row, so it can go on while the row is hidden. Each round waits a frame,
// takes its length off the remaining time and runs whichever of the two timers is due.
engine::Routine UILevelCreateItemOverClock::runOverClock() {
  constexpr int kOverClockEnds = 50300077;
  constexpr int kMergesPerEffect = 4;

  float summonTimer = 0, mergeTimer = 0;
  for (int merges = 0; UserProperty::OverClockRemainTime > 0;) {
    co_await engine::NextFrame();
    // Paused frames use up no time and move neither timer.
    if (App::Instance()->IsPaused()) continue;

    // Real time, so changes to the game's speed do not stretch or shorten what was paid for.
    const float step = engine::Clock::RealDelta();
    UserProperty::OverClockRemainTime -= step;
    summonTimer += step;
    mergeTimer += step;
    if (summonTimer >= GameData::OverClockAutoCreateTime) {
      // Starting from zero drops the overshoot, so a long frame brings one summon and not several
      // to catch up.
      summonTimer = 0;
      const Vec2 landing = Lobby().GetRandomPosInsideFence(UIBeastCreator::kSummonMargin);
      Lobby().BeastCreator->SummonBeast(landing, false, false);
    }
    if (mergeTimer >= GameData::OverClockAutoUnionTime) {
      mergeTimer = 0;
      Lobby().AutoUnion->ExecuteAutoUnion(false, true);
      // Counts attempts, whether or not a pair was merged: the effect plays on the 4th, 8th, 12th
      // and so on.
      if (++merges % kMergesPerEffect == 0) {
        GameHost::PlayFX(App::Instance()->FXElements->overClockFX, Lobby().Floor->Position());
      }
    }
  }
  // Done after the loop, when the time has run out, so the creator shows its usual time again.
  Lobby().BeastCreator->ReloadCreateTimeInfo();
  App::Instance()->UI->ShowSplash(Localize::Word(kOverClockEnds));
}
