/*
 * Works out what a loaded save is owed for the builds it missed. DataModifyByUpdate goes through
 * them in order: an UpdateReward function turns levels held in UserProperty into a Grant, and Pay
 * adds its positive amounts and shows a notice. Offer instead opens a popup whose gift is handed
 * over in the popup's callback. Refunds set the former prices written here against the tables of
 * today, so editing those tables changes what old saves receive.
 */
#include "data/save/UpdateRewards.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/Localize.h"
#include "data/PhoneInfo.h"
#include "data/UserProperty.h"
#include "data/save/SaveNotices.h"
#include "data/save/UpdateGuide.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

using GameHost::GameDB;

namespace {

using U = UserProperty;

// Compensations

// Only the part above 0 is paid.
struct Grant {
  int64_t candy = 0, meat = 0;
};

// The price of each level as it once was, in runs of levels that cost the same.
struct PriceRun {
  // A run begins after the previous one's lastLevel and includes its own: {2, 5000}, {6, 10000}
  // means that levels 3 to 6 cost 10000 each. Runs must therefore stand in rising order.
  int lastLevel, price;
};
using FormerPrices = std::span<const PriceRun>;

constexpr PriceRun kUpgradeChanceBefore1044[] = {{std::numeric_limits<int>::max(), 3000}};
constexpr PriceRun kCreatorUpgradeBefore1047[] = {
    {0, 1000},    {1, 2000},    {2, 3000},    {3, 4500},    {4, 6000},   {5, 8000},   {6, 10000},
    {7, 15000},   {8, 20000},   {9, 30000},   {10, 45000},  {11, 65000}, {12, 90000}, {13, 120000},
    {14, 150000}, {15, 200000}, {16, 300000}, {17, 450000}, {18, 600000}};
constexpr PriceRun kCreatorUpgradeBefore1049[] = {{0, 1000},   {1, 3000},   {2, 5000},   {6, 10000},
                                                  {10, 30000}, {14, 50000}, {18, 100000}};

struct LiveUpdateData1048 {
  static constexpr PriceRun BeforeAutoCostDic[] = {{45, 300}, {47, 5000}, {48, 0}};
  static constexpr PriceRun BeforeCreatorStackCostDic[] = {{34, 200}, {35, 0}};
  static constexpr PriceRun BeforeCreatorTimeCostDic[] = {{24, 300},  {29, 500},  {31, 1000},
                                                          {33, 2000}, {34, 3000}, {35, 0}};
  static constexpr PriceRun BeforeLobbySpaceCostDic[] = {{45, 200}};
  static constexpr int kInventPickCost = 150;
};

// What the bought levels of a lobby function cost then, less what they cost now. A level that did not exist
// then cannot have been overpaid.
template <class Row>
int64_t Overpaid(eLobbyStatus type, FormerPrices former, const Dictionary<int, Row>& table, int Row::* cost) {
  // Levels count from 0 up to, but without, the player's own. At level 4 the prices before 1049
  // give 1000 + 3000 + 5000 + 10000 = 19000, less rows 0 to 3 of today's table. `level` lives
  // outside the loops so that each run goes on where the last one stopped. The total is negative
  // when prices have risen overall.
  int64_t total = 0;
  int level = 0;
  for (const PriceRun& run : former) {
    for (; level <= run.lastLevel && level < U::LobbyFuncLevel.At(type); ++level)
      total += run.price - table.At(level).*cost;
  }
  return total;
}

int64_t DiscoveryQuestLevels() {
  return U::QuestLevel.At(eQuest::NewBeast) + U::QuestLevel.At(eQuest::NewMutant);
}

Grant UpdateReward26() {
  Grant grant{.candy = 300};
  for (eQuest quest : {eQuest::NewBeast, eQuest::NewMutant}) {
    // The terms run 270, 250, 210 and so on, so a quest at level 3 adds 730 meat.
    for (int i = 1; i <= U::QuestLevel.At(quest); ++i) grant.meat += 270 - 10 * i * (i - 1);
  }
  return grant;
}

// That build also took back the gold of a runaway average.
Grant UpdateReward31() {
  if (U::BeastGoldPerMinute > 100e9) U::BeastGoldPerMinute = 99e9;
  if (U::Gold.Value() > 100e12) U::Gold.SetValue(7'865'185'000'000);
  return {.meat = 200 * DiscoveryQuestLevels()};
}

Grant UpdateReward1012() { return {.meat = 1500 + 2500 * DiscoveryQuestLevels()}; }

// Gives back the player's best beast if it has gone missing.
Grant UpdateReward1014() {
  const int id = U::BeastKnownMaxID;
  const bool isOwned =
      std::ranges::any_of(U::BeastInLobby, [id](const auto& beast) { return beast->ID == id; }) ||
      std::ranges::any_of(U::BeastSlots, [id](const auto& slot) { return slot.second->ID == id; });
  // An id that BeastDic lacks brings no beast. A restored one takes the next serial number, and
  // the empty grant keeps Pay from showing a notice.
  if (!isOwned && GameDB->BeastDic.Contains(id)) {
    U::BeastInLobby.push_back(
        std::make_shared<BeastData>(id, ++U::SerialBeast, false, GameDB->GetBeastMaxStamina(id)));
  }
  return {};
}

// Account levels and quests began to pay more.
Grant UpdateReward1034() {
  Grant grant;
  for (int level = 2; level <= U::AccountLevel; ++level) {
    const auto& row = GameDB->AccountDic.At(level);
    const bool isHundredth = level % 100 == 0;
    // Every hundredth level used to pay 100 of each, the others 50 candy and 30 meat. The floor of
    // 0 holds for each level alone: a row of 120 candy at level 200 adds 20, and a row of 80 would
    // take nothing from the rest.
    grant.candy += std::max(row.CandyReward - (isHundredth ? 100 : 50), 0);
    grant.meat += std::max(row.MeatReward - (isHundredth ? 100 : 30), 0);
  }

  // A quest at level 2 with firstRow 1 sums rows 1 and 2, each less the former reward. Nothing is
  // floored here, so a row below the former reward lowers the total.
  auto raise = [](std::initializer_list<eQuest> quests, int firstRow, int formerReward) {
    int64_t total = 0;
    for (eQuest quest : quests) {
      for (int i = 0; i < U::QuestLevel.At(quest); ++i) {
        total += GameDB->QuestDic.At(quest).Value.At(firstRow + i).Reward - formerReward;
      }
    }
    return total;
  };
  using enum eQuest;
  grant.candy += raise({AccountLevel, UseSupport, CreateBeast, EquipFind, SumBeastLevel}, 0, 50);
  grant.candy += raise({Stage, UnionBeast, EquipCook, InventProgress}, 0, 100);
  grant.meat += raise({NewBeast, NewMutant}, 1, 3000);
  return grant;
}

Grant UpdateReward1044() {
  return {Overpaid(eLobbyStatus::UnionUpgradeChance, kUpgradeChanceBefore1044, GameDB->UpgradeChanceDic,
                   &UpgradeChanceDB::Cost)};
}

Grant RefundCreatorUpgrade(FormerPrices former) {
  return {Overpaid(eLobbyStatus::CreatorUpgrade, former, GameDB->CreatorUpgradeDic, &CreatorUpgradeDB::Cost)};
}

Grant UpdateReward1047() { return RefundCreatorUpgrade(kCreatorUpgradeBefore1047); }

Grant UpdateReward1048() {
  using enum eLobbyStatus;
  using Former = LiveUpdateData1048;
  // The functions and inventions share one total, so one that grew dearer eats into the refund of
  // the others.
  int64_t candy = Overpaid(CreatorMaxCount, Former::BeforeCreatorStackCostDic, GameDB->CreatorDic,
                           &CreatorTableDB::StackCountCost);
  candy += Overpaid(CreatorTime, Former::BeforeCreatorTimeCostDic, GameDB->CreatorDic,
                    &CreatorTableDB::ReduceTimeCost);
  candy += Overpaid(AutoCreate, Former::BeforeAutoCostDic, GameDB->CreatorAutoDic, &CreatorAutoDB::Cost);
  candy += Overpaid(AutoUnion, Former::BeforeAutoCostDic, GameDB->CreatorAutoDic, &CreatorAutoDB::Cost);
  candy += Overpaid(Space, Former::BeforeLobbySpaceCostDic, GameDB->LobbySpaceDic, &LobbySpaceDB::Cost);
  for (const auto& [type, invention] : U::InventLevel) {
    candy += invention.Level * (Former::kInventPickCost - GameData::InventPickCost);
  }
  return {candy};
}

Grant UpdateReward1049() { return RefundCreatorUpgrade(kCreatorUpgradeBefore1049); }

void showUpdateGuideWindow(bool hasCandy, bool hasMeat) {
  const auto guide = std::ranges::find(updateGuideString, PhoneInfo::Language(), &UpdateGuide::language);
  if (guide == std::end(updateGuideString)) return;

  const auto body = hasCandy && hasMeat ? guide->meatAndEgg : hasCandy ? guide->egg : guide->meat;
  save::ShowLoadNotice(std::string(guide->title), std::string(body), 130, save::AnswerLoadNotice);
}

void Pay(Grant grant) {
  // Each amount is judged alone: -500 candy with 200 meat pays the meat, charges nothing and shows
  // the meat text.
  const bool hasCandy = grant.candy > 0, hasMeat = grant.meat > 0;
  if (hasCandy) U::Candy.Add(grant.candy);
  if (hasMeat) U::Meat.Add(grant.meat);
  if (hasCandy || hasMeat) showUpdateGuideWindow(hasCandy, hasMeat);
}

// Event gifts

struct EventGift {
  // Refers to the player's own flag. `accept` captures a copy of the gift, but the reference in
  // that copy still leads to the same flag.
  bool& isGiven;
  int build;  // only saves from before it qualify
  int eggCount, meatCount;
  const char* titleMark;
};

void Offer(EventGift gift, Action onOkay, int loadedVersion, bool isNewPlayer) {
  constexpr int kGiftTitle = 50710002;
  constexpr int kGiftText = 120000001;
  // A new player passes whatever the flag and version say. For others, with build 1053, a save of
  // 1052 qualifies and one of 1053 does not.
  if (!isNewPlayer && (gift.isGiven || loadedVersion >= gift.build)) return;

  auto accept = [=] {
    U::Candy.Add(gift.eggCount);
    U::Meat.Add(gift.meatCount);
    // Marked before the save below, so that the gift and its mark are written together.
    gift.isGiven = true;
    if (!isNewPlayer) U::SaveData(false, false);
    engine::Call(onOkay);
  };
  save::ShowLoadNotice(
      engine::Format("{0}{1}", engine::Replace(Localize::Word(kGiftTitle), "+ ", ""), gift.titleMark),
      engine::Format(Localize::Word(kGiftText), gift.eggCount, gift.meatCount), 105, accept);
}

}  // namespace

