// Fills the catalogue of paid products once the world is up, and then waits for the store to connect.
#pragma once

#include "data/Broadcaster.h"
#include "engine/Engine.h"
#include "meta/shop/IAPSystem.h"

class CheckDependedIAP : public engine::Component {
 public:
  // Finishes as if the store had connected.
  bool ignoreIAPInit = false;

  void CheckIAPService(Pellowick::Service::IAPSystem::Recovery onRecovery);
  Broadcaster<>& OnFinishIAPCheckBroadcater() { return onIAPCheckFinishMIC.Broadcaster(); }

 private:
  engine::Routine check(Pellowick::Service::IAPSystem::Recovery onRecovery);

  Broadcaster<>::MIC onIAPCheckFinishMIC;
};
