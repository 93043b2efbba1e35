// Adds up damage over one minute, for tuning a boss. Nothing uses it at present.
#pragma once

#include "engine/Engine.h"

class BossDamageChecker : public engine::Component {
 public:
  // Does nothing while a minute is running.
  void CheckStart() {
    if (std::exchange(isCheckStart, true)) return;
    addedDamage = elapsedTime = 0;
  }

  void AddDamage(float amount) { addedDamage += amount; }

  void OnUpdate() override {
    if (!isCheckStart) return;
    elapsedTime += engine::Clock::Delta();
    isCheckStart = elapsedTime < checkDuration;
  }

 private:
  static constexpr float checkDuration = 60;

  bool isCheckStart = false;
  float addedDamage = 0;
  float elapsedTime = 0;
};
