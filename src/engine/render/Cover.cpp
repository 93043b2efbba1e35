/*
 * Selects X11's visibility events for the window and reads them out of SDL's events; built without
 * SDL's X11 driver, it watches nothing and gives no answer.
 */
#include "engine/render/Cover.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine::cover {

#if defined(SDL_VIDEO_DRIVER_X11)

void Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version and fails the query unless it is filled in first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // What SDL listens for stays as it is.
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return;
  // This call replaces the connection's whole mask for the window, hence the old one is merged in.
  XSelectInput(info.info.x11.display, info.info.x11.window,
               attributes.your_event_mask | VisibilityChangeMask);
  // SDL leaves these events off by default.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::optional<bool> IsCovered(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& told = event.syswm.msg->msg.x11.event;
  if (told.type != VisibilityNotify) return std::nullopt;
  return told.xvisibility.state == VisibilityFullyObscured;
}

#else

void Watch(SDL_Window*) {}
std::optional<bool> IsCovered(const SDL_Event&) { return std::nullopt; }

#endif

}  // namespace engine::cover
