/*
 * Expands a table's source: first the definitions of columns and helpers, then the "rows:" line
 * that names the inputs, then the rows. Table::Read takes the statements in that order and turns
 * from definitions to rows once there are inputs. A row is multiplied out by its ranges, and its
 * computed cells are worked out on demand: valueOf and Curves::Evaluate call each other until they
 * reach numbers or curves.
 */
#include "TableSource.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/text/Strings.h"

namespace pack {
namespace {

using Cells = std::vector<std::string>;

constexpr std::string_view kRows = "rows:";
constexpr std::string_view kHelper = "let ";

// The lines, each with the indented ones that continue it.
std::vector<SourceLine> Statements(const Source& source) {
  std::vector<SourceLine> statements;
  for (const SourceLine& line : LinesOf(source)) {
    if (line.isIndented && !statements.empty()) {
      // The joined statement keeps the place of its first line, so complaints name that one.
      statements.back().text += ' ' + line.text;
    } else {
      statements.push_back(line);
    }
  }
  return statements;
}

Cells CellsOf(std::string_view line) {
  Cells cells;
  for (const std::string_view cell : engine::Split(line, ';')) cells.emplace_back(engine::Trim(cell));
  return cells;
}

// Every combination of the cells' ranges, the last range running fastest.
std::vector<Cells> Combinations(const Cells& cells) {
  static const std::regex kRange(R"((\d+)\.\.(\d+))");
  for (size_t i = 0; i < cells.size(); ++i) {
    std::smatch range;
    if (!std::regex_match(cells[i], range, kRange)) continue;

    std::vector<Cells> rows;
    // Once replaced by a number the cell no longer matches, so the recursion goes on to the next
    // range: "1..2; 3..4" gives 1 3, 1 4, 2 3 and 2 4. A range that runs downwards gives no rows.
    for (int number = std::stoi(range[1]); number <= std::stoi(range[2]); ++number) {
      Cells row = cells;
      row[i] = std::to_string(number);
      std::ranges::move(Combinations(row), std::back_inserter(rows));
    }
    return rows;
  }
  return {cells};
}

// Whole numbers in full, since many columns are integers. Others have about a float's digits.
std::string CellText(double value) {
  if (!std::isfinite(value)) throw std::runtime_error("the result is not a number");
  // Seven digits would turn 12345678 into 1.234568e+07. Below 1e15 a double holds whole numbers
  // exactly.
  const bool isWhole = value == std::round(value) && std::abs(value) < 1e15;
  return isWhole ? fmt::format("{:.0f}", value) : fmt::format("{:.7g}", value);
}

class Table {
 public:
  explicit Table(const Curves& curves) : curves(curves) {}

  void Read(const SourceLine& line) {
    if (!inputs.empty()) {
      const Cells cells = CellsOf(line.text);
      if (cells.size() != inputs.size()) line.Fail(fmt::format("expected {} cells", inputs.size()));
      for (const Cells& row : Combinations(cells)) writeRow(row);
    } else if (line.text.starts_with(kRows)) {
      beginRows(line);
    } else {
      addColumn(line);
    }
  }

  std::string text;

 private:
  struct Column {
    SourceLine line;
    Formula formula;
  };

  void addColumn(const SourceLine& line) {
    const bool isHelper = line.text.starts_with(kHelper);
    const std::string definition = line.text.substr(isHelper ? kHelper.size() : 0);
    const size_t equals = definition.find('=');
    const std::string name(engine::Trim(definition.substr(0, equals)));
    if (!isHelper) written.push_back(name);
    // A column without a formula has to come from the inputs, which beginRows checks.
    if (equals == definition.npos) return;

    const Formula formula = line.Blame([&] { return Formula::Parse(definition.substr(equals + 1)); });
    if (!computed.emplace(name, Column{line, formula}).second) line.Fail(name + " is defined twice");
  }

  void beginRows(const SourceLine& line) {
    const Cells names = CellsOf(line.text.substr(kRows.size()));
    for (size_t i = 0; i < names.size(); ++i) inputs.emplace(names[i], i);
    // Where no column is declared, the inputs themselves are the columns.
    if (written.empty()) written = names;
    for (const std::string& name : written) {
      if (!computed.contains(name) && !inputs.contains(name)) line.Fail("nothing gives the column " + name);
    }
    text = fmt::format("{}\n", fmt::join(written, ";"));
  }

  void writeRow(const Cells& given) {
    Cells cells;
    for (const std::string& name : written) {
      const auto column = computed.find(name);
      if (column == computed.end()) {
        // Copied as text and not evaluated: a letter stays a letter in the table, though formulas
        // see its number.
        cells.push_back(given[inputs.at(name)]);
      } else {
        // The name is in `computed`, so valueOf gives a value or throws. A failure is blamed on
        // the column's line, not on the row's.
        cells.push_back(column->second.line.Blame([&] { return CellText(*valueOf(name, given)); }));
      }
    }
    text += fmt::format("{}\n", fmt::join(cells, ";"));
  }

  // A given cell is a formula too, which is how a role's letter gets its number from the curves.
  std::optional<double> valueOf(const std::string& name, const Cells& given) const {
    // Columns may refer to each other in any order; a circle is stopped by the depth limit in
    // Curves.
    const auto others = [&](const std::string& other) { return valueOf(other, given); };
    if (computed.contains(name)) return curves.Evaluate(computed.at(name).formula, others);
    if (inputs.contains(name)) return curves.Evaluate(Formula::Parse(given[inputs.at(name)]), others);
    return std::nullopt;
  }

  const Curves& curves;
  Cells written;
  std::map<std::string, Column> computed;
  std::map<std::string, size_t> inputs;
};

}  // namespace

Curves ReadCurves(const Source& source) {
  Curves curves;
  for (const SourceLine& line : Statements(source)) line.Blame([&] { curves.Define(line.text); });
  return curves;
}

std::string ExpandTable(const Source& source, const Curves& curves) {
  Table table(curves);
  for (const SourceLine& line : Statements(source)) table.Read(line);
  // beginRows puts the header into the text, so an empty text means that it never ran.
  if (table.text.empty()) throw std::runtime_error(fmt::format("{} has no \"{}\" line", source.name, kRows));
  return table.text;
}

}  // namespace pack
