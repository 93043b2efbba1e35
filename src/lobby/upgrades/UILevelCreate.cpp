/*
 * Sets up the rows for the lobby's functions and shows those that the account level has reached.
 * Six are cloned from a sample, while the creator upgrade and the overclock are rows of their own
 * that already stand in the scene. All of them end up in ItemDic, and from there they are treated
 * alike.
 */
#include "lobby/upgrades/UILevelCreate.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/SceneObjectCreator.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/upgrades/UILevelCreateItem.h"

void UILevelCreate::Initialize() {
  using enum eLobbyStatus;
  constexpr int kCreatorUpgradePlace = 7;
  const SubScene_Lobby& lobby = *GameHost::Bind->Lobby;
  const Ref<Object> sample = lobby.LevelCreateItemCandy->Host();

  for (const auto type : {Space, CreatorTime, CreatorMaxCount, AutoCreate, AutoUnion, UnionUpgradeChance}) {
    const auto row = SceneObjectCreator::MakeBro(sample, 1);
    row->Name = engine::EnumName(type);
    ItemDic.Add(type, row->Get<UILevelCreateItem>());
  }
  lobby.LevelCreateItemCreatorUpgrade->Host()->SetSiblingIndex(kCreatorUpgradePlace);
  // An index equal to the number of children puts the overclock at the end of the list.
  lobby.LevelCreateItemOverclock->Host()->SetSiblingIndex(sample->Parent()->ChildCount());
  ItemDic.Add(CreatorUpgrade, lobby.LevelCreateItemCreatorUpgrade);
  ItemDic.Add(OverClock, lobby.LevelCreateItemOverclock);

  for (const auto& [type, row] : ItemDic) {
    // The type has to be set before the strings, which are chosen by it.
    row->SetItemType(type);
    row->InitializeStrings();
    row->InitializeButton();
    row->IsCandy = true;
  }
  // The sample is not in ItemDic, so the reload would not hide it.
  sample->SetActive(false);
  ReloadInfo();
}

void UILevelCreate::ReloadInfo() {
  for (const auto& [type, row] : ItemDic) {
    const bool isListed = UserProperty::AccountLevel >= GameHost::GameDB->CreateFuncActiveDic.At(type);
    row->Host()->SetActive(isListed);
    if (isListed) row->ReloadInfo();
  }
}
