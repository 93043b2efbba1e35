// Introduces a beast that the player has got for the first time.
#pragma once

#include <array>

#include "data/Broadcaster.h"
#include "lobby/UIRewardWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIStringController;

class UINewBeastWindow : public UIRewardWindow {
 public:
  enum Stat { kPower, kStamina, kGoldChance, kCriChance, kStatCount };

  struct StatUI {
    // Without upgrades and equipment, and with them.
    Ref<engine::Text> Basis, Total;
    // Marks what the beast's role is good at.
    Ref<Object> Emphasis;
  };

  Ref<engine::Image> Grade, Icon;
  Ref<UIStringController> BeastName;
  Ref<engine::Text> Candy;
  std::array<StatUI, kStatCount> UIStat;

  static Broadcaster<>& OnCloseWindow() { return onCloseWindowMIC.Broadcaster(); }

  void ShowWindow(int id, int candy, Action afterFadeIn);

 private:
  void setStatInfo(int id);
  void onClosed() override;

  static inline Broadcaster<>::MIC onCloseWindowMIC;
  bool showMutantMachine = false;
};
