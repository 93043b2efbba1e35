// Announces one account level: its rewards, and what it opens.
#pragma once

#include <vector>

#include "data/Broadcaster.h"
#include "lobby/UIRewardWindow.h"

namespace engine {
class Text;
}

// The list of what a level opens.
class UILevelAccountWindowSub : public engine::Component {
 public:
  static constexpr int kNoFunc = -1;

  // String ids: a screen, and perhaps one function on it.
  struct ActiveInfo {
    int TabID, FuncID;
  };

  // The lines. More are cloned from the first when a level needs them.
  std::vector<Ref<engine::Text>> InfoText;
  std::vector<ActiveInfo> Infos;

  void AddNewFunc(int tabID, int funcID = kNoFunc) { Infos.push_back({tabID, funcID}); }
  // Shows the lines added since the last call, or hides the list when there are none.
  void CombineText();
};

class UILevelAccountWindow : public UIRewardWindow {
 public:
  Ref<engine::Text> Level;
  Ref<Object> CandyObj, MeatObj;
  Ref<engine::Text> Candy, Meat;
  Ref<UILevelAccountWindowSub> SubWindow;

  static Broadcaster<>& OnCloseWindow() { return onCloseWindowMIC.Broadcaster(); }

  void ShowWindow(int lv, int candy, int meat, Action afterFadeIn);

 private:
  void listNewFunctions();
  void onClosed() override;
  void ExecuteLevelUpBonus();
  static int getRelevantEquipItem();

  static inline Broadcaster<>::MIC onCloseWindowMIC;
  int currentUILv = 0;
};
