// The player's own web browser.
#pragma once

#include <string>

namespace engine {

// Opens nothing, and returns false, unless the address is a web page's. No shell sees it.
bool OpenInBrowser(const std::string& address);

}  // namespace engine
