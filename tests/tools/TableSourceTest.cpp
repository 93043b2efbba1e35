/*
 * Feeds small inline sources to ExpandTable, JoinTexts and TextFaults, then compares the table
 * they return or the fault they report. Sources are pairs of a name and a text, and faults are
 * matched by "name:line: ", so the line breaks inside the literals matter as much as the words.
 * Expand, Texts and Join wrap the set-up that the tests share.
 */
#include "pack/tables/TableSource.h"

#include <gmock/gmock.h>

#include "pack/tables/Texts.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The curves give formulas a constant L, which is 2, and a function Twice whose body runs on over
// an indented line.
std::string Expand(const std::string& table) {
  return ExpandTable({"table", table}, ReadCurves({"curves", "L = 2\nTwice(x) = x\n    * 2"}));
}

TEST(TableSources, RowsAreWorkedOutForEveryCombination) {
  // The first row has A = 1, B = 0 and Role = L: ID is 10, Half is 5, and Cost is 2 * 5 + 2 / 8 =
  // 10.25. Role prints its name but counts as 2, Half gets no column, and the later input varies
  // fastest.
  EXPECT_EQ(Expand("# Note\nID = 10 * A + B\nRole\nlet Half = ID / 2\nCost = Twice(Half) + Role / 8\n"
                   "rows: A; B; Role\n1..2; 0..1; L"),
            "ID;Role;Cost\n10;L;10.25\n11;L;11.25\n20;L;20.25\n21;L;21.25\n");
}

TEST(TableSources, FormulasFollowTheUsualRules) {
  // pick counts from 0, digits keeps that many significant digits, and through joins its points by
  // equal ratios: halfway from 1 to 100 is 10, and beyond the last point the ratio goes on, 200 to
  // 400.
  const std::pair<std::string, std::string> cases[] = {
      {"1 + 2 * 3 ^ 2", "19"},
      {"8 - 2 - 1", "5"},
      {"-2 ^ 2", "-4"},
      {"2 ^ 3 ^ 2", "512"},
      {"if(1 + 1 == 2, 3, 4)", "3"},
      {"pick(1, 5, 6, 7)", "6"},
      {"digits(123456789, 2)", "120000000"},
      {"digits(0.01234, 2)", "0.012"},
      {"through(1, 0, 1, 2, 100, 3, 200)", "10"},
      {"through(4, 0, 1, 2, 100, 3, 200)", "400"},
  };
  for (const auto& [formula, value] : cases) {
    EXPECT_EQ(Expand("X = " + formula + "\nrows: N\n0"), "X\n" + value + "\n") << formula;
  }
}

