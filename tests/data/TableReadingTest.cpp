/*
 * Checks how packed tables are opened, compared with the Index table and turned into typed rows.
 * TableCheck decrypts one table, changes its text, encrypts it again and parses the full set into
 * a second GameData, where a refusal shows as tables left empty. The remaining tests hand short
 * texts to TableRow and to the table setters and look at the converted values.
 */
#include <gmock/gmock.h>

#include "data/Encrypt.h"
#include "data/ParseInfo.h"
#include "data/TableRow.h"
#include "engine/package/Package.h"
#include "support/GameDataTest.h"

namespace {

using Encryption::Encrypt;

// The packed tables with one of them tampered with, read into a second GameData.
class TableCheck : public GameDataTest {
 protected:
  // Parses the full set with one table's text passed through change. The other tables go in
  // exactly as they were packed.
  bool ParseWith(eTable changed, std::function<std::string(std::string)> change) {
    GameData::TableAssets assets;
    for (const auto& [table, address] : ParseInfo::AddressDic()) {
      assets.Add(table, engine::Package::Read(ParseInfo::PathOf(engine::EnumName(table))));
    }
    const auto& [key, vector] = ParseInfo::AddressDic().at(changed);
    const std::string plain = Encrypt::DecryptAESPKCS7Padding(assets.At(changed), key, vector);
    // Uses the table's own key and vector, so the changed text still decrypts and a refusal must
    // come from a check of its content.
    assets.Set(changed, Encrypt::EncryptAESPKCS7Padding(change(plain), key, vector));
    return fresh.ParseTables(assets);
  }

