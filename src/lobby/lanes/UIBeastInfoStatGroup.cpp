/*
 * Fills the rows of the beast info window, each with up to five columns: basis, equipment,
 * research, inventions and sum. ClearStat puts up the resting texts, FindStats looks the figures
 * up, and ShowStats starts a routine that counts them up to their targets. FindStats must come
 * before ShowStats, since the routine copies the val fields into the digits when it starts. A
 * column without a share keeps a negative target, is skipped while counting and so keeps its
 * resting text.
 */
#include "lobby/lanes/UIBeastInfoStatGroup.h"

#include "core/GameHost.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

constexpr std::string_view kPercent = "{0:0.#}%";

const GameData& DB() { return *GameHost::GameDB; }

int LevelOf(eBattleItem item) { return UserProperty::BattleFuncLevel.At(item); }
// Gold and candy research have separate tables, and each item is looked up at its own current
// level.
const BattleFactorDB& GoldResearch(eBattleItem item) { return DB().BattleFactorDic.At(LevelOf(item)); }
const BattleFactorDB& CandyResearch(eBattleItem item) { return DB().BattleFactorGemDic.At(LevelOf(item)); }

// The database keeps shares as fractions, so 0.05 becomes 5 for the percent pattern.
float EquipPercent(int beastID, eStat stat) { return DB().GetBeastEquipValue(beastID, stat) * 100; }
float InventPercent(eInvent type) { return DB().GetInventionValue(type) * 100; }

}  // namespace

Ref<Text> UIBeastInfoStatGroup::textOf(int column) const {
  // This order is shared with Digit, setZeroTexts and the value list in countUp; a change here
  // must be made there too.
  return std::array{Basis, Equip, Research, Invent, Sum}.at(column);
}

// Does not stop a running count. ShowWindow calls StopShowValueEvent first, or the next frame
// would write over these texts.
void UIBeastInfoStatGroup::ClearStat() {
  for (auto& digit : Digit) digit.Current = 0;
  for (const auto& text : {Equip, Research, Invent}) text->SetText("<color=#555555>-</color>");
}

void UIBeastInfoStatGroup::setZeroTexts(std::array<std::string_view, 5> texts) {
  for (int column = 0; column < std::ssize(texts); ++column) {
    if (!texts[column].empty()) textOf(column)->SetText(std::string(texts[column]));
  }
}

void UIBeastInfoStatGroup::FindStats(int) {
  // The rows below do not call this. They rely on the fields' initial kNoShare for the columns
  // they leave unset.
  valBasis = valEquip = valResearch = valInvent = valSum = kNoShare;
}

void UIBeastInfoStatGroup::setForms(std::string_view basis, std::string_view sum) {
  // Assigning a whole DigitInfo also sets Target and Current back to 0. The three middle columns
  // keep their default form, a percentage with a plus sign.
  Digit.front() = {.TxtForm = basis, .IsUnit = basis == kUnit};
  Digit.back() = {.TxtForm = sum, .IsUnit = sum == kUnit};
}

void UIBeastInfoStatGroup::ShowStats() {
  // Otherwise two counts would write to the same texts.
  counting.Stop();
  counting = StartRoutine(countUp());
}

Routine UIBeastInfoStatGroup::countUp() {
  constexpr float kDuration = 1, kFirstSpeed = 7, kAcceleration = 8;

  const auto approach = [this](float share) {
    for (int column = 0; column < std::ssize(Digit); ++column) {
      DigitInfo& digit = Digit[column];
      // Each frame covers a share of the remaining way, and the share grows with time. For a
      // target of 100 and frames of 0.02 s, the first share is 0.14 and shows 14; the next is
      // about 0.143 and shows about 26. A long frame can push the share to 1 or more, which lands
      // on the target instead of passing it.
      digit.Current = share < 1 ? Lerp(digit.Current, digit.Target, share) : digit.Target;
      SetText(column);
    }
  };

  for (int column = 0; float value : {valBasis, valEquip, valResearch, valInvent, valSum}) {
    Digit[column++].Target = value;
  }
  for (float elapsed = 0; elapsed < kDuration; elapsed += Clock::RealDelta()) {
    co_await NextFrame();
    approach(Clock::RealDelta() * (kFirstSpeed + kAcceleration * elapsed));
  }
  // The easing only comes near the target, so the last step sets it exactly.
  approach(1);
}

