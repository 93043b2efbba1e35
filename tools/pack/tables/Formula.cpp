/*
 * Parses formula text into a tree of names and arguments, and works out its value. The parser has
 * a method for each rank of operator, from comparisons down to single terms, and eats the text
 * from the front. Define stores the parsed trees without looking up the names in them, so curves
 * may be defined in any order. Evaluate walks a tree; for a bare name it asks the caller's
 * variables first, then come the built-in functions and last the stored curves.
 */
#include "Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace pack {
namespace {

// No honest formula nests this deep: it is defined in terms of itself.
constexpr int kMaxDepth = 200;

class Parser {
 public:
  explicit Parser(std::string_view text) : rest(text) {}

  Formula Whole() {
    Formula formula = comparison();
    skipBlanks();
    if (!rest.empty()) fail("an operator");
    return formula;
  }

 private:
  Formula comparison() { return chain({"<", ">", "=="}, &Parser::sum); }
  Formula sum() { return chain({"+", "-"}, &Parser::product); }
  Formula product() { return chain({"*", "/"}, &Parser::power); }

  Formula power() {
    // A sign becomes 0 minus what follows, and takes in the powers: -2^2 is -4.
    if (take("-")) return {.name = "-", .arguments = {Formula{}, power()}};
    Formula base = term();
    // Calling power again groups from the right: 2^3^2 is 2^9 = 512.
    return take("^") ? Formula{.name = "^", .arguments = {base, power()}} : base;
  }

  Formula term() {
    Formula formula;
    if (take("(")) {
      formula = comparison();
      expect(")");
    } else if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) {
      const auto end = std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c); });
      formula.name.assign(rest.begin(), end);
      rest.remove_prefix(formula.name.size());
      if (take("(")) {
        do formula.arguments.push_back(comparison());
        while (take(","));
        expect(")");
      }
    } else {
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), formula.number);
      if (error != std::errc{}) fail("a number or a name");
      rest.remove_prefix(end - rest.data());
    }
    return formula;
  }

  // Operands joined by operators of one rank, from left to right.
  Formula chain(std::initializer_list<std::string_view> operators, Formula (Parser::*operand)()) {
    Formula left = (this->*operand)();
    while (true) {
      // take consumes the sign that it matches, so the search itself moves the text on. "1 - 2 -
      // 3" first makes 1 - 2, which becomes the left argument of the second minus, giving -4.
      const auto found = std::ranges::find_if(operators, [&](std::string_view sign) { return take(sign); });
      if (found == operators.end()) return left;
      left = {.name = std::string(*found), .arguments = {left, (this->*operand)()}};
    }
  }

  bool take(std::string_view sign) {
    skipBlanks();
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(sign.size());
    return true;
  }

  void expect(std::string_view sign) {
    if (!take(sign)) fail(sign);
  }

  // When nothing but blanks is left the search gives npos, which min turns into the whole length.
  void skipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

  [[noreturn]] void fail(std::string_view wanted) const {
    throw std::runtime_error(fmt::format("expected {} at \"{}\"", wanted, rest));
  }

  std::string_view rest;
};

double Digits(double value, double count) {
  if (value == 0) return 0;
  // 1234.5 with 2 digits has 2 - 1 - 3 = -2 decimals, so it is divided by 100, rounded to 12 and
  // multiplied back to 1200. The scale stays at 1 or more, as a factor like 0.01 would be inexact.
  const double decimals = count - 1 - std::floor(std::log10(std::abs(value)));
  const double scale = std::pow(10, std::abs(decimals));
  return decimals < 0 ? std::round(value / scale) * scale : std::round(value * scale) / scale;
}

// `v` is x and then the points, each as x and y.
double Through(const std::vector<double>& v) {
  // Finds the two points around x; beyond the ends, the first or last two are extended. The value
  // grows by an even factor: at x = 2 the points 1, 10 and 3, 1000 give 10 * 100^0.5 = 100. The
  // points must stand in rising order of x.
  size_t from = 1;
  while (from + 4 < v.size() && v[0] > v[from + 2]) from += 2;
  const double share = (v[0] - v[from]) / (v[from + 2] - v[from]);
  return v[from + 1] * std::pow(v[from + 3] / v[from + 1], share);
}

