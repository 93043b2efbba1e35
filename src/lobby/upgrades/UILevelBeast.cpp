/*
 * Builds one tab per species, holding a row for the beast and one for its mutant, and switches
 * between the two. Both rows also go into ItemDic under their own ids, so they can be refreshed
 * without going through the tabs. Tabs are cloned from a sample in the scene, which is hidden once
 * all of them exist.
 */
#include "lobby/upgrades/UILevelBeast.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/ui/Controls.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"

void UILevelBeastTab::Initialize() {
  ItemMutant = SceneObjectCreator::MakeBro(NormalItemObj(), 1)->Get<UILevelBeastItem>();
  MutantItemObj()->SetSiblingIndex(0);
  MutantItemObj()->Name = "MutantItem";
  ItemMutant->BasePanel->Sprite = MutantBasePanelSprite;
  const auto place = NormalItemObj()->Get<engine::RectTransform>();
  // With the same offsets the two rows cover the same place, and showRow keeps one of them
  // visible.
  MutantItemObj()->Get<engine::RectTransform>()->SetOffsets(place->OffsetMin(), place->OffsetMax());

  for (const bool ofMutant : {false, true}) {
    (ofMutant ? Mutant : Normal)->OnClick.Add([self = Ref(this), ofMutant] {
      self->showRow(ofMutant);
      App::PlayUISound("Lobby_MenuClick");
    });
  }
  // A tab starts on the normal beast, without the click sound that the switches play.
  showRow(false);
  ItemNormal->IsCandy = ItemMutant->IsCandy = false;
}

void UILevelBeastTab::showRow(bool ofMutant) {
  // The switch of the row not shown is dimmed, so that the player sees which of the two is chosen.
  constexpr Color kChosen = engine::kWhite, kOther{0.55f, 0.55f, 0.55f, 1};
  NormalItemObj()->SetActive(!ofMutant);
  MutantItemObj()->SetActive(ofMutant);
  Normal->Image->Color = ofMutant ? kOther : kChosen;
  Mutant->Image->Color = ofMutant ? kChosen : kOther;
}

void UILevelBeast::Initialize() {
  for (const int id : GameHost::GameDB->BeastDic.Keys()) {
    // True for a species itself and false for its mutant, so a pair gets one tab and not two.
    if (id == SpeciesOf(id)) addSpecies(id);
  }
  for (const auto& [id, row] : ItemDic) {
    // The id comes first, because SetMutantChance compares it to tell which kind of row this is.
    row->ID = id;
    row->SetIcon(id);
    row->InitializeButton();
    row->SetMutantChance();
  }
  GameHost::Bind->Lobby->LevelBeastTab->Host()->SetActive(false);
}

void UILevelBeast::addSpecies(int id) {
  const auto tab =
      SceneObjectCreator::MakeBro(GameHost::Bind->Lobby->LevelBeastTab->Host(), 1)->Get<UILevelBeastTab>();
  tab->Host()->Name = "Beast" + std::to_string(id);
  tab->Initialize();
  tab->NormalID = id;
  tab->MutantID = MutantOf(id);
  TabList.push_back(tab);
  ItemDic.Add(tab->NormalID, tab->ItemNormal);
  ItemDic.Add(tab->MutantID, tab->ItemMutant);
}

void UILevelBeast::ReloadInfo() {
  const auto& levels = UserProperty::BeastLevel;
  for (const auto& tab : TabList) {
    // One of the pair with a level is enough to show the tab.
    tab->Host()->SetActive(levels.At(tab->NormalID) > 0 || levels.At(tab->MutantID) > 0);
  }
  // Rows on hidden tabs, and those behind their partner, are refreshed too, so switching needs no
  // reload.
  for (const auto& [id, row] : ItemDic) row->ReloadInfo();
}
