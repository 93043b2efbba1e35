// The six pictures that follow the last boss's first defeat. App makes it, and takes it away when it is over.
// The game all but stands still meanwhile, so everything here counts real time.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

class EndingCut;
class SetUIBoundsForNotch;

class Ending : public engine::Component {
 public:
  Ref<SetUIBoundsForNotch> UIBound;
  Ref<engine::CanvasScaler> CanvasScaler;
  Ref<engine::Camera> Cam;
  std::vector<Ref<EndingCut>> Cuts;

  int CurrentIndex = -1;

  void Initialize();
  void PlayNextScene();

 private:
  engine::Routine StartCut();
  void FinishEnding();

  int LastIndex = 0;
  Ref<EndingCut> CurrentCut;
};