TEST(TableSources, AMistakeNamesItsLine) {
  for (const std::string column : {"X = 1 +", "X = (1", "X = 1 2", "X = Y", "X = Twice(1, 2)", "X = X + 1",
                                   "X = 1 / 0", "X = pick(2, 1, 1)"}) {
    EXPECT_THAT([&] { Expand("N\n" + column + "\nrows: N\n0"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("table:2: ")))
        << column;
  }
  EXPECT_THAT([] { Expand("rows: A; B\n1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("table:2: ")));
}

// Text 1 is set in "first", so line numbers in "second" are those of the argument, and a clash
// between two English sources can be tried.
TextSources Texts(const std::string& english, const std::string& korean, const std::string& shared = "") {
  return {
      {{eLang::EN, {{"first", "1 = {0} of {1}"}, {"second", english}}}, {eLang::KR, {{"korean", korean}}}},
      {{"shared", shared}}};
}

std::string Join(const std::string& english, const std::string& korean, const std::string& shared = "") {
  return JoinTexts(Texts(english, korean, shared), Untranslated::TakesEnglish);
}

TEST(Texts, UntranslatedCellsTakeTheEnglish) {
  const std::string table = Join("# Note\n2 = <color=#FF0000>a = b</color>\\nc", "1 = {1} 중 {0}");
  // The cells after the id are Korean, then English, then a language without a source, which
  // repeats the English. Placeholders may change their order.
  EXPECT_THAT(table, HasSubstr("\n1;{1} 중 {0};{0} of {1};{0} of {1};"));
  // Only the first equals sign divides id from text. A written \n becomes a bare backslash in the
  // table.
  EXPECT_THAT(table, HasSubstr("\n2;<color=#FF0000>a = b</color>\\c;"));
}

TEST(Texts, AFamilyIsComposedFromLists) {
  // A list's items are numbered from 1 and the number goes into the id: Big is 2 and Cap is 2,
  // hence 5202. [she:size] takes from the list "she" the item at the position of size.
  const std::string table =
      Join("[size] = Small | Big\n[thing] = Hat | Cap\n5[size]0[thing] = [size] [thing]",
           "[size] = petit | grand\n[she] = petite | grande\n5[size]01 = [size] chapeau\n5[size]02 = "
           "[she:size] toque");
  EXPECT_THAT(table, HasSubstr("\n5101;petit chapeau;Small Hat;"));
  EXPECT_THAT(table, HasSubstr("\n5202;grande toque;Big Cap;"));
  EXPECT_THAT([&] { Join("[a] = x | y\n5[a] = [b]", ""); },
              ThrowsMessage<std::runtime_error>(HasSubstr("second:2: ")));
}

TEST(Texts, ASharedLineIsComposedInEachLanguageUnlessThatGivesItsOwn) {
  const std::string table = Join("pet.cat = cat", "pet.cat = $(own.cat)\nown.cat = chat\n3 = {0} %",
                                 "2 = $(pet.cat), $(3)\n3 = {0}%");
  EXPECT_THAT(table, HasSubstr("\n2;chat, {0} %;cat, {0}%;"));
  EXPECT_THAT(table, testing::Not(HasSubstr("pet")));
}

TEST(Texts, ATranslatorIsToldOfEveryFaultAtOnce) {
  const TextSources sources = Texts("2 = <color=#FF0000>red</color>\n[n] = a | b\n3[n] = [n]\npet.cat = cat",
                                    "1 = {0}\n2 = <color=#FF0000>rouge\n4 = extra\npet.dog = chien", "5 = -");
  EXPECT_THAT(TextFaults(sources, eLang::KR),
              testing::UnorderedElementsAre(HasSubstr("korean:1: the placeholders"),
                                            HasSubstr("korean:2: the colour tags"), HasSubstr("korean:3: 4 "),
                                            HasSubstr("korean:4: pet.dog "), "second:3: KR lacks 31",
                                            "second:4: KR lacks pet.cat"));
  EXPECT_THAT([&] { JoinTexts(Texts("", "1 = {0}/{1}"), Untranslated::IsRefused); },
              ThrowsMessage<std::runtime_error>(HasSubstr("first:1: FR lacks 1")));
}

TEST(Texts, WhatWouldBreakTheTableOrAPatternIsRefused) {
  // A semicolon would end the cell, text 1 exists in "first", $(3) leads nowhere and $(2) leads to
  // itself.
  for (const char* english :
       {"2 = a; b", "1 = again", "2 = a\\b", "two = a", "2 a", "2 =", "2 = $(3)", "2 = $(2)"}) {
    EXPECT_THAT([&] { Join(english, ""); }, ThrowsMessage<std::runtime_error>(HasSubstr("second:1: ")))
        << english;
  }
  // A translation must use the same placeholders as the English, format included, and may not add
  // an id that English lacks.
  for (const char* korean : {"1 = {0}", "1 = {0} {1} {2}", "1 = {0:0.#} {1}", "1 = {0} {1", "2 = a"}) {
    EXPECT_THAT([&] { Join("", korean); }, ThrowsMessage<std::runtime_error>(HasSubstr("korean:1: ")))
        << korean;
  }
}

}  // namespace
}  // namespace pack
