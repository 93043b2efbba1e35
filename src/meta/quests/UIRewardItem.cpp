/*
 * Gives a reward row's button its two states, ready and not, and after a claim has the reward
 * screens redraw themselves.
 */
#include "meta/quests/UIRewardItem.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/collections/UIBookBeast.h"
#include "meta/collections/UIBossLibrary.h"
#include "meta/quests/UIQuest.h"

void UIRewardItem::SetEnableButton() {
  GetButton->Interactable = true;
  GetButton->Image->Color = GameHost::Bind->BaseEnableColorCandy;
}

void UIRewardItem::SetDisableButton() {
  GetButton->Interactable = false;
  GetButton->Image->Color = GameHost::Bind->BaseDisableColor;
}

void UIRewardItem::reloadRewardScreens(Ref<Object> ownNotice) {
  // Both notices go off before the reloads, because UIQuestItem::ReloadInfo only switches them on;
  // turned off afterwards, they would hide rewards still waiting.
  ownNotice->SetActive(false);
  GameHost::Bind->Lobby->RewardNoticeMain->SetActive(false);
  GameHost::LobbyRuler->QuestMaster->ReloadInfo();
  GameHost::LobbyRuler->BookBeast->ReloadInfo();
  GameHost::LobbyRuler->BossLibrary->ReloadInfo();
}
