// Markers that switch the lane slots as the lobby's views come and go.
#pragma once

#include "engine/scene/Component.h"

// On the view without a list. The slots take drops and drags only while it is shown.
class UIOnNoneListScreen : public engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

// On the equipment view, where each slot shows the colour of its beast's role.
class UIOnEquip : public engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};
