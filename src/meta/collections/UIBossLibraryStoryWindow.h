// The window in which a beaten boss's story is told.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class UIStringController;

class UIBossLibraryStoryWindow : public engine::Component {
 public:
  Ref<UIStringController> BossName, Content;
  Ref<engine::Image> Portrait;
  Ref<engine::Button> Background, Okay;

  void Initialize();
  virtual void ShowWindow(int bossID, int contentID);

 private:
  void closeWindow(bool enableBeastTouch);
  void setButtons(bool enabled);

  bool isInitialized = false;
};
