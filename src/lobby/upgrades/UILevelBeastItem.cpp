/*
 * Draws one beast's row in one of two looks, unknown or discovered, and handles its purchase
 * button. ReloadInfo is the entry point: it picks the look, then fills in level, power, stamina
 * and price. Both looks are set up once and remembered in flags, so repeated reloads change just
 * the figures. ID must be set and SetMutantChance called before the first reload.
 */
#include "lobby/upgrades/UILevelBeastItem.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/BeastElements.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "lobby/upgrades/UILevelUPButtonEventTrigger.h"

using GameHost::GameDB;

namespace {

// Heals read as percentages, and gold bonuses as the factor that they come to.
float ShownValue(const SkillDB& skill) {
  // A heal of 0.15 is shown as 15, and a gold bonus of 0.5 as the factor 1.5.
  switch (skill.Type) {
    case eSkillType::HealSelf:
    case eSkillType::HealWhole:
    case eSkillType::HealSelf_OnAttack:
      return skill.Value * 100;
    case eSkillType::AttackGoldUp:
    case eSkillType::AttackGoldUpWhole:
      return skill.Value + 1;
    default:
      return skill.Value;
  }
}

}  // namespace

void UILevelBeastItem::SetIcon(int beastID) {
  Icon->Sprite = App::Instance()->BeastElements->GetLobbyBeastIconSprite(beastID);
}

void UILevelBeastItem::InitializeButton() {
  LevelUp->OnClick.Add([self = Ref(this)] {
    // The effect plays only when the purchase went through.
    if (GameHost::RequestBeastLevelUp(self->ID)) self->RunLevelUpFX();
  });
  AdBtn->OnClick.Add(playGoldVideo);
}

void UILevelBeastItem::SetMutantChance() {
  isMutant = ID == MutantOf(ID);
  // A normal beast's row has no use for the guide. A mutant's keeps it until Initialize hides it
  // on discovery.
  if (!isMutant) MutantGuide->SetActive(false);
}

void UILevelBeastItem::ReloadInfo() {
  // Nothing below runs for an undiscovered beast, so its level and price are not revealed.
  if (!UserProperty::BeastKnownDic.At(ID)) return SetUnknownState();
  if (!initialized) Initialize();

  const int level = UserProperty::BeastLevel.At(ID);
  showSkill(level >= GameData::BeastSkillUseLevel);
  Level->SetText(std::to_string(level));
  Power->SetText(Localize::Unit(GameDB->GetBeastPower(ID)));
  Stamina->SetText(engine::Format("{0:#}", GameDB->GetBeastMaxStamina(ID)));

  if (level >= GameData::BeastMaxLevel) {
    SetDisableLevelButton();
    MaxLevelMask->SetActive(true);
    // Ends a hold that is still going on when the last level is reached.
    HoldLevelUp->IsButtonHold = false;
  } else {
    const double price = GameDB->GetBeastLevelUpCost(ID);
    Cost->SetText(Localize::Gold(price, true));
    SetButtonStateGold(price);
  }
  SetAdBtn(level);
}

// Undoes what SetUnknownState did, and sets the texts that stay the same at every level. The
// initialized flag keeps ReloadInfo from repeating it.
void UILevelBeastItem::Initialize() {
  initialized = true;
  isUnknownBeast = false;
  Icon->Color = engine::kWhite;
  ItemName->ChangeStringID(ID);
  describeSkill();
  SetEnableLevelButton();
  MutantGuide->SetActive(false);
  GradePanelA->Color = GameDB->GetBeastGradeColor(ID);
}

void UILevelBeastItem::SetUnknownState() {
  constexpr int kUnknownBeast = 1000000;
  // The exchange sets the flag and returns its old value, so a second call leaves without doing
  // the work again.
  if (std::exchange(isUnknownBeast, true)) return;

  Icon->Color = engine::kBlack.WithAlpha(0.1f);
  ItemName->ChangeStringID(kUnknownBeast);
  for (const auto& figure : {Level, Power, Stamina}) figure->SetText("?");
  showSkill(false);
  Cost->SetText("-");
  GradePanelA->Color = engine::kBlack;
  if (isMutant) MutantGuide->SetActive(true);
  SetDisableLevelButton();
}

void UILevelBeastItem::describeSkill() {
  constexpr int kSkillWords = GameData::BeastBaseID + 100000;
  // Skill texts are spaced ten apart by the beast's number within its base. A remainder of 12
  // gives kSkillWords + 120 for the name and the id after it, + 121, for the description.
  const int name = kSkillWords + ID % GameData::BeastBaseID * 10;
  SkillName->ChangeStringID(name);
  SkillDescript->ChangeStringID(name + 1);

  const SkillDB& skill = GameDB->SkillDic.At(ID);
  SkillDescript->SetSkillValue(skill.Chance * 100, ShownValue(skill));
}

void UILevelBeastItem::showSkill(bool isLearnt) {
  SkillStatObj->SetActive(isLearnt);
  SkillLockObj->SetActive(!isLearnt);
}

void UILevelBeastItem::SetAdBtn(int level) {
  // A video is offered when the next level exists but cannot be paid for.
  if (offerVideo(level < GameData::BeastMaxLevel && !UserProperty::CheckBeastCanLevelUp(ID))) {
    showGoldVideoCaption();
  }
}

int UILevelBeastItem::GetStringIDSpeedDescript() const {
  constexpr int kSlowest = 50100401;
  constexpr float kDelays[] = {1.01f, 0.91f, 0.8f, 0.7f};
  const float delay = GameDB->GetBeastAfterAttack(ID);
  // Each threshold that the delay meets moves the word one step faster. A delay of 0.85 meets 1.01
  // and 0.91, which gives 50100403; one above 1.01 stays at the slowest, and 0.7 or less gives
  // 50100405.
  return kSlowest +
         static_cast<int>(std::ranges::count_if(kDelays, [&](float step) { return delay <= step; }));
}
