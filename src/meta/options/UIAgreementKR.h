// The consent that a Korean player gives once, before the title: both boxes, then the button.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasScaler;
class Toggle;
}  // namespace engine

class UIAgreementKR : public engine::Component {
 public:
  Ref<engine::Button> AgreeFinal;
  Ref<engine::Toggle> CheckToggleA, CheckToggleB;
  Ref<engine::CanvasScaler> Scaler;
  Ref<Object> WindowObj;
  Color OkayColor, DisableColor;

  void OnCreated() override;
  void OnUpdate() override;
};
