// Deciphers and checks the data tables, and turns their rows into records.
#include <algorithm>
#include <limits>

#include "data/Encrypt.h"
#include "data/FloorsAbove.h"
#include "data/GameData.h"
#include "data/KeyStore.h"
#include "data/ParseInfo.h"
#include "data/TableReaders.h"
#include "data/TableRow.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"

using Encryption::Encrypt;
using engine::RoundHalfEven;

namespace {

// The address pair names entries of the key store, not the key and vector themselves. A table
// needs its pair in AddressDic: that lookup stands outside the try, so a missing one throws.
std::optional<std::string> Decipher(eTable table, const std::string& asset) {
  const auto& [key, vector] = ParseInfo::AddressDic().at(table);
  try {
    return Encrypt::DecryptAESPKCS7Padding(asset, key, vector);
  } catch (const std::exception&) {
    // A failure to decipher becomes an empty result, which lets ParseTables name the table in its
    // warning and give up in good order.
    return std::nullopt;
  }
}

// The result is false every time, so that a check can warn and leave in one statement.
bool Refuse(std::string_view table) {
  engine::Log::Warning(fmt::format("The data table \"{}\" failed its check", table));
  return false;
}

// Each level adds `perLevel` in full up to level 101, and less and less after it.
std::vector<float> StaminaByLevel(float base, float perLevel) {
  // The level is the index, hence one slot more than there are levels. Slots 0 and 1 keep the
  // base.
  std::vector<float> stamina(GameData::BeastMaxLevel + 1, base);
  for (int level = 2; level <= GameData::BeastMaxLevel; ++level) {
    // With a base of 100 and 10 per level, level 2 has 110 and level 101 has 1100. The step to
    // level 201 is 10 / 200 * 100, which is only 5. Each level builds on the one below, so they
    // must be filled upwards.
    stamina[level] = stamina[level - 1] + std::min(perLevel, perLevel / (level - 1) * 100);
  }
  return stamina;
}

}  // namespace

// Reads the tables of the game's own assets, which must be in place by then. The other overload
// takes them from its caller.
bool GameData::ParseTables() { return ParseTables(floors_above::Assets->AllTables()); }

// Works in three passes: decipher and check, split into rows, then read. A false result comes from
// the first pass, so no dictionary has been touched by then.
bool GameData::ParseTables(const TableAssets& assets) {
  // The index comes first because it lists the other tables and the hash that each must match.
  const auto index = Decipher(eTable::Index, assets.At(eTable::Index));
  if (!index) return Refuse("Index");

  // Every table is checked before any is read, so that a retry starts from empty dictionaries.
  Dictionary<eTable, std::string> texts;
  for (const TableRow& entry : TableRow::SplitTable(*index)) {
    const auto table = engine::ParseEnum<eTable>(entry.Text(0));
    // A name that is no table is refused, and so is the index listing itself.
    if (!table || *table == eTable::Index) return Refuse(entry.Text(0));
    auto text = Decipher(*table, assets.At(*table));
    // The hash is taken over the deciphered text, so the packer must compute it before
    // enciphering. The test for an empty result has to come first, as the text is used right after
    // it.
    if (!text || !Encrypt::VerifySHA1Hash(*text, entry.Text(1))) return Refuse(entry.Text(0));
    texts.Add(*table, std::move(*text));
  }

  Dictionary<eTable, Rows> rows;
  // Every table with a reader must have been listed in the index. All of them are looked up and
  // split before the first reader runs, so trouble here leaves the dictionaries as they were.
  for (const auto& [table, read] : kTableReaders) rows.Add(table, TableRow::SplitTable(texts.At(table)));
  for (const auto& [table, read] : kTableReaders) (this->*read)(rows.At(table));
  return true;
}

// Like the readers below, this one finds its columns by position, with the id or level in column
// 0. A column moved in the table must be moved here as well.
void GameData::SetWreckTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    BuildingDic.Add(row.Int(0),
                    {.HPSeed = row.Float(1), .GoldSeed = row.Lenient(2), .LibKillRate = row.Float(3)});
  }
}

