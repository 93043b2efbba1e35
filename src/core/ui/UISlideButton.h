// Sits beside a button that slides a row of others out to its left, and back.
#pragma once

#include "engine/Engine.h"

namespace engine {
class RectTransform;
}

class UISlideButton : public engine::Component {
 public:
  Ref<Object> ButtonParent;
  Ref<engine::RectTransform> ButtonRect;
  // The row's anchored x when hidden, and when shown.
  float ParkingPos = 0, ShowPos = 0;

  void OnStart() override;

 private:
  engine::Routine slide();

  bool isSpread = false;
};
