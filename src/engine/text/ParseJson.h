// For JSON that comes from a file or a server, and so may be anything.
#pragma once

#include <string_view>

#include "engine/base/Json.h"

namespace engine {

// Gives a discarded value for a text that is malformed, or nested so deeply that copying it could exhaust the
// stack.
Json ParseJson(std::string_view text);

}  // namespace engine
