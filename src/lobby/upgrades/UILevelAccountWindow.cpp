/*
 * Shows an account level's rewards and the functions it opens, and hands those functions over when
 * the window is closed. Opening stores the level in currentUILv, which both the list and the
 * closing step read, so it has to be set before either. The list takes functions whose level
 * equals the one shown, while support fires and the trash are granted at their level or above it.
 * Lines collect in the sub window and appear with CombineText, which empties the collection for
 * the next level.
 */
#include "lobby/upgrades/UILevelAccountWindow.h"

#include <algorithm>

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/support/UISupportFires.h"
#include "core/App.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "lobby/LobbyRuler.h"
#include "lobby/MainMenuTabs.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastTrash.h"
#include "lobby/equip/UIEquipCooker.h"

using enum eBattleItem;

// Needs at least one line in InfoText, since the first serves as the sample. Lines are added but
// never removed: after a level with five entries, a level with two reuses the first two lines and
// hides the other three.
void UILevelAccountWindowSub::CombineText() {
  constexpr int kTabPattern = 80000003, kFuncPattern = 80000004;

  while (InfoText.size() < Infos.size()) InfoText.push_back(engine::Clone(InfoText.front(), Host()));
  for (size_t i = 0; i < InfoText.size(); ++i) InfoText[i]->Host()->SetActive(i < Infos.size());

  for (size_t i = 0; i < Infos.size(); ++i) {
    const auto [tabID, funcID] = Infos[i];
    std::string line = engine::Format(Localize::Word(kTabPattern), Localize::Word(tabID));
    // An entry without a function names just its screen; otherwise the function follows after the
    // arrow.
    if (funcID != kNoFunc)
      line += " >> " + engine::Format(Localize::Word(kFuncPattern), Localize::Word(funcID));
    InfoText[i]->SetText(line);
  }
  Host()->SetActive(!Infos.empty());
  // Without this the next level would list these entries again.
  Infos.clear();
}

void UILevelAccountWindow::ShowWindow(int lv, int candy, int meat, Action afterFadeIn) {
  open();
  currentUILv = lv;
  Level->SetText(std::to_string(lv));
  CandyObj->SetActive(candy > 0);
  Candy->SetText(std::to_string(candy));
  MeatObj->SetActive(meat > 0);
  Meat->SetText(std::to_string(meat));
  // Reads currentUILv, so it has to come after the assignment above.
  listNewFunctions();

  playOpeningSound("Lobby_AccountLevelUp");
  fadeIn(std::move(afterFadeIn));
}

void UILevelAccountWindow::listNewFunctions() {
  constexpr int kSupportFireA = 50410060, kSupportFireB = 50410070, kSupportFireC = 50410080,
                kTrash = 93000000;

  const GameData& db = *GameHost::GameDB;
  // These entries stand for a whole screen or feature and get a line without a function part. They
  // come first in the list, in this order.
  const Feature features[] = {kRewardsTab,
                              kCreateTab,
                              kBattleTab,
                              kShopTab,
                              {kSupportFireA, db.BattleFuncActiveDic.At(GoldSupportPowerA)},
                              kEquipTab,
                              kInventTab,
                              {kSupportFireB, db.BattleFuncActiveDic.At(GoldSupportPowerB)},
                              {kSupportFireC, db.BattleFuncActiveDic.At(GoldSupportPowerC)},
                              {kTrash, GameData::BeastDeleteUnlockLevel}};

  for (const Feature& feature : features) {
    // Equality, not "at least": a feature opened at level 5 is announced at 5 and not again at 6.
    if (feature.level == currentUILv) SubWindow->AddNewFunc(feature.word);
  }
  for (const auto& [function, level] : db.CreateFuncActiveDic) {
    if (level != currentUILv) continue;
    SubWindow->AddNewFunc(kCreateTab.word, GameData::GetStringIDLobbyFuncItemName(function));
  }
  for (const auto& [item, level] : db.BattleFuncActiveDic) {
    if (level != currentUILv) continue;
    SubWindow->AddNewFunc(kBattleTab.word, GameData::GetStringIDBattleFuncItemName(item));
  }
  SubWindow->CombineText();
}

void UILevelAccountWindow::onClosed() {
  // The bonuses are handed out before listeners and the lobby ruler hear of the closing, so both
  // find them in place.
  ExecuteLevelUpBonus();
  onCloseWindowMIC.Say();
  GameHost::LobbyRuler->ShowAccountLevelUpWindow();
}

void UILevelAccountWindow::ExecuteLevelUpBonus() {
  // Equality again, so that higher levels do not give the item once more.
  if (currentUILv == GameData::EquipFindAllowAccountLevel) {
    GameHost::LobbyRuler->LootEquipItem(LobbyRuler::kLootByAccountLevel, getRelevantEquipItem());
  }

  const auto fires = GameHost::Bind->Battle->UISupportFires;
  for (const auto [item, button] : UISupportFires::kUpgrades) {
    // Every support fire whose level has been reached is looked at, not just those of this level,
    // so one that was missed earlier is caught up here.
    if (currentUILv < GameHost::GameDB->BattleFuncActiveDic.At(item)) continue;
    int& level = UserProperty::BattleFuncLevel.At(item);
    // The card waits for the finger to lift, and meanwhile the upgrade page may already have sold the first
    // level: the button opens all the same.
    if (level > 0 && fires->IsButtonShown(button)) continue;
    // Raises a level of 0 to 1 and keeps a higher one, so a level already bought is not lost.
    level = std::max(level, 1);
    fires->SetActiveButtons(button, true, true);
  }

  if (currentUILv >= GameData::BeastDeleteUnlockLevel)
    LobbyRuler::LobbyBind()->BeastTrash->Host()->SetActive(true);
}

// The first item should be of use at once, so it suits a beast that is fighting.
int UILevelAccountWindow::getRelevantEquipItem() {
  // The first occupied slot in slot order decides the role. With no beast in any slot, the choice
  // is left open through kAnyEquipItem.
  for (int slot = 0; slot < SubScene_Lobby::kLaneSlotCount; ++slot) {
    if (const auto* beast = UserProperty::BeastSlots.Find(slot))
      return UIEquipCooker::GetEquipItemByRole((*beast)->Role());
  }
  return LobbyRuler::kAnyEquipItem;
}
