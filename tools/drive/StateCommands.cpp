// The commands that look at the player's state, by way of the save.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/UserProperty.h"
#include "drive/Commands.h"

namespace drive {
namespace {

// A pointer that ends in "/#" counts the elements or members there.
Json savedValue(const std::string& pointer) {
  // Before the load the save object would not hold the player's values, so the command fails
  // instead of answering with them.
  if (UserProperty::AccountLevel == 0) throw std::logic_error("The player is not loaded yet");

  const bool counts = pointer.ends_with("/#");
  const Json save = UserProperty::GetSaveObject();
  // /Equip_EquipList/# becomes /Equip_EquipList, and /# alone becomes the empty pointer, which
  // stands for the whole save. Any other pointer has to begin with a slash, or parsing it throws.
  const Json::json_pointer path(counts ? pointer.substr(0, pointer.size() - 2) : pointer);
  if (!save.contains(path)) throw std::invalid_argument("The save has nothing at " + pointer);
  // A number, text or flag has size 1 and null has 0, so counting such a member does not fail.
  return counts ? Json(save.at(path).size()) : save.at(path);
}

// All kinds of number share one type name, so 2 and 2.0 can be compared, while 2 and the text "2"
// throw.
bool holds(const Json& actual, const std::string& comparison, const Json& expected) {
  // JSON would happily rank a text against a number, and a typing slip would pass.
  if (actual.type_name() != std::string_view(expected.type_name())) {
    throw std::invalid_argument(fmt::format("Cannot compare {} with {}", actual.dump(), expected.dump()));
  }
  if (comparison == "==") return actual == expected;
  if (comparison == "!=") return actual != expected;
  if (comparison == "<") return actual < expected;
  if (comparison == "<=") return actual <= expected;
  if (comparison == ">") return actual > expected;
  if (comparison == ">=") return actual >= expected;
  throw std::invalid_argument(comparison + " is not one of == != < <= > >=");
}

void state(Driver&, const Arguments& arguments, Json& answer) {
  answer["save"] = savedValue(arguments.empty() ? "" : arguments[0]);
}

void expect(Driver&, const Arguments& arguments, Json& answer) {
  const Json actual = savedValue(arguments[0]);
  // A text is taken as typed, without quotes; anything else must be valid JSON, such as 2 or true,
  // or parse throws.
  const Json expected = actual.is_string() ? Json(arguments[2]) : Json::parse(arguments[2]);
  // Set before the check, so that the answer has the value even when the check throws.
  answer["value"] = actual;
  if (!holds(actual, arguments[1], expected)) {
    throw std::runtime_error(
        fmt::format("{} is {}, not {} {}", arguments[0], actual.dump(), arguments[1], arguments[2]));
  }
}

constexpr Command kCommands[] = {
    {"state", "[POINTER]", "the plain save as it would be written now, or a member of it", state},
    {"expect", "POINTER OP VALUE", "checks a member: /Score_CurrentStage >= 2; /Equip_EquipList/# counts",
     expect},
};

}  // namespace

std::span<const Command> StateCommands() { return kCommands; }

}  // namespace drive
