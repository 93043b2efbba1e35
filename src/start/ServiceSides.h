// What the shared services ask of the lobby and of the publisher's services, answered by them.
#pragma once

#include "core/FloorsAbove.h"

class LobbyServiceSide : public LobbyForServices {
 public:
  void RequestBeastTouchDisable() override;
  void RequestBeastTouchEnable() override;
  void ShowWaitingWindows() override;
  Broadcaster<>& OnAccountWindowClosed() override;
  Ref<UITabMenu> MainMenu() const override;
  Ref<UIUnlockEmphasis> UnlockEmphasis() const override;
  Ref<engine::RectTransform> TerraceOverPage() const override;
  Ref<engine::RectTransform> CreatorOnPen() const override;
  Ref<engine::RectTransform> MenuTop() const override;
};

class PlatformServiceSide : public PlatformForServices {
 public:
  bool SellsForMoney() const override;
  void ShowInter() override;
};
