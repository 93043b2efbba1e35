// The label that shows which build this is.
#pragma once

#include "data/BuildInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// Shows the version.
class BuildNumberInfo : public engine::Component {
 public:
  Ref<engine::Text> BuildVersionText;

  void OnCreated() override;
};
