// Sends in what the support buttons ask for. It is GameHost::SupportFireHandler.
#pragma once

#include "engine/scene/Ref.h"

class SupportFireBattler;

class SupportFireHandler {
 public:
  // Makes the two flying units, which wait hidden until they are called.
  void Initialize();
  void PrepareSupportFire();
  void ListenToStageChangeEvent();

 private:
  Ref<SupportFireBattler> flyHealer, flyAttacker;
};