std::optional<double> BuiltIn(std::string_view name, const std::vector<double>& v) {
  if (v.size() == 1) {
    if (name == "round") return std::round(v[0]);
    if (name == "floor") return std::floor(v[0]);
    if (name == "log") return std::log(v[0]);
  } else if (v.size() == 2) {
    if (name == "+") return v[0] + v[1];
    if (name == "-") return v[0] - v[1];
    if (name == "*") return v[0] * v[1];
    if (name == "/") return v[0] / v[1];
    if (name == "^") return std::pow(v[0], v[1]);
    if (name == "<") return v[0] < v[1];
    if (name == ">") return v[0] > v[1];
    if (name == "==") return v[0] == v[1];
    if (name == "min") return std::min(v[0], v[1]);
    if (name == "max") return std::max(v[0], v[1]);
    if (name == "digits") return Digits(v[0], v[1]);
  }
  if (name == "if" && v.size() == 3) return v[0] != 0 ? v[1] : v[2];
  if (name == "through" && v.size() >= 5 && v.size() % 2 == 1) return Through(v);
  if (name == "pick" && !v.empty()) {
    // Written as a negation so that NaN is refused too. Choices count from 0: with two of them,
    // 1.9 picks the second and 2 throws.
    if (!(v[0] >= 0 && v[0] + 1 < v.size()))
      throw std::runtime_error(fmt::format("pick has no choice {}", v[0]));
    return v[static_cast<size_t>(v[0]) + 1];
  }
  return std::nullopt;
}

// Counts down again even when an evaluation throws, so that the depth does not creep up in a
// Curves that is used again.
struct Nesting {
  explicit Nesting(int& depth) : depth(++depth) {}
  ~Nesting() { --depth; }
  int& depth;
};

}  // namespace

Formula Formula::Parse(std::string_view text) { return Parser(text).Whole(); }

void Curves::Define(std::string_view definition) {
  // The first "=" ends the head, so the formula itself may hold "==".
  const size_t equals = definition.find('=');
  if (equals == definition.npos) throw std::runtime_error("expected \"Name = formula\"");

  const Formula head = Formula::Parse(definition.substr(0, equals));
  Curve curve{.body = Formula::Parse(definition.substr(equals + 1))};
  for (const Formula& parameter : head.arguments) curve.parameters.push_back(parameter.name);
  if (!curves.emplace(head.name, std::move(curve)).second) {
    throw std::runtime_error(head.name + " is defined twice");
  }
}

double Curves::Evaluate(const Formula& formula, const Variables& variables) const {
  if (formula.name.empty()) return formula.number;

  const Nesting nesting(depth);
  // The counter belongs to the Curves object, so it also sees circles that run through `variables`
  // and back in here. For the same reason two threads must not evaluate one object at once.
  if (depth > kMaxDepth) throw std::runtime_error("a formula depends on itself");

  if (formula.arguments.empty()) {
    if (const auto value = variables(formula.name)) return *value;
  }
  std::vector<double> values;
  // Arguments are worked out before the name is looked up, so "if" evaluates both its branches and
  // cannot end a recursion.
  for (const Formula& argument : formula.arguments) values.push_back(Evaluate(argument, variables));

  if (const auto value = BuiltIn(formula.name, values)) return *value;
  const auto curve = curves.find(formula.name);
  if (curve == curves.end() || curve->second.parameters.size() != values.size()) {
    throw std::runtime_error(fmt::format("there is no {} with {} arguments", formula.name, values.size()));
  }
  return call(curve->second, values);
}

double Curves::call(const Curve& curve, const std::vector<double>& values) const {
  // The body sees the curve's own parameters, not the caller's variables. Evaluate has checked
  // that there are as many values as parameters.
  return Evaluate(curve.body, [&](const std::string& name) -> std::optional<double> {
    const auto parameter = std::ranges::find(curve.parameters, name);
    if (parameter == curve.parameters.end()) return std::nullopt;
    return values[parameter - curve.parameters.begin()];
  });
}

}  // namespace pack
