// Stands in for a phone's store services. Achievements and scores lie in a file of the persistent folder. The
// cloud is a file in the folder that the setting "cloudFolder" names, so a shared folder carries a game
// between machines. Notifications go to the log.
#pragma once

#include <map>

#include "platform/store/StorePlugIn.h"

namespace desktop {

class StandInStore : public StorePlugIn {
 public:
  bool IsAuthenticated() const override { return isSignedIn; }
  void Authenticate(Outcome done) override;
  void LoadAchievements(std::function<void(std::optional<Ids>)> done) override;
  void ReportProgress(const std::string& id, double percent, Outcome done) override;
  void ReportScore(const std::string& id, int64_t score, Outcome done) override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& id) override;

  void InitialiseCloud() override { engine::Call(OnCloudInitialised, true); }
  void SynchroniseCloud() override;
  std::string GetCloudText(const std::string& key) override;
  void SetCloudText(const std::string& key, std::optional<std::string> text) override {
    unsent[key] = std::move(text);
  }

  void ScheduleNotification(const std::string& title, const std::string& body, DateTime localTime) override;
  void CancelNotifications() override;

 private:
  bool isSignedIn = false;
  std::map<std::string, std::optional<std::string>> unsent;
};

}  // namespace desktop
