// Switches other objects on and off along with itself.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

class ChangeObjectActivation : public engine::Component {
 public:
  std::vector<Ref<Object>> TargetList;

  void OnEnabled() override { switchTargets(true); }
  void OnDisabled() override { switchTargets(false); }

 private:
  void switchTargets(bool active) {
    for (const auto& target : TargetList) {
      if (target) target->SetActive(active);
    }
  }
};
