// The SDK's own toast: one line in the middle of the screen, over everything.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "platform/sdk/Callbacks.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Nimbra {

class ToastGUI : public engine::Component {
 public:
  static constexpr std::array<float, 8> FontSizeOptions{118, 102, 96, 80, 64, 48, 32, 24};

  static Ref<ToastGUI> Instance();

  int PopUpID = 0;
  bool IsPlaying = false;
  float PlayingTime = 0, Duration = 0;

  // Replaces the one on screen, and returns its number.
  int ShowToast(Text text, float duration);

  void OnCreated() override;
  void OnUpdate() override;

 private:
  static inline Ref<ToastGUI> _instance;

  Ref<engine::Image> TextureBg;
  Ref<engine::Text> TxtContent;
};

struct SdkToast {
  static int Toast(Text text, bool blocksRaycasts, float duration);
};

}  // namespace Nimbra
