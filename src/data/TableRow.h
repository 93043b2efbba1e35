// One row of a deciphered data table. A cell that is missing or does not convert throws.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class TableRow {
 public:
  // The rows after the header line. They point into `text`.
  static std::vector<TableRow> SplitTable(std::string_view text);

  explicit TableRow(std::string_view line);

  std::string_view Text(int column) const;
  int Int(int column) const;
  int64_t Long(int column) const;
  // These also take a decimal point, an exponent and "," between the digits.
  float Float(int column) const { return static_cast<float>(Double(column)); }
  double Double(int column) const;
  // These also take what spreadsheets make of money: a currency symbol, a trailing sign, "(5)" for -5.
  double Lenient(int column) const;
  int64_t LenientLong(int column) const;

 private:
  [[noreturn]] void fail(int column, std::string_view wanted) const;

  std::string_view line;
  std::vector<std::string_view> cells;
};
