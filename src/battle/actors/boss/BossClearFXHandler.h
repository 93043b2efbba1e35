// The fireworks of a first victory over a main boss. It is on every boss map. The music stops, the sky lights
// up, and the land fireworks go off one by one as the team marches past; the last of them ends the stage.
#pragma once

#include <vector>

#include "data/Broadcaster.h"
#include "engine/scene/Object.h"

class BossClearFXHandler : public engine::Component {
 public:
  Ref<Object> SkyFireWork;
  // From left to right, one to nine of them.
  std::vector<Ref<Object>> LandFireWorks;

  // `stageChange` brings the music back. If the map goes first, this component does.
  void StartClearFireWork(Action stageChange);
  Broadcaster<>& OnBossClearFXFinishBroadcater() { return onBossClearFXFinishMic.Broadcaster(); }

  void OnCreated() override { landFireWorkActive.assign(LandFireWorks.size(), false); }
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  bool isFinishLandFireWork() const;

  std::vector<bool> landFireWorkActive;
  bool isStartFireWorkFX = false;
  Broadcaster<>::MIC onBossClearFXFinishMic;
};
