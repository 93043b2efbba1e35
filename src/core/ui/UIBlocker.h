// What stands between the player and the game while it waits.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class Text;
}

// The spinner. It ticks round in twelve steps.
class UIBlockerIndicator : public engine::Component {
 public:
  Ref<Object> Indicator;

  void OnEnabled() override;
  void OnUpdate() override;

 private:
  float elapsed = 0;
};

// Covers the screen and takes its touches.
class UIBlocker : public engine::Component {
 public:
  Ref<UIBlockerIndicator> Indicator;

  bool IsActive() const { return isActive; }
  void ShowBlocker(bool useIndicator);
  void HideBlocker();

 private:
  bool isActive = false;
};

// A line that says what the game is waiting for.
class UIBlockMessage : public engine::Component {
 public:
  Ref<engine::Text> Message;

  void ShowMsg(std::string msg, int size, float height);
  void StopMsg() { Host()->SetActive(false); }
};

// Swaps two objects by whether the network is in reach, each time it is shown.
class UIInternetMask : public engine::Component {
 public:
  Ref<Object> InternetMask;
  Ref<Object> NoInternetHideObj;

  void OnEnabled() override;
};
