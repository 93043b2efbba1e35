// Shows the cloud's save beside this device's. UserProperty::LoadUserPropertyFromCloud fills and wires it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIWindowForCloud : public engine::Component {
 public:
  Ref<engine::Text> ServerInfo;
  Ref<engine::Text> ServerStage, ServerLevel, ServerMeat, ServerGold, ServerCandy;
  Ref<engine::Text> LocalStage, LocalLevel, LocalMeat, LocalGold, LocalCandy;
  Ref<engine::Button> SelectServer, SelectLocal;
};
