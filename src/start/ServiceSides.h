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
  void RequestNoTouchGuide(Ref<SubScene_Lobby> lobby, UINoneTouchGuide::Requestor requestor) override;
  Ref<engine::Text> Gold(Ref<SubScene_Lobby> lobby) const override;
  Ref<engine::Text> Candy(Ref<SubScene_Lobby> lobby) const override;
  Ref<engine::Text> Meat(Ref<SubScene_Lobby> lobby) const override;
  Ref<engine::Text> Level(Ref<SubScene_Lobby> lobby) const override;
};

class PlatformServiceSide : public PlatformForServices {
 public:
  bool SellsForMoney() const override;
  void ShowInter() override;
};
