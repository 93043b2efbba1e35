/*
 * Fills the inventions' screen and carries out its single purchase. Initialize copies the sample
 * row once for each eInvent and keeps the copies in ItemDic, where the later steps look them up by
 * type, so it has to run first and only once. ReloadInfo then redraws the screen from the player's
 * data: the rows, their order, the button and the progress. A click runs pick, which requests the
 * purchase, announces the result and tells the listeners of onClickInventMic.
 */
#include "lobby/upgrades/UILevelInvent.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/base/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"

using engine::Format;
using GameHost::GameDB;

namespace {

constexpr int kPercent = 1;
constexpr int kNewInvention = 50500010, kInventionImproved = 50500011;

// The enum's value doubles as a string id. The name is at that id and the description at the next
// one, so a new eInvent needs both strings.
int NameOf(eInvent type) { return static_cast<int>(type); }

}  // namespace

void UILevelInventItem::Initialize(eInvent type) {
  ItemType = type;
  Icon->Sprite = App::Instance()->UIElements->InventIconDic.At(type);
  ItemName->ChangeStringID(NameOf(type));
  ItemDescript->ChangeStringID(NameOf(type) + 1);
  PickedFXObj->SetActive(false);
}

void UILevelInventItem::ReloadInfo() {
  const int level = UserProperty::InventLevel.At(ItemType).Level;
  NoHaveMask->SetActive(level == 0);
  // Multiplied by 100 for the text: a value of 0.05 is shown as 5.
  ItemDescript->SetValue(GameDB->GetInventionValue(ItemType) * 100);
  Level->SetText(level > 0 && GameDB->IsInventMaxLevel(ItemType) ? "MAX" : std::to_string(level));
}

Ref<UILevelInventBind> UILevelInvent::Bind() { return GameHost::Bind->Lobby->LevelInventBind; }

void UILevelInvent::Initialize() {
  const Ref<Object> sample = Bind()->LevelInventItem->Host();
  for (const auto type : engine::EnumValues<eInvent>()) {
    const auto row = SceneObjectCreator::MakeBro(sample, 1)->Get<UILevelInventItem>();
    row->Host()->Name = engine::EnumName(type);
    row->Initialize(type);
    ItemDic.Add(type, row);
  }
  sample->SetActive(false);

  Bind()->InventCost->SetText(std::to_string(GameData::InventPickCost));
  // The screen lasts as long as the game.
  if (!GameDB->IsAllInventFinished()) Bind()->InventButton->OnClick.Add([this] { pick(); });
  Bind()->InventPercentText->ChangeStringID(kPercent);
  ReloadInfo();
}

void UILevelInvent::ReloadInfo() {
  reloadRows();
  orderRows();
  reloadButton();
  reloadProgress();
}

void UILevelInvent::reloadRows() {
  const float sum = GameDB->GetChanceSumInventItem(UserProperty::GetInventExceptPickList());
  const std::string& percent = Localize::Word(kPercent);
  for (const auto& [type, row] : ItemDic) {
    row->ReloadInfo();
    // The chance is the row's weight as a share of the sum: 5 out of 50 gives 10. With a sum of 0
    // there is nothing to divide by, and a dash takes the number's place.
    const auto weight = static_cast<float>(GameDB->InventPickBasePercentDic.At(type));
    row->Cost->SetText(sum > 0 ? Format(percent, weight / sum * 100) : Format(percent, "-"));
  }
}

// What the player has comes first, from the latest pick back.
void UILevelInvent::orderRows() {
  // Three passes, each overriding the one before. The rows all go to the end, the priority rows
  // take the places from 0 on, and the last loop puts its rows at place 0 one after another. The
  // last in that list therefore ends on top: A, B, C is shown as C, B, A.
  const int last = Bind()->ScrollContentRect->Host()->ChildCount();
  for (const auto& [type, row] : ItemDic) row->Host()->SetSiblingIndex(last);
  for (int place = 0; const eInvent type : priorityList) ItemDic.At(type)->Host()->SetSiblingIndex(place++);
  for (const eInvent type : UserProperty::GetInventListTimeOrder())
    ItemDic.At(type)->Host()->SetSiblingIndex(0);
}

void UILevelInvent::reloadButton() {
  const bool isFinished = GameDB->IsAllInventFinished();
  // A finished collection overrules the wallet: the button stays off however much candy there is.
  const bool canPick = !isFinished && UserProperty::Candy.Value() >= GameData::InventPickCost;
  Bind()->InventAllCompleteMask->SetActive(isFinished);
  Bind()->InventButton->Interactable = canPick;
  Bind()->InventButton->Image->Color =
      canPick ? GameHost::Bind->BaseEnableColorCandy : GameHost::Bind->BaseDisableColor;
  Bind()->InventCostGauge->SetValue(UserProperty::Candy.GetRatio(GameData::InventPickCost));
}

void UILevelInvent::reloadProgress() {
  const float progress = GameDB->GetInventProgress();
  Bind()->InventProgress->SetValue(progress);
  Bind()->InventPercentText->SetValue(progress * 100);
  Bind()->NoInventMask->SetActive(progress <= 0);
}

std::optional<eInvent> UILevelInvent::SelectRandomInventItem(const std::vector<eInvent>& except) {
  return GameDB->PickInvention(except);
}

// The spending of the candy has reloaded the screen by the time the request returns.
void UILevelInvent::pick() {
  const auto picked = UserProperty::RequestInventPickUp();
  if (!picked) return;

  const std::string& news = Localize::Word(picked->isFirstPick ? kNewInvention : kInventionImproved);
  App::Instance()->UI->ShowSplash(Format(news, Localize::Word(NameOf(picked->pickedItem))));
  ItemDic.At(picked->pickedItem)->PickedFXObj->SetActive(true);
  // The picked row now heads the list, so the scroll returns to the start to show it.
  Bind()->ScrollContentRect->SetAnchoredPosition({0, 0});
  onClickInventMic.Say();
  App::PlayUISound(picked->isFirstPick ? "Lobby_NewInvent" : "Lobby_InventLevelUp");
}