void UIBeastInfoStatGroup::SetText(int column) {
  const DigitInfo& digit = Digit.at(column);
  // Any negative target counts as no share, not just kNoShare.
  if (digit.Target < 0) return;
  textOf(column)->SetText(digit.IsUnit ? Localize::Unit(digit.Current)
                                       : Format(digit.TxtForm, digit.Current));
}

void UIBeastInfoStatAttack::ClearStat() {
  UIBeastInfoStatGroup::ClearStat();
  setZeroTexts({"0", "0%", "0%", "0%", "0"});
}

void UIBeastInfoStatAttack::FindStats(int beastID) {
  setForms(kUnit, kUnit);
  valBasis = DB().GetBeastRawPower(beastID);
  valEquip = EquipPercent(beastID, eStat::Power);
  // The two researches add up: 0.2 from gold and 0.05 from candy show as +25%.
  valResearch =
      (GoldResearch(eBattleItem::GoldPower).AddPower + CandyResearch(eBattleItem::CandyPower).AddPower) * 100;
  valInvent = InventPercent(eInvent::AddAtk);
  // The total is asked of the database, not added up from the columns here.
  valSum = DB().GetBeastPower(beastID);
}

void UIBeastInfoStatCriChance::ClearStat() {
  UIBeastInfoStatGroup::ClearStat();
  // Inventions give no critical chance, so that column keeps its dash, and FindStats leaves
  // valInvent alone.
  setZeroTexts({"0%", "0%", "0%", "", "0%"});
}

void UIBeastInfoStatCriChance::FindStats(int beastID) {
  setForms(kPercent, kPercent);
  valBasis = DB().BeastDic.At(beastID).CriChance * 100;
  valEquip = EquipPercent(beastID, eStat::CriChance);
  valResearch = (DB().CriChanceGoldDic.At(LevelOf(eBattleItem::GoldCriChance)).AddChance +
                 DB().CriChanceGemDic.At(LevelOf(eBattleItem::CandyCriChance)).AddChance) *
                100;
  valSum = DB().GetBeastCriChance(beastID) * 100;
}

void UIBeastInfoStatCriRatio::ClearStat() {
  UIBeastInfoStatGroup::ClearStat();
  setZeroTexts({"0%", "0%", "0%", "0%", "0%"});
}

void UIBeastInfoStatCriRatio::FindStats(int beastID) {
  constexpr float kBaseRatio = 1.1f;

  setForms(kUnit, kUnit);
  // Built on the beast's full power, not its raw one, so basis and sum are amounts, not
  // percentages. With a power of 1000 the basis is 1100, and a ratio of 1.5 makes the sum 1500.
  valBasis = DB().GetBeastPower(beastID) * kBaseRatio;
  valEquip = EquipPercent(beastID, eStat::CriRatio);
  valResearch = (GoldResearch(eBattleItem::GoldCriRatio).AddCriticalRatio +
                 CandyResearch(eBattleItem::CandyCriRatio).AddCriticalRatio) *
                100;
  valInvent = InventPercent(eInvent::AddCriRatio);
  valSum = DB().GetBeastPower(beastID) * DB().GetBeastCriRatio(beastID);
}

void UIBeastInfoStatDef::ClearStat() {
  UIBeastInfoStatGroup::ClearStat();
  setZeroTexts({"0.0", "0%", "", "", "0.0"});
}

