/*
 * Builds one row for each battle bonus by cloning a sample, and keeps the rows' texts, prices and
 * buttons up to date. The candy sample comes from the scene and the gold sample is made from it,
 * so changes to the candy sample reach the gold rows only if made before that first clone. Each
 * row is given its type before its strings and button, because those depend on it. Reloading the
 * screen then shows the rows that the account level has reached and refreshes just those.
 */
#include "lobby/upgrades/UILevelBattle.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/upgrades/UILevelUPButtonEventTrigger.h"

using GameHost::GameDB;

namespace {

Ref<UILevelBattleItem> CloneRow(Ref<UILevelBattleItem> sample, std::string name) {
  const auto row = SceneObjectCreator::MakeBro(sample->Host(), 1);
  row->Name = std::move(name);
  return row->Get<UILevelBattleItem>();
}

}  // namespace

void UILevelBattle::Initialize() {
  const auto candySample = GameHost::Bind->Lobby->LevelBattleItemCandy;
  const auto goldSample = CloneRow(candySample, "GoldSample");
  // The gold sample is dressed here once, and the rows cloned from it take over the icon and
  // colour.
  goldSample->CostIcon->Sprite = GameHost::Bind->GoldSprite;
  goldSample->Cost->Color = GameHost::Bind->GoldColor;
  // Set after the gold sample was cloned and before the candy rows are, so that it applies to
  // candy rows.
  candySample->HoldLevelUp->IsAccelType = true;

  for (const auto type : engine::EnumValues<eBattleItem>()) {
    // The currency follows from the enum's order: CandyRecoveryBattle and everything after it
    // costs candy. A new bonus must be placed on the right side of that value.
    const bool isCandy = type >= eBattleItem::CandyRecoveryBattle;
    const auto row = CloneRow(isCandy ? candySample : goldSample, engine::EnumName(type));
    row->IsCandy = isCandy;
    row->SetItemType(type);
    row->InitializeStrings();
    row->InitializeButton();
    ItemDic.Add(type, row);
  }
  // The samples are not in ItemDic, so ReloadInfo would never hide them.
  candySample->Host()->SetActive(false);
  goldSample->Host()->SetActive(false);
  ReloadInfo();
}

void UILevelBattle::ReloadInfo() {
  for (const auto& [type, row] : ItemDic) {
    // A row that is not listed yet is not refreshed either; it gets its figures on the first
    // reload after its level is reached.
    const bool isListed = UserProperty::AccountLevel >= GameDB->BattleFuncActiveDic.At(type);
    row->Host()->SetActive(isListed);
    if (isListed) row->ReloadInfo();
  }
}

void UILevelBattleItem::SetItemType(eBattleItem type) {
  BattleItemType = type;
  Icon->Sprite = App::Instance()->UIElements->BattleIconDic.At(type);
}

bool UILevelBattleItem::isDamage() const {
  return BattleItemType == eBattleItem::GoldSupportPowerA || BattleItemType == eBattleItem::GoldSupportPowerC;
}

void UILevelBattleItem::InitializeStrings() {
  ItemName->ChangeStringID(GameData::GetStringIDBattleFuncItemName(BattleItemType));
  ItemDescript->ChangeStringID(GameData::GetStringIDBattleFuncDescript(BattleItemType));
  StatusName->ChangeStringID(GameData::GetStringIDBattleFuncValueName(BattleItemType));
  StatusValue->ChangeStringID(GameData::GetStringIDBattleFuncValueUnit(BattleItemType));
  Next->ChangeStringID(GameData::GetStringIDBattleFuncNext(BattleItemType));
  // Both figures take the same form, as damage is shown shortened and percentages are not.
  Next->ShortValue = StatusValue->ShortValue = isDamage();
}

void UILevelBattleItem::InitializeButton() {
  LevelUp->OnClick.Add([self = Ref(this)] {
    UserProperty::RequestBattleLevelUp(self->BattleItemType);
    self->RequestLevelUpHaptic();
    self->ReloadLevelInfo();
    self->RunLevelUpFX();
  });
  // The ad button is optional. The currency is read at the click, not when the handler is added.
  if (AdBtn)
    AdBtn->OnClick.Add([self = Ref(this)] { self->IsCandy ? playCandyVideo(adAddItem) : playGoldVideo(); });
}

// The two damage bonuses ignore the raw value and ask the database for their power. For the others
// a raw 0.12 becomes 12.
double UILevelBattleItem::shownValue(double raw) const {
  if (BattleItemType == eBattleItem::GoldSupportPowerA) return GameDB->GetSupportDropFirePower();
  if (BattleItemType == eBattleItem::GoldSupportPowerC) return GameDB->GetSupportAttackerPower();
  return raw * 100;
}

void UILevelBattleItem::ReloadInfo() {
  const int level = UserProperty::BattleFuncLevel.At(BattleItemType);
  const double raw = GameDB->GetBattleItemRawValue(BattleItemType, level);
  Level->SetText(std::to_string(level));
  StatusValue->SetValue(shownValue(raw));

  const bool isMax = GameDB->IsBattleItemMaxLevel(BattleItemType);
  showMaxLevel(isMax);
  if (isMax) {
    // The hold is ended at the last level. The check is needed because DeleteHoldLevelUp can have
    // removed the component.
    if (HoldLevelUp) HoldLevelUp->IsButtonHold = false;
    return;
  }

  // What the next level adds, not what it reaches: from a raw 0.10 to 0.12 the row shows 2. The
  // maximum level has returned above, so level + 1 exists.
  const double gain = GameDB->GetBattleItemRawValue(BattleItemType, level + 1) - raw;
  Next->SetValue(isDamage() ? gain : gain * 100);

  const double price = GameDB->GetBattleItemLevelUpCost(BattleItemType);
  if (IsCandy) {
    const int candy = engine::RoundToInt(price);
    Cost->SetText(engine::Format("{0:#,###}", candy));
    SetButtonStateCandy(candy);
  } else {
    Cost->SetText(Localize::Gold(price, true));
    SetButtonStateGold(price);
  }
  SetAdBtn();
}

void UILevelBattleItem::SetAdBtn() {
  bool isGold = false;
  // The check also reports through isGold which currency this bonus costs, and the caption below
  // depends on it.
  const bool isAffordable = UserProperty::CheckBattleCanLevelUp(BattleItemType, isGold);
  // A video is offered when the player is short of the price and there is still a level to buy.
  // Without an offer the caption and icon need no update.
  if (!offerVideo(!isAffordable && !GameDB->IsBattleItemMaxLevel(BattleItemType))) return;

  if (isGold) {
    showGoldVideoCaption();
  } else {
    AdText->SetText(std::to_string(adAddItem));
  }
  dressAsCurrency(AdCostIcon, AdText);
}

void UILevelBattleItem::DeleteHoldLevelUp() {
  // The relay and the gauge are both found through HoldLevelUp, so it has to be destroyed last.
  engine::Destroy(HoldLevelUp->Host()->Get<engine::EventRelay>());
  engine::Destroy(HoldLevelUp->HoldGauge->Host());
  engine::Destroy(HoldLevelUp);
}
