// The screen between the title and the world: it fades in, counts up to 100%, and fades out.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LoadingCurtain : public engine::Component {
 public:
  Color TargetColor;
  Ref<engine::Image> Background;
  Ref<Object> Indicator;
  Ref<Object> HelpMessage;
  Ref<engine::Text> Percent;

  // The loader's progress. At 1 or more the curtain lifts.
  float Process = 0;
  // Raised when it has faded out, and then cleared.
  engine::Event<> OnLoadFXComplete;

  // Shown for a frame at start-up, so that its parts wake before they are needed.
  void Initialize();
  void FinishInitialize();

  // Run these as global routines: the curtain shows and hides its own object.
  engine::Routine LoadScreenFadeIn();
  engine::Routine Loading();

 private:
  static constexpr float fadeTime = 0.5f;

  // From transparent black at 0 to TargetColor at 1.
  void setCover(float share);
};
