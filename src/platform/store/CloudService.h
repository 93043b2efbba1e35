// The one value that the game keeps in the store's cloud: the summary of a save that the player uploaded.
#pragma once

#include "platform/store/StorePlugIn.h"

class CloudService {
 public:
  using Outcome = StorePlugIn::Outcome;
  using Conflict = std::function<void(CloudStoreChangeReason, const std::string& text)>;

  static constexpr char TMX_DATA_KEY[] = "com.pwk.jur.tumbrelix";

  bool IsInitProcess() const { return isInitProcess; }
  bool IsInitialize() const { return isInitialize; }

  // Does nothing, and never calls back, while an earlier call runs or once one has succeeded.
  void Initialize(Outcome onInitFinished = {});
  void Initialize(Outcome onInitFinished, Outcome onSync, Conflict onConflict);
  void SetSynchroniseCallback(Outcome onSync, Conflict onConflict);

  void SynchroniseManually() { StorePlugIn::Current().SynchroniseCloud(); }
  void SetDataToCloudServices(const std::string& data) {
    StorePlugIn::Current().SetCloudText(TMX_DATA_KEY, data);
  }
  std::string ReadDataFromCloudServices() { return StorePlugIn::Current().GetCloudText(TMX_DATA_KEY); }
  void RemoveDataKey() { StorePlugIn::Current().SetCloudText(TMX_DATA_KEY, std::nullopt); }

 private:
  void onInitializeComplete(bool success);
  void onStoreDidSynchronise(bool success) { engine::Call(onSyncFinished, success); }
  void onKeyValueStoreChanged(CloudStoreChangeReason reason, const StorePlugIn::Ids& changedKeys);

  Outcome onInitFinished, onSyncFinished;
  Conflict onValueChangedConflict;
  bool isInitProcess = false, isInitialize = false;
};
