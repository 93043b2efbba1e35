// The parameters of one analytics event, in the order they were added.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/Dictionary.h"
#include "engine/base/Json.h"

namespace Nimbra {

using KVValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string>;
using KVItems = Dictionary<std::string, KVValue>;

enum class EventLevel {
  Level_0,
  Level_1,
  Level_2,
  Level_3,
  Level_4,
  Level_5,
  Level_6,
  Level_7,
  Level_8,
  Level_9,
  Level_10
};

struct KVItemsExtension {
  // An empty value becomes 1 and a flag becomes its word.
  static Json ToTrackDictionaryData(const KVItems& items);
  static std::string ToText(const KVItems& items);
};

}  // namespace Nimbra

using Nimbra::KVItems;
