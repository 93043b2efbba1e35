// The string ids of the upgrade screens.
#include "data/GameData.h"

namespace {

// The ids for one item; all four are 0 for an item that has no words.
struct BattleItemWords {
  int name, valueName, descript, next;
};

// In the order of eBattleItem. A candy item borrows the words of its gold twin.
constexpr BattleItemWords kBattleWords[] = {
    {50400010, 50400011, 50400013, 50400012},  // GoldPower
    {50400030, 50400031, 50400033, 50400032},  // GoldCriChance
    {50400040, 50400041, 50400043, 50400042},  // GoldCriRatio
    {50400050, 50400051, 50400053, 50400052},  // GoldLootRatio
    {50400060, 50400061, 50400063, 50400062},  // GoldSupportPowerA
    {50400070, 50400071, 50400073, 50400072},  // GoldSupportPowerB
    {50400080, 50400081, 50400083, 50400082},  // GoldSupportPowerC
    {50400160, 50400161, 50400163, 50400162},  // CandyRecoveryBattle
    {50400170, 50400161, 50400173, 50400162},  // CandyRecoveryLobby
    {50400110, 50400011, 50400013, 50400012},  // CandyPower
    {50400130, 50400031, 50400033, 50400032},  // CandyCriChance
    {50400140, 50400041, 50400043, 50400042},  // CandyCriRatio
    {50400150, 50400051, 50400053, 50400052},  // CandyLootRatio
};

// The item's number is its row, so a new item must take the same place in the enum and in the
// table. A negative number turns into a huge index and gets the empty words, like one past the
// end.
BattleItemWords WordsOf(eBattleItem type) {
  const auto index = static_cast<size_t>(type);
  return index < std::size(kBattleWords) ? kBattleWords[index] : BattleItemWords{};
}

// The first six lobby functions have ten ids each.
int LobbyWord(eLobbyStatus type, int wordOfSpace) {
  // An id is that of Space plus ten for each step along the enum: the function numbered 3 has the
  // name 50300040. Outside the range the id is 0.
  const bool hasWords = type >= eLobbyStatus::Space && type <= eLobbyStatus::UnionUpgradeChance;
  return hasWords ? wordOfSpace + 10 * static_cast<int>(type) : 0;
}

}  // namespace

// CreatorUpgrade has a name but none of the other words, for which it gets 0.
int GameData::GetStringIDLobbyFuncItemName(eLobbyStatus type) {
  return type == eLobbyStatus::CreatorUpgrade ? 50300080 : LobbyWord(type, 50300010);
}

int GameData::GetStringIDLobbyFuncValueName(eLobbyStatus type) { return LobbyWord(type, 50300011); }

int GameData::GetStringIDLobbyFuncValueUnit(eLobbyStatus type) { return LobbyWord(type, 50300012); }

int GameData::GetStringIDLobbyFuncDescript(eLobbyStatus type) { return LobbyWord(type, 50300013); }

int GameData::GetStringIDLobbyFuncNext(eLobbyStatus type) { return LobbyWord(type, 50300014); }

// Names are not shared between twins: CandyPower has 50400110, while its value name is GoldPower's
// 50400011.
int GameData::GetStringIDBattleFuncItemName(eBattleItem type) { return WordsOf(type).name; }

int GameData::GetStringIDBattleFuncValueName(eBattleItem type) { return WordsOf(type).valueName; }

// These ids stand apart from the table above. Support powers A and C are plain amounts; support
// power B is a percentage like the rest.
int GameData::GetStringIDBattleFuncValueUnit(eBattleItem type) {
  constexpr int kPercent = 2;
  constexpr int kPlainAmount = 5;
  const bool isDamage = type == eBattleItem::GoldSupportPowerA || type == eBattleItem::GoldSupportPowerC;
  return isDamage ? kPlainAmount : kPercent;
}

// The two recovery items share a value name and a next word, but each has its own description.
int GameData::GetStringIDBattleFuncDescript(eBattleItem type) { return WordsOf(type).descript; }

int GameData::GetStringIDBattleFuncNext(eBattleItem type) { return WordsOf(type).next; }
