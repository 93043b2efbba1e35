// A bar of tabs, each of which shows its own objects and sets how far the lobby camera sees.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Button;
}

class UITabMenu : public engine::Component {
 public:
  struct CameraPlane {
    // Otherwise the camera sees the whole lobby.
    bool CutPlane = true;
    float NearPlane = 15, FarPlane = 50;
  };

  struct TabGroup {
    Ref<engine::Button> Button;
    // Shown, and hidden, while the tab is selected.
    std::vector<Ref<Object>> ActiveObjs, DeactiveObjs;
    CameraPlane CameraInfo;
    // Empty for the usual sound.
    std::string OnActiveSoundName;
  };

  std::vector<TabGroup> TabElements;
  Color SelectedColor = engine::kWhite, NoSelectedColor = engine::kClear;
  // The shop's second tab sells for money, which most channels do not.
  bool IsShopTab = false;

  void OnActiveTab(Ref<engine::Button> bttn);
  void RequestActiveTab(int index) { OnActiveTab(GetButtonIndex(index)); }
  bool IsSelectedTabIndex(int index) const { return currentButton == GetButtonIndex(index); }
  Ref<engine::Button> GetButtonIndex(int index) const { return TabElements.at(index).Button; }

  void OnCreated() override;
  void OnStart() override;

 private:
  Ref<engine::Button> currentButton;
};
