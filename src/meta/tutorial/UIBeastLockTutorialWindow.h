// Tells a new player how to lock a beast.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
}

class UIBeastLockTutorialWindow : public engine::Component {
 public:
  Ref<engine::Button> Okay;

  bool IsWindowOpen = false;

  void ShowWindow();

 private:
  void Initialize();
  void closeWindow();

  bool isInitialized = false;
};
