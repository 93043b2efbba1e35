// Beside an image: shows the icon of this device's store.
#pragma once

#include "data/PhoneInfo.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

class UISwitchIconPlatform : public engine::Component {
 public:
  const engine::Sprite* Android = nullptr;
  const engine::Sprite* iOS = nullptr;
  // The icon's side, in canvas units, on every platform.
  float AdjustSizeAndroid = 1;

  void OnCreated() override {
    auto image = Host()->Get<engine::Image>();
    image->Sprite = PhoneInfo::IsIPhone ? iOS : Android;
    image->Rect()->SetSize(Vec2(AdjustSizeAndroid));
  }
};
