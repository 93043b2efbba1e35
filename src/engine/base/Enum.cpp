/*
 * Turns the text of an enumerator list into names and values.
 */
#include "engine/base/Enum.h"

#include "engine/text/Strings.h"

namespace engine::detail {

std::vector<Enumerator> ParseEnumerators(std::string_view declaration) {
  std::vector<Enumerator> all;
  int next = 0;
  for (std::string_view item : Split(declaration, ',')) {
    auto sides = Split(item, '=');
    if (Trim(sides[0]).empty()) continue;
    // `KR, EN, Unknown = 14` gives 0, 1 and 14; a name after it would get 15.
    if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
    all.push_back({Trim(sides[0]), next++});
  }
  return all;
}

}  // namespace engine::detail
