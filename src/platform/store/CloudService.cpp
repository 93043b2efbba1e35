/*
 * Starts the store's cloud and passes its events on to the callbacks kept here. The handlers go
 * onto the shared StorePlugIn before the cloud is asked for, because the plug-in may answer inside
 * that very call.
 */
#include "platform/store/CloudService.h"

void CloudService::Initialize(Outcome onFinished) {
  if (isInitProcess || isInitialize) return;
  onInitFinished = std::move(onFinished);
  isInitProcess = true;

  StorePlugIn& store = StorePlugIn::Current();
  store.OnCloudInitialised = std::bind_front(&CloudService::onInitializeComplete, this);
  store.OnCloudSynchronised = std::bind_front(&CloudService::onStoreDidSynchronise, this);
  store.OnCloudChanged = std::bind_front(&CloudService::onKeyValueStoreChanged, this);
  store.InitialiseCloud();
}

void CloudService::Initialize(Outcome onFinished, Outcome onSync, Conflict onConflict) {
  // The sync callbacks are replaced even when the call below returns early.
  SetSynchroniseCallback(std::move(onSync), std::move(onConflict));
  Initialize(std::move(onFinished));
}

void CloudService::SetSynchroniseCallback(Outcome onSync, Conflict onConflict) {
  onSyncFinished = std::move(onSync);
  onValueChangedConflict = std::move(onConflict);
}

void CloudService::onInitializeComplete(bool success) {
  StorePlugIn::Current().OnCloudInitialised = nullptr;
  isInitialize = success;
  isInitProcess = false;
  // Moved out before it runs, so a callback that calls Initialize again after a failure does not
  // lose its new callback.
  engine::Call(std::exchange(onInitFinished, {}), success);
}

void CloudService::onKeyValueStoreChanged(CloudStoreChangeReason reason,
                                          const StorePlugIn::Ids& changedKeys) {
  if (!changedKeys.empty())
    engine::Call(onValueChangedConflict, reason, StorePlugIn::Current().GetCloudText(changedKeys[0]));
}