void UserProperty::EventReward181214(Action onOkay, int loadedVersion, bool isNewPlayer) {
  Offer({Event_EggMeat_181214, 1048, 10000, 10000, "Ⅰ"}, onOkay, loadedVersion, isNewPlayer);
}

void UserProperty::EventReward190122(Action onOkay, int loadedVersion, bool isNewPlayer) {
  Offer({Event_EggMeat_190122, 1053, 5000, 50000, "Ⅱ"}, onOkay, loadedVersion, isNewPlayer);
}

void UserProperty::EventReward190214(Action onOkay, int loadedVersion, bool isNewPlayer) {
  Offer({Event_EggMeat_190214, 1054, 5000, 50000, "Ⅲ"}, onOkay, loadedVersion, isNewPlayer);
}

void UserProperty::EventReward190419(Action onOkay, int loadedVersion, bool isNewPlayer) {
  Offer({Event_EggMeat_190419, 1058, 5000, 50000, "Ⅳ"}, onOkay, loadedVersion, isNewPlayer);
}

void save::DataModifyByUpdate() {
  const int version = engine::ParseNumber<int>(U::LoadedSaveVersion).value();

  // The tests are independent, so an old save collects from every later build: version 1040 skips
  // the steps up to 1034 and goes through 1044, 1047, 1048 and 1049, plus the gifts not yet marked
  // as given.
  if (version < 26) Pay(UpdateReward26());
  if (version < 31) Pay(UpdateReward31());
  if (version < 1012) Pay(UpdateReward1012());
  if (version < 1014) Pay(UpdateReward1014());
  if (version < 1034) Pay(UpdateReward1034());
  if (version < 1044) Pay(UpdateReward1044());
  U::EventReward181214(AnswerLoadNotice, version, false);
  if (version < 1047) Pay(UpdateReward1047());
  if (version < 1048) Pay(UpdateReward1048());
  if (version < 1049) Pay(UpdateReward1049());
  U::EventReward190122(AnswerLoadNotice, version, false);
  U::EventReward190214(AnswerLoadNotice, version, false);
  U::EventReward190419(AnswerLoadNotice, version, false);

  FinishLoadWhenAnswered();
  // Stores the compensations paid above without waiting for the popups; a gift is saved by its own
  // `accept`.
  U::SaveData(false, false);
}
