// Replaces a screen's small print, and its details button, where the law of the device's country asks for
// other words. It goes by the system's language, not the one chosen in the game.
#pragma once

#include <string>
#include <vector>

#include "data/eLang.h"
#include "engine/Engine.h"
#include "engine/ui/Controls.h"

class UIChangeInfoByCountry : public engine::Component {
 public:
  struct InfoSet {
    eLang Lang;
    std::string Text, BttnText;
    Action BttnAction;
  };

  UIChangeInfoByCountry();

  Ref<engine::Text> InfoText, InfoBttnText;
  Ref<engine::Button> InfoButton;

  std::vector<InfoSet> SetList;

  void OnStart() override;
};
