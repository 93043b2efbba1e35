/*
 * Checks the store in a routine: it fills the catalogue, connects, lets at least one frame pass,
 * then polls every 0.75 seconds until connected or ignoreIAPInit is set, and announces the finish.
 */
#include "meta/shop/CheckDependedIAP.h"

#include "core/App.h"

using Pellowick::Service::IAPSystem;

void CheckDependedIAP::CheckIAPService(IAPSystem::Recovery onRecovery) {
  StartRoutine(check(std::move(onRecovery)));
}

engine::Routine CheckDependedIAP::check(IAPSystem::Recovery onRecovery) {
  constexpr float kPollSeconds = 0.75f;

  const auto store = App::Instance()->IAPSystem;
  store->Initialize(onRecovery);
  store->Connect();
  do {
    co_await engine::NextFrame();
  } while (store->IsConnectingInProgress());

  while (!store->IsConnected() && !ignoreIAPInit) co_await engine::RealSeconds(kPollSeconds);
  onIAPCheckFinishMIC.Say();
}
