// The lobby's two buttons for the store's leaderboard and achievements. One request runs at a time.
#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Ref.h"

namespace engine {
class EventRelay;
}

class UIAnimationEvent;

class UIGameService {
 public:
  // A button's animation is playing.
  bool RequestEvent = false;
  // A view has been asked for and has not answered yet.
  bool RequestNetworkEvent = false;

  void Initialize();

  void SetExistUIRequest() { RequestEvent = true; }
  void SetDismissUIRequest() { RequestEvent = false; }
  void SetExistNetworkRequest() { RequestNetworkEvent = true; }
  void SetDismissNetworkRequest() { RequestNetworkEvent = false; }

 private:
  void InitializeGSLeaderBoard();
  void InitializeGSAchievement();
  void wire(Ref<engine::EventRelay> button, Ref<UIAnimationEvent> animation, Action showView);

  bool wasOnBeast = false;
};
