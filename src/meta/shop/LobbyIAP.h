// The column of offer buttons in the lobby. They are all switched off, so its one visible job is to ask for
// the banner advert.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Controls.h"

class FirstIAPWindow;
class GrowthIAPWindow;

class LobbyIAP : public engine::Component {
 public:
  Ref<engine::Button> firstIAPBtn, growthIAPBtn, shareBtn, rankBtn;
  Ref<FirstIAPWindow> firstIAPWindow;
  Ref<GrowthIAPWindow> growthIAPWindow;

  void Refresh();

  void OnCreated() override;
  void OnStart() override;
};
