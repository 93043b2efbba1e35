// SHA-1, for telling whether data arrived unchanged.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Forty lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view bytes);

}  // namespace engine
