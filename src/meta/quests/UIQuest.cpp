/*
 * Builds one row per quest by copying a sample, then keeps the rows in step with the account's
 * level. Initialize fills ItemDic, which ReloadInfo walks to show the rows whose level has been
 * reached and to have each of those redraw itself. ReloadInfo runs once at the end of set-up and
 * again when the account-level window closes.
 */
#include "meta/quests/UIQuest.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/SceneObjectCreator.h"
#include "core/ui/UIUnlockEmphasis.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/upgrades/UILevelAccountWindow.h"
#include "meta/quests/UIQuestItem.h"

using GameHost::GameDB;

void UIQuest::Initialize() {
  const Ref<Object> sample = GameHost::Bind->Lobby->QuestItem->Host();
  for (const auto type : engine::EnumValues<eQuest>()) {
    const auto row = SceneObjectCreator::MakeBro(sample, 1);
    row->Name = engine::EnumName(type);
    ItemDic.Add(type, row->Get<UIQuestItem>());
  }
  for (const auto& [type, row] : ItemDic) {
    // Set before the row's Initialize, which reads IsCandy to choose the reward's icon and colour.
    row->IsCandy = std::ranges::count(GameDB->MeatRewardQuest, type) == 0;
    row->Initialize(type);
  }
  sample->SetActive(false);

  // The list lasts as long as the game.
  UILevelAccountWindow::OnCloseWindow().Subscribe([this] { ReloadInfo(); });
  ReloadInfo();
}

void UIQuest::ReloadInfo() {
  bool hasNewQuest = false;
  for (const auto& [type, row] : ItemDic) {
    row->IsActiveQuest = UserProperty::AccountLevel >= GameDB->QuestActiveDic.At(type);
    // A row still hidden when its level is reached is new; one already showing is not announced
    // again.
    if (row->IsActiveQuest && !row->Host()->ActiveSelf()) {
      row->EmphasisObj->SetActive(true);
      hasNewQuest = true;
    }
    row->Host()->SetActive(row->IsActiveQuest);
    if (row->IsActiveQuest) row->ReloadInfo();
  }
  if (hasNewQuest) GameHost::Bind->Lobby->QuestEmphasis->Play();
}
