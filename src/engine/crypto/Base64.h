// Standard base64, with "=" padding and no line breaks.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string ToBase64(std::string_view bytes);
// White space is skipped. Anything else that is not base64 throws std::invalid_argument.
std::string FromBase64(std::string_view text);

}  // namespace engine
