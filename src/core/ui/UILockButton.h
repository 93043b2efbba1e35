// The lock that stands in for a lobby button until the account has reached its level.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {
class Text;
}

class UILockButton : public engine::Component {
 public:
  int UnlockFactor = 0;
  // Shows that level. It may be missing.
  Ref<engine::Text> UnlockGuide;
  std::vector<Ref<Object>> HideObjOnLock;
  bool forceUnlock = false;

  void Initialize();
  void UnlockButton(bool activeEmphasis);

 private:
  bool initialized = false;
  Action stopWaiting;
};
