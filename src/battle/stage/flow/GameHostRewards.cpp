// What the battle and the account give the player.
#include "battle/actors/Beast.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/BattleBuffInfos.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/hud/UIBuffIcons.h"
#include "battle/stage/loot/CoinObjectPool.h"
#include "battle/stage/support/UISupportFires.h"
#include "core/App.h"
#include "data/GameData.h"
#include "data/RewardChance.h"
#include "data/UserProperty.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIBeastLaneSlot.h"

using engine::Random;

namespace GameHost {
namespace {

// Turns wreck hits, broken field objects and experience into drops, equipment and account levels.
// RequestReward rolls for gold, meat and candy; its gold goes to RequestGoldDrop, where coinCount
// sets the number of coins, and to CalcAverageGoldPerMinute, which gathers it in the shared
// gpmBuffer until a minute has passed. Coins, candy and meat leave their pools carrying an amount,
// and no balance is changed here. Levels rise in AddExp, while telling others about them is a
// separate call.
int coinCount(int64_t amount, int requestType, bool isBuff) {
  constexpr int64_t kMostForOneFieldCoin = 100;
  // One more coin above each.
  constexpr int64_t kSteps[] = {1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000};
  constexpr int kBuffCoins = 2;

  if (requestType == kGoldFromFieldObject) return amount <= kMostForOneFieldCoin ? 1 : 2;
  // Each step must be exceeded, not just met: 1,000 gives one coin, 1,001 gives two, and anything
  // over 1,000,000,000,000 gives five. A buffed hit adds two more, so seven is the most.
  const int count = 1 + std::ranges::count_if(kSteps, [amount](int64_t step) { return amount > step; });
  return count + (requestType == kGoldFromHit && isBuff ? kBuffCoins : 0);
}

}  // namespace

void RequestGoldDrop(Vec2 dropPos, int64_t amount, int requestType, int count, bool isBuff) {
  if (amount == 0) return;
  // A count of 0 asks for the number to be chosen here. Since it is never 0 after this line, the
  // division below is sound.
  if (count == 0) count = coinCount(amount, requestType, isBuff);

  int64_t share = amount / count;
  // Doubling comes after the split, so the buff makes coins richer, not more numerous: 5,000 from
  // a plain hit makes two coins of 2,500, or of 5,000 under the buff. The addition stops at the
  // largest value instead of overflowing.
  if (UserProperty::HasEndingBuff()) share = engine::SaturatingAdd(share, share);
  for (int i = 0; i < count; ++i) {
    const auto coin =
        requestType == kGoldFromHit ? GoldCoinPool->PopObjHitWreck(dropPos) : GoldCoinPool->PopObj(dropPos);
    coin->GoldAmount = share;
  }
}

void RequestCandyDrop(Vec2 dropPos, int amount) { CandyPool->PopObj(dropPos)->CandyAmount = amount; }

void RequestMeatDrop(Vec2 dropPos, int amount) { MeatPool->PopObj(dropPos)->MeatAmount = amount; }

void RequestFieldObjBreakGold(Vec3 pos) {
  constexpr float kFirstStageChance = 0.6f, kLossPerDigit = 0.12f;

  // The chance falls with each digit of the stage number: 0.6 at stage 1, 0.48 at stage 10, 0.24
  // at stage 1,000 and about zero at 100,000. CurrentStage must be at least 1 for the logarithm to
  // make sense.
  const float chance =
      kFirstStageChance - kLossPerDigit * std::log10(static_cast<float>(UserProperty::CurrentStage));
  if (Random::Value() > chance) return;
  if (const int64_t amount = GameData::GetTroopBreakGold(); amount > 0) {
    RequestGoldDrop(pos, amount, kGoldFromFieldObject);
  }
}

void RequestReward(const RewardChance& rewardChance, Ref<Beast> beast, Ref<Wreck> targetWreck, float damage,
                   Vec3 dropPos) {
  // Gold, meat and candy are rolled separately, so one hit may give all three or none. The gold
  // branch reads both the beast and the wreck, so neither may be null.
  if (Random::Value() < rewardChance.GoldLootChance) {
    // Under a friend's gold-up, too, a beast adds the constant of its own skill, whatever that skill is.
    const bool goldUp = beast->Skill.IsOn(eSkillType::AttackGoldUp) || BattleBuffInfos->IsOnAttackGoldUpWhole;
    const auto skillBonus = goldUp ? std::optional<float>(beast->Skill.Attribute.Constant) : std::nullopt;
    bool isBuffed = false;
    if (const int64_t amount =
            GameDB->GetBeastHitLootGold(beast->Stat.ID(), skillBonus, targetWreck->Stat, damage, isBuffed);
        amount > 0) {
      RequestGoldDrop(dropPos, amount, kGoldFromHit, 0, isBuffed);
      // The average takes the amount before RequestGoldDrop doubles it for the ending buff.
      CalcAverageGoldPerMinute(static_cast<double>(amount));
    }
  }
  if (Random::Value() < rewardChance.MeatLootChance) RequestMeatDrop(dropPos, 1);
  if (Random::Value() < rewardChance.CandyLootChance) RequestCandyDrop(dropPos, 1);
}

void CalcAverageGoldPerMinute(double amountThisTime) {
  constexpr int kPlainSpeed = 10;
  constexpr double kOldWeight = 0.99, kNewWeight = 0.01;

  // The average prices time away, in which no buff runs.
  if (GameDB->IsActiveADGoldBuff()) amountThisTime /= GameData::ADGoldBuff;
  // Speed is held in tenths, with 10 as plain speed: at 15, a loot of 300 counts as 200. The cast
  // keeps the fraction, as whole-number division would turn 15 / 10 into 1.
  if (const int speed = GameDB->GameSpeedBuffRatioCached; speed > kPlainSpeed) {
    amountThisTime /= static_cast<double>(speed) / kPlainSpeed;
  }
  gpmBuffer += amountThisTime;

  const Ref<App> app = App::Instance();
  const DateTime now = App::CurrentTime();
  const double minutes = (now - app->LastLootGoldTime).TotalMinutes();
  // Under a minute the gold just stays in gpmBuffer and the clock is left alone, so the next call
  // measures the whole span.
  if (minutes < 1) return;

  // Each sample moves the average by one hundredth: with 1,000 stored and 400 gathered over two
  // minutes, the sample is 200 and the average becomes 992.
  UserProperty::BeastGoldPerMinute =
      kOldWeight * UserProperty::BeastGoldPerMinute + kNewWeight * (gpmBuffer / minutes);
  // The time and the buffer are reset together; otherwise the next rate would divide gold from one
  // span by the minutes of another.
  app->LastLootGoldTime = now;
  gpmBuffer = 0;
}

void TryLootEquipItem(int situation) {
  if (UserProperty::AccountLevel < GameData::EquipFindAllowAccountLevel) return;
  if (GameDB->LootChanceEquipSituationDic.At(situation) > Random::Value()) {
    LobbyRuler->LootEquipItem(situation, -1);
  }
}

void ReloadBattleBeastStamina() {
  // A save is loaded before there is a lobby to show it.
  if (!IsInitialized) return;
  for (const auto& [slotID, slot] : Bind->Lobby->LaneSlots) {
    // Lanes without a beast in the saved slots are skipped.
    if (UserProperty::BeastSlots.Contains(slotID)) slot->ReloadBeastStamina();
  }
}

void SetAllBeastFullStamina() {
  // The stored stamina is filled first, and only then are the battle gauges and the lobby told.
  for (const auto& [slotID, data] : UserProperty::BeastSlots)
    data->SetStamina(GameDB->GetBeastMaxStamina(data->ID));
  BattleBeastGenerator->RequestReloadStaminaGauge();
  LobbyRuler->SetLobbyBeastFullStamina();
}

void SpeedUpBeastBySupplyBox() {
  GameDB->IsActiveSupplyBoxSpeedUp = true;
  GameDB->SetGameSpeedBuff();
  // The boost is counted in stages, not in time; StageChange has the remaining count updated. The
  // icon is given the same number.
  GameDB->RemainActiveSupplyBoxSpeedUpConut = GameData::GetSupplyBoxSpeedUpStageCount();
  Bind->Battle->BuffIconHandler->ActiveBuffIcon(eBuffIconType::SupplyBoxSpeedUp,
                                                GameData::GetSupplyBoxSpeedUpStageCount());
}

void OnChagedCandy() { Bind->Battle->UISupportFires->CheckInvincibilityButton(); }

void AddExp(double exp) {
  constexpr int kMaxAccountLevel = 999;

  // At level 999 experience is no longer gathered, not even in the stacked total.
  if (UserProperty::AccountLevel >= kMaxAccountLevel) return;
  UserProperty::AccountEXP += exp;
  UserProperty::StackedAccountEXP += exp;

  // One gain may cross several levels: 250 points against needs of 100 and then 120 give two
  // levels and leave 30. Each level is queued on its own. StackedAccountEXP is not reduced, so it
  // keeps the running total.
  while (UserProperty::AccountLevel < kMaxAccountLevel) {
    const double need = GameDB->AccountDic.At(UserProperty::AccountLevel).EXP;
    if (UserProperty::AccountEXP < need) break;
    UserProperty::AccountEXP -= need;
    ++UserProperty::AccountLevel;
    LobbyRuler->EnqueueAccountLevelUp(UserProperty::AccountLevel);
  }
}

// AddExp does not call this, so whoever grants the experience has to.
void RequestLevelUpBroadcast() {
  onUserLevelUpMIC().Say(UserProperty::AccountLevel);
  onUpdateUserRankMIC().Say(UserProperty::StackedAccountEXP);
}

}  // namespace GameHost
