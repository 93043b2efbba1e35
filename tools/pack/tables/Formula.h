// The arithmetic of the table sources. assets/tables/README.md describes the notation.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// A number, or a name with its arguments. An operator is a name too.
struct Formula {
  double number = 0;
  std::string name;
  std::vector<Formula> arguments;

  // Throws std::runtime_error for a text that is no formula.
  static Formula Parse(std::string_view text);
};

// The named formulas that all tables share.
class Curves {
 public:
  // Answers the names that only the caller knows, such as a row's columns.
  using Variables = std::function<std::optional<double>(const std::string& name)>;

  // Takes "Name = formula" or "Name(a, b) = formula".
  void Define(std::string_view definition);
  double Evaluate(const Formula& formula, const Variables& variables) const;

 private:
  struct Curve {
    std::vector<std::string> parameters;
    Formula body;
  };

  double call(const Curve& curve, const std::vector<double>& values) const;

  std::map<std::string, Curve> curves;
  mutable int depth = 0;
};

}  // namespace pack
