/*
 * Cuts a table's text into rows and cells, and converts a cell only when it is asked for. Rows and
 * cells are views, so the text must outlive them. Whole numbers are parsed directly, decimals
 * after their commas are dropped, and money after its symbols and sign are put in order. A cell
 * that yields no value ends in fail, which throws with the column and the whole row.
 */
#include "data/TableRow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/text/Strings.h"

namespace {

// Trimmed, and without the plus sign that the number parser does not take.
std::string Bare(std::string_view cell) {
  cell = engine::Trim(cell);
  // "+-5" keeps its plus and so fails to parse, where stripping it would let it pass as -5.
  if (cell.starts_with('+') && !cell.starts_with("+-")) cell.remove_prefix(1);
  return std::string(cell);
}

template <class Real>
std::optional<Real> ParseDecimal(std::string_view cell) {
  // Commas go wherever they stand: "1,234.5" gives 1234.5, and "1,5" gives 15.
  const auto value = engine::ParseNumber<Real>(engine::Replace(Bare(cell), ",", ""));
  return value && std::isfinite(*value) ? value : std::nullopt;
}

template <class Real>
std::optional<Real> ParseLenient(std::string_view cell) {
  std::string text(cell);
  // Symbols go before the sign is looked at, so that "($5)" is seen as "(5)".
  for (const char* symbol : {"¤", "$", "€", "£", "¥", "￥", "₩"}) text = engine::Replace(text, symbol, "");
  text = std::string(engine::Trim(text));

  if (text.starts_with('(') && text.ends_with(')')) {
    text = '-' + text.substr(1, text.size() - 2);
  } else if (text.ends_with('-') || text.ends_with('+')) {
    // Moves the last character to the front: "12-" becomes "-12".
    std::ranges::rotate(text, text.end() - 1);
  }
  return ParseDecimal<Real>(text);
}

}  // namespace

std::vector<TableRow> TableRow::SplitTable(std::string_view text) {
  std::vector<TableRow> rows;
  for (bool isHeader = true; !text.empty(); isHeader = false) {
    const size_t length =
        std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; }) - text.begin();
    if (!isHeader) rows.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
    // Taking both characters makes "\r\n" one line break. A break at the very end adds no row, but
    // an empty line in between does.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return rows;
}

TableRow::TableRow(std::string_view line) : line(line), cells(engine::Split(line, ';')) {}

std::string_view TableRow::Text(int column) const {
  if (column >= std::ssize(cells)) fail(column, "there");
  return cells[column];
}

int TableRow::Int(int column) const {
  if (const auto value = engine::ParseNumber<int>(Bare(Text(column)))) return *value;
  fail(column, "a 32-bit integer");
}

int64_t TableRow::Long(int column) const {
  if (const auto value = engine::ParseNumber<int64_t>(Bare(Text(column)))) return *value;
  fail(column, "a 64-bit integer");
}

double TableRow::Double(int column) const {
  if (const auto value = ParseDecimal<double>(Text(column))) return *value;
  fail(column, "a number");
}

double TableRow::Lenient(int column) const {
  if (const auto value = ParseLenient<double>(Text(column))) return *value;
  fail(column, "a number");
}

int64_t TableRow::LenientLong(int column) const {
  // A long double holds every 64-bit integer exactly.
  const auto value = ParseLenient<long double>(Text(column));
  // The range is checked before the cast, which is undefined for a value that does not fit. 2^63
  // itself is one too many, hence the strict upper bound. "1e3" passes as 1000, while "1.5" is
  // refused.
  if (value && *value == std::trunc(*value) && *value >= -0x1p63L && *value < 0x1p63L)
    return static_cast<int64_t>(*value);
  fail(column, "a whole number");
}

void TableRow::fail(int column, std::string_view wanted) const {
  throw std::runtime_error(fmt::format("cell {} of the table row \"{}\" is not {}", column, line, wanted));
}
