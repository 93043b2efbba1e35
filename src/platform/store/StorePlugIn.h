// What the game needs of the store's native plug-in: game services, a cloud key-value store and
// notifications. A port installs its implementation before the game starts. This base is a device without a
// store.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Action.h"
#include "engine/text/DateTime.h"

enum class CloudStoreChangeReason { SERVER, INITIAL_SYNC, QUOTA_VIOLATION, STORE_ACCOUNT };

class StorePlugIn {
 public:
  using Outcome = std::function<void(bool success)>;
  using Ids = std::vector<std::string>;

  static StorePlugIn& Current() { return *installed(); }
  static void Install(std::unique_ptr<StorePlugIn> plugIn) { installed() = std::move(plugIn); }

  virtual ~StorePlugIn() = default;

  // Game services

  virtual bool IsAuthenticated() const { return false; }
  virtual void Authenticate(Outcome done) { done(false); }
  // Those that the player holds; nothing when they cannot be loaded.
  virtual void LoadAchievements(std::function<void(std::optional<Ids>)> done) { done(std::nullopt); }
  virtual void ReportProgress(const std::string& /*id*/, double /*percent*/, Outcome done) {
    engine::Call(done, false);
  }
  virtual void ReportScore(const std::string& /*id*/, int64_t /*score*/, Outcome done) {
    engine::Call(done, false);
  }
  virtual void ShowAchievements() {}
  // For all time.
  virtual void ShowLeaderboard(const std::string& /*id*/) {}

  // The cloud store

  Outcome OnCloudInitialised, OnCloudSynchronised;
  std::function<void(CloudStoreChangeReason, const Ids& changedKeys)> OnCloudChanged;

  virtual void InitialiseCloud() { engine::Call(OnCloudInitialised, false); }
  virtual void SynchroniseCloud() { engine::Call(OnCloudSynchronised, false); }
  // "Empty" for a key that was never set, and the empty text while the store cannot answer.
  virtual std::string GetCloudText(const std::string& /*key*/) { return ""; }
  // No text removes the key.
  virtual void SetCloudText(const std::string& /*key*/, std::optional<std::string> /*text*/) {}

  // Notifications

  virtual void RegisterNotificationTypes(int /*flags*/) {}
  virtual void ScheduleNotification(const std::string& /*title*/, const std::string& /*body*/,
                                    DateTime /*localTime*/) {}
  virtual void CancelNotifications() {}

 private:
  static std::unique_ptr<StorePlugIn>& installed() {
    static auto plugIn = std::make_unique<StorePlugIn>();
    return plugIn;
  }
};
