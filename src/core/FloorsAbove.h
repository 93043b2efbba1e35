// What the shared services ask of the floors above them: the popups and windows calm the lobby's beasts, the
// buttons hear the account window close, the back key turns the lobby's menu, the tab menu asks the
// publisher's services. The composition root fills these in when it makes the world host (GameHost::Create),
// so that a window or a button need not know the screens it serves.
#pragma once

#include "data/Broadcaster.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine

class UITabMenu;
class UIUnlockEmphasis;

// The lobby, as the shared services see it.
class LobbyForServices {
 public:
  virtual ~LobbyForServices() = default;
  // Counted: every disable is paired with an enable.
  virtual void RequestBeastTouchDisable() = 0;
  virtual void RequestBeastTouchEnable() = 0;
  // The windows that waited for the popups to close.
  virtual void ShowWaitingWindows() = 0;
  // Said when the account level-up window closes.
  virtual Broadcaster<>& OnAccountWindowClosed() = 0;
  virtual Ref<UITabMenu> MainMenu() const = 0;
  virtual Ref<UIUnlockEmphasis> UnlockEmphasis() const = 0;
  // The strip of lanes above the page that a tab of the main menu shows; nothing while the pen shows.
  virtual Ref<engine::RectTransform> TerraceOverPage() const = 0;
  // The creator, while the pen shows; nothing over a page.
  virtual Ref<engine::RectTransform> CreatorOnPen() const = 0;
  // The upper edge of the main menu under the pen.
  virtual Ref<engine::RectTransform> MenuTop() const = 0;
};

// The publisher's services and the build's channel.
class PlatformForServices {
 public:
  virtual ~PlatformForServices() = default;
  // Whether the shop's paid tab is offered.
  virtual bool SellsForMoney() const = 0;
  // An interstitial advert, when one is due.
  virtual void ShowInter() = 0;
};

namespace core_above {

inline LobbyForServices* Lobby = nullptr;
inline PlatformForServices* Platform = nullptr;

}  // namespace core_above
