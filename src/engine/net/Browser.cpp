/*
 * Opens web addresses through SDL, refusing other schemes, and returns whether that succeeded.
 */
#include "engine/net/Browser.h"

#include <SDL.h>

namespace engine {

bool OpenInBrowser(const std::string& address) {
  return (address.starts_with("https://") || address.starts_with("http://")) &&
         SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace engine