// Besides the records, this works out the lowest and highest ids, the grade that goes with the
// highest, and the sorted list of ids.
void GameData::SetBeastTable(const Rows& rows) {
  // The start values let the first row win both comparisons, provided that ids are above 0. An
  // empty table leaves them as they are.
  defaultNewBeastID = std::numeric_limits<int>::max();
  MaxBeastID = 0;
  for (const TableRow& row : rows) {
    const int id = row.Int(0);
    // Column 9 is used twice, as a field and as the step of the stamina table. Column 16 is absent
    // here because it goes to BeastSetReward.
    BeastStatusDB beast{
        .Grade = row.Int(2),
        .UnionableStage = row.Int(3),
        .MoveSpeed = row.Float(4),
        .BasePower = row.Float(5),
        .PowerPerLv = row.Float(6),
        .LvUpGoldSeedCost = row.LenientLong(7),
        .StaminaPerLv = row.Float(9),
        .MaxStaminaTable = StaminaByLevel(row.Float(8), row.Float(9)),
        .BaseRecover = row.Float(10),
        .AfterAttack = row.Float(11),
        .CriChance = row.Float(12),
        .LootChance = row.Float(13),
        .UnionCost = row.Int(14),
        .FirstUnionReward = row.Int(15),
        .LvRewardSeed = row.Int(17),
    };
    beast.SetRole(row.Text(1));
    BeastSetReward.Add(id, row.Int(16));

    defaultNewBeastID = std::min(defaultNewBeastID, id);
    // The top grade is that of the beast with the highest id, not the highest grade found. If
    // beast 5 has grade 6 and beast 7 has grade 4, the result is 4. The order of the rows doesn't
    // matter.
    if (id > MaxBeastID) {
      MaxBeastID = id;
      BeastMaxGrade = beast.Grade;
    }
    // The record is moved away here, so whatever needs its fields must come before.
    BeastDic.Add(id, std::move(beast));
  }
  // Sorted so that the list runs by rising id, whatever order the dictionary gives its keys in.
  BeastKeyIDList = BeastDic.Keys();
  std::ranges::sort(BeastKeyIDList);
}

void GameData::SetMutantTable(const Rows& rows) {
  for (const TableRow& row : rows) MutantChangeDic.Add(row.Int(0), {.Cost = row.Int(1)});
}

// From column 4 to column 19 the values come in pairs: the basis, then what each level adds.
void GameData::SetEquipItemTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    EquipItemDB item{
        .LootableStage = row.Int(2),
        .DropChance = row.Float(3),
        .Power = row.Float(4),
        .PowerPerLv = row.Float(5),
        .Def = row.Float(6),
        .DefPerLv = row.Float(7),
        .MoveSpeed = row.Float(8),
        .MoveSpeedPerLv = row.Float(9),
        .Recovery = row.Float(10),
        .RecoveryPerLv = row.Float(11),
        .LootChance = row.Float(12),
        .LootChancePerLv = row.Float(13),
        .LootRatio = row.Float(14),
        .LootRatioPerLv = row.Float(15),
        .CriChance = row.Float(16),
        .CriChancePerLv = row.Float(17),
        .CriRatio = row.Float(18),
        .CriRatioPerLv = row.Float(19),
        .SellMeatBasis = row.Int(20),
        .SellMeatPerLv = row.Int(21),
    };
    item.SetRole(row.Text(1));
    EquipItemDic.Add(row.Int(0), item);
  }
}

void GameData::SetBattleFactorTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    BattleFactorDic.Add(row.Int(0), {.AddPower = row.Float(1),
                                     .AddCriticalRatio = row.Float(2),
                                     .AddGoldLootRatio = row.Float(3),
                                     .AddSupportPowerA = row.Float(4),
                                     .AddSupportPowerB = row.Float(5),
                                     .AddSupportPowerC = row.Float(6),
                                     .Cost = RoundHalfEven(row.Lenient(7))});
  }
}

void GameData::SetCriChanceGoldTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    CriChanceGoldDic.Add(row.Int(0), {.AddChance = row.Float(1), .Cost = RoundHalfEven(row.Lenient(2))});
  }
}

// The lobby's recovery is in column 5 and the battle's in column 4. The initialisers must follow
// the order of the fields, so the column numbers cross here. reloadLobbyStatus reads the lobby's
// value straight from this dictionary, so a row for level 0 is needed.
void GameData::SetBattleFactorGemTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    BattleFactorGemDic.Add(row.Int(0), {.AddPower = row.Float(1),
                                        .AddCriticalRatio = row.Float(2),
                                        .AddGoldLootRatio = row.Float(3),
                                        .AddLobbyRecovery = row.Float(5),
                                        .AddBattleRecovery = row.Float(4),
                                        .Cost = static_cast<double>(row.Int(6))});
  }
}

// The cost is read as a whole number and kept as a double, which is exact up to 2 to the power of
// 53.
void GameData::SetCriChanceGemTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    CriChanceGemDic.Add(row.Int(0), {.AddChance = row.Float(1), .Cost = static_cast<double>(row.Long(2))});
  }
}

