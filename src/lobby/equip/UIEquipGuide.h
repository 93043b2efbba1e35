// The hint that shows a player with a first item how to wear it. UIEquip::ShowEquipGuide decides when.
#pragma once

#include "engine/Engine.h"

// Its card is smaller on all but very tall screens.
class UIEquipGuide : public engine::Component {
 public:
  void OnStart() override;
};

class UIEquipGuideCircle : public engine::Component {
 public:
  Ref<Object> Target;

  // Puts the target on the inventory's first slot. The guide's animation asks for it by this name.
  void Initialize();
  void OnMessage(const engine::Message& message) override;
};
