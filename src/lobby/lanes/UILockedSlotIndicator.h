// A padlock that flashes, with a word of explanation, each time it is shown. It hides itself again.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
}

class UILockedSlotIndicator : public engine::Component {
 public:
  Ref<engine::Image> Background;
  Ref<engine::Image> LockIcon;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { isFading = false; }

 private:
  engine::Routine fade();
  void approach(float opacity, float speed);

  Color DefaultBackColor, DefaultIconColor;
  bool isFading = false;
};
