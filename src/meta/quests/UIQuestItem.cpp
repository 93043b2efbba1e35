/*
 * Runs one quest row from set-up to its last goal. Initialize ties the row to an event chosen by
 * its type, and that event calls ReloadInfo, which compares GetQuestValue with the current goal
 * and shows the button as ready or not. A click goes to claim, which collects the reward and has
 * the reward screens reload, this row among them. A negative goal means that none is left:
 * SetQuestComplete then stops the listening, and IsQuestCompleted keeps later reloads from looking
 * for a goal.
 */
#include "meta/quests/UIQuestItem.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/support/UISupportFires.h"
#include "core/App.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIHelpWindow.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/equip/UIEquip.h"
#include "lobby/lanes/UINewBeastWindow.h"
#include "lobby/upgrades/UILevelAccountWindow.h"
#include "lobby/upgrades/UILevelCreate.h"
#include "lobby/upgrades/UILevelInvent.h"

using engine::Format;
using GameHost::Bind;
using GameHost::GameDB;

namespace {

// Stored counts may be wider than int, so they stop at its limit and do not wrap: 3,000,000,000
// becomes 2,147,483,647.
int Capped(std::integral auto count) { return engine::Saturate<int>(static_cast<double>(count)); }

}  // namespace

int UIQuestItem::GetQuestValue(eQuest type) {
  switch (type) {
    case eQuest::NewBeast:
      return Capped(
          std::ranges::count_if(UserProperty::BeastKnownDic, [](auto& beast) { return beast.second; }));
    case eQuest::AccountLevel:
      return UserProperty::AccountLevel;
    case eQuest::Stage:
      return Capped(UserProperty::MaxClearStage);
    case eQuest::NewMutant:
      return UserProperty::GetQuestKnownMutantCount();
    case eQuest::UseSupport:
      return UserProperty::UseSupportFireCount;
    case eQuest::CreateBeast:
      return Capped(UserProperty::BeastSummonCount);
    case eQuest::UnionBeast:
      return Capped(UserProperty::BeastUnionCount);
    case eQuest::EquipFind:
      return Capped(UserProperty::EquipLootCount);
    case eQuest::EquipCook:
      return Capped(UserProperty::EquipCookCount);
    case eQuest::InventProgress:
      return engine::RoundToInt(GameDB->GetInventProgress() * 1000);
    case eQuest::SumBeastLevel:
      return UserProperty::GetSumBeastLevel();
    case eQuest::BeastSpace:
      return GameDB->LobbySpace();
  }
  // Below any goal that a row can hold, as a negative goal ends the quest, so such a type never
  // becomes collectable.
  return -1;
}

// Returns the action that ends the subscription, which SetQuestComplete calls. The handler takes
// any arguments, because the events may pass different ones, and drops them.
Action UIQuestItem::subscribe() {
  const auto reload = [self = Ref(this)](auto...) { self->ReloadInfo(); };
  switch (Type) {
    case eQuest::NewBeast:
      return UINewBeastWindow::OnCloseWindow().Subscribe(reload);
    case eQuest::AccountLevel:
      return UILevelAccountWindow::OnCloseWindow().Subscribe(reload);
    case eQuest::Stage:
      return GameHost::OnUpdateMaxClearStageBroadcaster().Subscribe(reload);
    case eQuest::NewMutant:
      return LobbyRuler::OnMutantBroadcaster().Subscribe(reload);
    case eQuest::UseSupport:
      return GameHost::Bind->Battle->UISupportFires->OnClickSupportFire().Subscribe(reload);
    case eQuest::CreateBeast:
      return UIBeastCreator::OnSummonBeast().Subscribe(reload);
    case eQuest::UnionBeast:
      return LobbyRuler::OnUnionBroadcaster().Subscribe(reload);
    case eQuest::EquipFind:
      return UIEquip::OnEquipLootBroadcaster().Subscribe(reload);
    case eQuest::EquipCook:
      return UIEquip::OnEquipCookBroadcaster().Subscribe(reload);
    case eQuest::InventProgress:
      return UILevelInvent::OnClickInventBroadcaster().Subscribe(reload);
    case eQuest::SumBeastLevel:
      return LobbyRuler::OnBeastLevelUpBroadcaster().Subscribe(reload);
    case eQuest::BeastSpace:
      return UILevelCreate::OnLevelUpCreateBroadcaster().Subscribe([reload](eLobbyStatus bought) {
        if (bought == eLobbyStatus::Space) reload();
      });
  }
  return [] {};
}