void UIBeastInfoStatDef::FindStats(int beastID) {
  // Defence is a factor, which is shown as points.
  constexpr float kPoints = 50;

  setForms("{0:#.0}", "{0:#.0}");
  // The same for every beast: a factor of 1 is worth 50 points, and a total factor of 0.8 shows as
  // 40.0.
  valBasis = kPoints;
  valEquip = EquipPercent(beastID, eStat::Def);
  valSum = DB().GetBeastDefense(beastID) * kPoints;
}

void UIBeastInfoStatLootChance::ClearStat() {
  UIBeastInfoStatGroup::ClearStat();
  setZeroTexts({"0%", "0%", "", "0%", "0%"});
}

void UIBeastInfoStatLootChance::FindStats(int beastID) {
  setForms(kPercent, kPercent);
  valBasis = DB().GetBeastRawGoldLootChance(beastID) * 100;
  valEquip = EquipPercent(beastID, eStat::LootChance);
  valInvent = InventPercent(eInvent::WreckHitGoldChance);
  valSum = DB().GetBeastGoldLootChance(beastID) * 100;
}

void UIBeastInfoStatLootRatio::ClearStat() {
  UIBeastInfoStatGroup::ClearStat();
  setZeroTexts({"0%", "0%", "0%", "0%", "0%"});
}

void UIBeastInfoStatLootRatio::FindStats(int beastID) {
  setForms("{0:0}%", kPercent);
  valBasis = DB().GetBeastRawGoldLootRatio(beastID) * 100;
  valEquip = EquipPercent(beastID, eStat::LootRatio);
  valResearch = (GoldResearch(eBattleItem::GoldLootRatio).AddGoldLootRatio +
                 CandyResearch(eBattleItem::CandyLootRatio).AddGoldLootRatio) *
                100;
  valInvent = InventPercent(eInvent::WreckHitGoldRatio);
  // The advert's passing buff has no column, so the total leaves it out.
  const float buff = DB().IsActiveADGoldBuff() ? GameData::ADGoldBuff : 1;
  // With a ratio of 3 and a buff of 2 the total reads 150%. Without the advert the divisor is 1.
  valSum = DB().GetBeastGoldLootRatio(beastID) / buff * 100;
}

void UIBeastInfoStatMoveSpeed::ClearStat() {
  UIBeastInfoStatGroup::ClearStat();
  setZeroTexts({"0", "0%", "", "", "0"});
}

void UIBeastInfoStatMoveSpeed::FindStats(int beastID) {
  setForms("{0:0.#}", "{0:0.#}");
  valBasis = DB().GetBeastRawMoveSpeed(beastID);
  valEquip = EquipPercent(beastID, eStat::MoveSpeed);
  valSum = DB().GetBeastMoveSpeed(beastID);
}

void UIBeastInfoStatRecovery::ClearStat() {
  UIBeastInfoStatGroup::ClearStat();
  setZeroTexts({"0%", "0%", "0%", "0%", "0%"});
}

// What a stage's end gives back, as the basis is given: a share of the most stamina.
void UIBeastInfoStatRecovery::FindStats(int beastID) {
  setForms(kPercent, kPercent);
  valBasis = DB().BeastDic.At(beastID).BaseRecover * 100;
  valEquip = EquipPercent(beastID, eStat::Recovery);
  valResearch = CandyResearch(eBattleItem::CandyRecoveryBattle).AddBattleRecovery * 100;
  valInvent = InventPercent(eInvent::AddStageRecovery);
  // The recovery is an amount of stamina, so it is divided by the raw maximum: 30 out of 200 gives
  // 15%.
  valSum = DB().GetBeastBattleRecovery(beastID) / DB().GetBeastRawMaxStamina(beastID) * 100;
}

void UIBeastInfoStatStamina::ClearStat() {
  UIBeastInfoStatGroup::ClearStat();
  setZeroTexts({"0", "", "", "", "0"});
}

void UIBeastInfoStatStamina::FindStats(int beastID) {
  setForms("{0:#}", "{0:#}");
  // Basis and sum are one and the same figure, as no other column has a share in it.
  valBasis = valSum = DB().GetBeastRawMaxStamina(beastID);
}