  GameData fresh;
};

TEST_F(TableCheck, OneChangedCharacterFailsBeforeAnyTableIsRead) {
  EXPECT_FALSE(ParseWith(eTable::Localize, [](std::string text) { return text.replace(0, 1, "#"); }));
  // BuildingDic stands for the tables as a whole: still empty, so the refusal came before the
  // reading.
  EXPECT_EQ(fresh.BuildingDic.Count(), 0);

  // The control: the same way through with the text unchanged succeeds, so the refusal above was
  // due to the one character and not to encrypting again.
  EXPECT_TRUE(ParseWith(eTable::Localize, std::identity()));
  EXPECT_EQ(fresh.BeastDic.Count(), 70);
}

TEST_F(TableCheck, TheIndexMustListEachTableOnceAndNothingElse) {
  // Rows too many or malformed make the parse return false, while a missing or repeated row,
  // further down, makes it throw.
  for (const char* extra : {"\n", "Index;0\n", "wreck;0\n"}) {
    EXPECT_FALSE(ParseWith(eTable::Index, [&](std::string index) { return index + extra; })) << extra;
  }
  // Finds where the Localize row begins. Cutting there removes the row, and appending from there
  // lists it twice; both count on Localize being the last row of the index.
  const auto lastRow = [](const std::string& index) { return index.find("Localize"); };
  EXPECT_ANY_THROW(
      ParseWith(eTable::Index, [&](std::string index) { return index.substr(0, lastRow(index)); }));
  EXPECT_ANY_THROW(
      ParseWith(eTable::Index, [&](std::string index) { return index + index.substr(lastRow(index)); }));
  EXPECT_EQ(fresh.BuildingDic.Count(), 0);
}

TEST(TableRows, SplitAtEveryKindOfLineEnd) {
  std::vector<std::string_view> firstCells;
  // The header is dropped, "\r\n" counts as one break, a lone "\r" or "\n" as one each, and an
  // empty line stays as a row with an empty cell. The break at the very end adds no row, and the
  // space before "a" is kept.
  for (const TableRow& row : TableRow::SplitTable("header\r\n a;x\rb\n\nc\r\n"))
    firstCells.push_back(row.Text(0));
  EXPECT_THAT(firstCells, testing::ElementsAre(" a", "b", "", "c"));
  EXPECT_TRUE(TableRow::SplitTable("header").empty());
}

TEST(TableRows, CellsConvertOrThrow) {
  EXPECT_EQ(TableRow(" +12 ").Int(0), 12);
  EXPECT_EQ(TableRow("1,234.5e1").Double(0), 12345);
  // The largest signed 64-bit number cannot be held exactly by a double, so this fails if the cell
  // is converted by way of one.
  EXPECT_EQ(TableRow("9,223,372,036,854,775,807.0").LenientLong(0), INT64_MAX);
  // The lenient reading takes three ways to write a negative: brackets, a minus at the end, and an
  // exponent.
  for (const char* cell : {"($1,200)", "1200-", "-1.2E3"})
    EXPECT_EQ(TableRow(cell).Lenient(0), -1200) << cell;

  // The strict whole number takes no fraction, no thousands separators, no second sign and nothing
  // over 2147483647.
  for (const char* cell : {"", "1.0", "1,000", "2147483648", "+-1"})
    EXPECT_ANY_THROW(TableRow(cell).Int(0)) << cell;
  for (const char* cell : {"nan", "inf", "5-", "$5"}) EXPECT_ANY_THROW(TableRow(cell).Double(0)) << cell;
  for (const char* cell : {"1.5", "1e19", "("}) EXPECT_ANY_THROW(TableRow(cell).LenientLong(0)) << cell;
  // Two cells have the indices 0 and 1, so asking for 2 is past the end.
  EXPECT_ANY_THROW(TableRow("1;2").Text(2));
}

TEST(TableReaders, StaminaGrowsInFullUpToLevel101) {
  GameData db;
  // The rows come with the higher ID first, and the keys are still expected in rising order at the
  // end. The role letter is "f" in one row and an unknown "X" in the other, which falls back to
  // Tank.
  db.SetBeastTable({TableRow("1000020;f;2;3;4;5;6;7;100;10;0.1;0.2;0.3;0.4;14;15;16;17"),
                    TableRow("1000010;X;1;3;4;5;6;7;100;10;0.1;0.2;0.3;0.4;14;15;26;17")});
  const BeastStatusDB& beast = db.BeastDic.At(1000020);
  // With a base of 100 and 10 a level, level 101 has 100 + 100 * 10 = 1100. The step to level 102
  // adds only about 9.901. Levels 0 and 1 are the same.
  for (auto [level, stamina] : {std::pair{0, 100.f}, {1, 100}, {2, 110}, {101, 1100}, {102, 1109.901f}}) {
    EXPECT_FLOAT_EQ(beast.MaxStaminaTable.at(level), stamina) << level;
  }
  // One entry for each level from 0 to 2500.
  EXPECT_EQ(beast.MaxStaminaTable.size(), 2501u);
  EXPECT_EQ(beast.Role, eBeastRole::Fly);
  EXPECT_EQ(db.BeastDic.At(1000010).Role, eBeastRole::Tank);
  EXPECT_EQ(db.BeastSetReward.At(1000010), 26);
  EXPECT_EQ(std::tuple(db.defaultNewBeastID, db.MaxBeastID, db.BeastMaxGrade),
            std::tuple(1000010, 1000020, 2));
  EXPECT_THAT(db.BeastKeyIDList, testing::ElementsAre(1000010, 1000020));
}

TEST(TableReaders, PricesRoundToTheEvenNeighbour) {
  GameData db;
  db.SetMeatGoldTable({TableRow("1;10;2.5"), TableRow("2;10;3.5")});
  db.SetShopTable({TableRow("a;0;0;0;0;0;0;0;1.5"), TableRow("b;0;0;0;0;0;0;0;2.5")});
  db.SetAccountTable({TableRow("1;2.5;0;0")});
  // Halves go to the even side: 2.5 becomes 2 and 3.5 becomes 4. Ordinary rounding would make the
  // first 3.
  EXPECT_EQ(db.MeatGoldDic.At(1).Cost, 2);
  EXPECT_EQ(db.MeatGoldDic.At(2).Cost, 4);
  EXPECT_EQ(db.ShopDic.At("a").Price, 2);
  EXPECT_EQ(db.ShopDic.At("b").Price, 2);
  // Experience is not a price and keeps its fraction.
  EXPECT_EQ(db.AccountDic.At(1).EXP, 2.5);
  // Level 1 is already in the table, and a second row for it throws.
  EXPECT_ANY_THROW(db.SetAccountTable({TableRow("1;9;0;0")}));
}

TEST(TableReaders, WideTablesFindTheirColumns) {
  std::string counting = "0";
  // Each cell holds its own column number, so a value read back tells which column it came from: a
  // Factor of 5 was read from column 5.
  for (int column = 1; column <= 24; ++column) counting += fmt::format(";{}", column);
  GameData db;
  db.SetQuestTable({TableRow(counting)});
  db.SetBattleFactorGemTable({TableRow(counting)});
  // The same row with its leading 0 replaced by 1, which makes it the row of the next level.
  const std::string secondLevel = "1" + counting.substr(1);
  db.SetInventionTable({TableRow(counting), TableRow(secondLevel)});
  db.SetLocalizeTable({TableRow("7;kr;A\\B;hant;hans;jp;de;fr;es;pt;ru;id;th;it;vi")});

  EXPECT_EQ(db.QuestDic.At(eQuest::Stage).Value.At(0).Factor, 5);
  EXPECT_EQ(db.QuestDic.At(eQuest::BeastSpace).Value.At(0).Reward, 24);
  EXPECT_EQ(db.BattleFactorGemDic.At(0).AddBattleRecovery, 4);
  EXPECT_EQ(db.InventionDic.At(eInvent::ReduceCookTIme).Value.At(1).Factor, 17);
  EXPECT_EQ(db.InventAllMaxLevel, 20);
  // The cell holds a single backslash, which the reader turns into a line break.
  EXPECT_EQ(db.LocalizeDic.At(7).Word.At(eLang::EN), "A\nB");
  EXPECT_EQ(db.LocalizeDic.At(7).Word.At(eLang::FR), "fr");
}

TEST(EquipItems, HaveOnlyTheirFirstPositiveStat) {
  eStat stat;
  const EquipItemDB item{.PowerPerLv = 9, .Def = 0.5f, .DefPerLv = 0.25f, .CriRatio = 1};
  // At level 2 the defence is 0.5 + 2 * 0.25 = 1. PowerPerLv alone does not make power the item's
  // stat, and CriRatio is positive too but comes later.
  EXPECT_EQ(item.GetStatValue(2, stat), 1);
  EXPECT_EQ(stat, eStat::Def);
  EXPECT_EQ(item.GetStatNameID(), 1900020);

  EXPECT_EQ(EquipItemDB().GetStatValue(2, stat), 0);
  // stat is set by the call even when nothing is found, so it does not keep Def from the item
  // before.
  EXPECT_EQ(stat, eStat::Nothing);
  EXPECT_EQ(EquipItemDB().GetStatNameID(), 0);
}

}  // namespace