void UIQuestItem::Initialize(eQuest type) {
  const UIElements& elements = *App::Instance()->UIElements;
  Type = type;
  Icon->Sprite = elements.QuestIconDic.At(type);
  Name->ChangeStringID(static_cast<int>(type));

  if (type == eQuest::BeastSpace) HelpButton->Add<UIQuestHelpBeastSpace>();
  HelpButton->SetActive(type == eQuest::BeastSpace);
  if (!IsCandy) {
    RewardIcon->Sprite = elements.meatIcon;
    Reward->Color = Bind->MeatColor;
  }

  IsQuestCompleted = false;
  // A quest with no goal left leaves here, before it gets a click handler or a subscription;
  // canceler is then still the empty action it started with.
  if (GameDB->GetQuestLevelValue(type).Factor < 0) return SetQuestComplete();
  GetButton->OnClick.Add([self = Ref(this)] { self->claim(); });
  canceler = subscribe();
  EmphasisObj->SetActive(false);
}

void UIQuestItem::ReloadInfo() {
  if (IsQuestCompleted) return Name->SetTextValue(" -");
  const QuestValueDB& step = GameDB->GetQuestLevelValue(Type);
  cachedGoal = step.Factor;
  if (cachedGoal < 0) return SetQuestComplete();

  const int value = GetQuestValue(Type);
  NoQuestMask->SetActive(false);
  showProgress(value);
  Reward->SetText(std::to_string(step.Reward));
  if (value < cachedGoal) return SetDisableButton();

  SetEnableButton();
  // Rows listen even while hidden, so a quest that is not listed yet can reach its goal here. It
  // must not light a notice for something the player cannot see.
  if (IsActiveQuest && UserProperty::AccountLevel >= GameData::RewardTabUnlockLevel) {
    Bind->Lobby->RewardNoticeQuest->SetActive(true);
    Bind->Lobby->RewardNoticeMain->SetActive(true);
  }
  Host()->SetSiblingIndex(0);
}

void UIQuestItem::showProgress(int value) {
  // What is stored may run past the goal; the row shows it reached, no further.
  value = std::min(value, cachedGoal);
  const auto have = static_cast<float>(value), goal = static_cast<float>(cachedGoal);
  Progress->SetValue(value < cachedGoal ? have / goal : 1);
  // Both numbers are in tenths of a percent: a progress of 0.1234 is counted as 123, and against a
  // goal of 250 it reads "12.3 % / 25.0 %", with the bar at 0.492.
  if (Type == eQuest::InventProgress) {
    Name->SetValue(cachedGoal * 0.1);
    ProceedText->SetText(Format("{0:##0.0} % / {1:#0.0} %", have * 0.1f, goal * 0.1f));
  } else {
    Name->SetValue(cachedGoal);
    ProceedText->SetText(Format("{0} / {1}", value, cachedGoal));
  }
}

void UIQuestItem::SetEnableButton() {
  // The base class paints the candy colour, so the meat colour has to come after it.
  UIRewardItem::SetEnableButton();
  if (!IsCandy) GetButton->Image->Color = Bind->BaseEnableColorMeat;
  EmphasisObj->SetActive(true);
}

void UIQuestItem::SetQuestComplete() {
  Progress->SetValue(1);
  ProceedText->SetText("- / -");
  NoQuestMask->SetActive(true);
  SetDisableButton();
  engine::Call(canceler);
  IsQuestCompleted = true;
  Host()->SetSiblingIndex(Host()->Parent()->ChildCount());
}

void UIQuestItem::claim() {
  App::PlayUISound("Lobby_GetReward");
  UserProperty::RequestGetQuestReward(Type);
  // The reward must be collected first, as this reload reads the quest's next goal into
  // cachedGoal.
  reloadRewardScreens(Bind->Lobby->RewardNoticeQuest);
  // cachedGoal is the new one by now. It is negative if the last goal was just collected, and a
  // finished row should not flash.
  if (cachedGoal > 0) EmphasisObj->SetActive(true);
}

void UIQuestHelpBeastSpace::OnStart() {
  SelfButton = Host()->Get<engine::Button>();
  SelfButton->OnClick.Add([] {
    constexpr int kLobbySpace = 50300010, kHowToEnlarge = 50609112;
    Bind->Lobby->HelpWindow->ShowWindow(kLobbySpace, kHowToEnlarge, [] {});
  });
}