// One row serves two separate upgrades, the stack count and the time, each with its own cost.
void GameData::SetCreatorTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    CreatorDic.Add(row.Int(0), {.StackCount = row.Int(1),
                                .StackCountCost = row.Int(2),
                                .ReduceTime = row.Float(3),
                                .ReduceTimeCost = row.Int(4)});
  }
}

void GameData::SetCreatorAutoTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    CreatorAutoDic.Add(row.Int(0),
                       {.AutoUnionTime = row.Float(1), .AutoCreateTime = row.Float(2), .Cost = row.Int(3)});
  }
}

void GameData::SetLobbySpaceTable(const Rows& rows) {
  for (const TableRow& row : rows)
    LobbySpaceDic.Add(row.Int(0), {.MaxCount = row.Int(1), .Cost = row.Int(2)});
}

void GameData::SetCreatorUpgradeTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    CreatorUpgradeDic.Add(row.Int(0), {.BeastID = row.Int(1), .Chance = row.Float(2), .Cost = row.Int(3)});
  }
}

void GameData::SetUpgradeChanceTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    UpgradeChanceDic.Add(row.Int(0), {.UpgradeChance = row.Float(1), .Cost = row.Int(2)});
  }
}

void GameData::SetAccountTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    AccountDic.Add(row.Int(0), {.EXP = row.Double(1), .CandyReward = row.Int(2), .MeatReward = row.Int(3)});
  }
}

void GameData::SetMeatGoldTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    MeatGoldDic.Add(row.Int(0), {.MeatAmount = row.Int(1), .Cost = RoundHalfEven(row.Lenient(2))});
  }
}

void GameData::SetMeatEggTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    MeatEggDic.Add(row.Int(0), {.MeatAmount = row.LenientLong(1), .Cost = row.Int(2)});
  }
}

// Goods are keyed by text, unlike the other tables, whose keys are numbers.
void GameData::SetShopTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    // A price with a decimal point is rounded to a whole number, so "4.99" becomes 5. One without
    // a point is read directly as an integer.
    const bool hasFraction = row.Text(8).find('.') != std::string_view::npos;
    // The type is stored in the table as a number, so the values of eShopGoods must not shift.
    const ShopDB goods{
        .Type = static_cast<eShopGoods>(row.Int(1)),
        .GoodsStringID = row.Int(2),
        .CandyCount = row.Int(3),
        .GoldCount = RoundHalfEven(row.Lenient(4)),
        .MeatCount = row.Int(5),
        .Time = row.Int(6),
        .BonusCount = row.Int(7),
        .Price = hasFraction ? engine::RoundToInt(static_cast<float>(row.Lenient(8))) : row.Int(8),
    };
    ShopDic.Add(std::string(row.Text(0)), goods);
  }
}

// The table is wide: each quest owns two columns, factor and reward, in the order of eQuest. The
// first has columns 1 and 2, the second 3 and 4. A quest added in the middle of the enum needs its
// columns at the same place.
void GameData::SetQuestTable(const Rows& rows) {
  int column = 1;
  for (const eQuest type : engine::EnumValues<eQuest>()) {
    QuestDB quest;
    for (const TableRow& row : rows) {
      quest.Value.Add(row.Int(0), {.Factor = row.Int(column), .Reward = row.Int(column + 1)});
    }
    QuestDic.Add(type, std::move(quest));
    column += 2;
  }
}

// One column for each invention, in the order of eInvent, and one row for each level.
void GameData::SetInventionTable(const Rows& rows) {
  int column = 1;
  for (const eInvent type : engine::EnumValues<eInvent>()) {
    InventionDB invention;
    for (const TableRow& row : rows) invention.Value.Add(row.Int(0), {.Factor = row.Float(column)});
    // One row is not counted, as level 0 is no upgrade: rows 0 to 10 add 10 levels. The total is
    // added to and not reset, so it must start at 0 and the table be read once.
    InventAllMaxLevel += invention.Value.Count() - 1;
    InventionDic.Add(type, std::move(invention));
    ++column;
  }
}

void GameData::SetLocalizeTable(const Rows& rows) {
  for (const TableRow& row : rows) {
    LocalizeDB words;
    int column = 1;
    for (const eLang language : ParseInfo::kLocalizeColumns) {
      // A backslash in the table marks a line break. The column moves on with each language, so
      // kLocalizeColumns alone decides which text belongs to which.
      words.Word.Add(language, engine::Replace(row.Text(column++), "\\", "\n"));
    }
    LocalizeDic.Add(row.Int(0), std::move(words));
  }
}
