// Shows the cloud's save beside this device's. UserProperty::LoadUserPropertyFromCloud has CloudWindowSide
// fill and wire it.
#pragma once

#include "data/FloorsAbove.h"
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

// The window as the player's state sees it.
class CloudWindowSide : public CloudSide {
 public:
  void OfferCloudSave(const save::CloudSummary* downloaded) override;
};
