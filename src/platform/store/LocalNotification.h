// Reminds a player who allows it to come back: tomorrow, and in three days.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Pellowick::Service {

class LocalNotification : public engine::Component {
 public:
  void RegisterNotification();
  void CancelAllRegisterNotifications();
  void TestLocalNotification();

  void OnStart() override;

 private:
  static void setNotificationInfo(double secondsAhead);
  static void setNotification(const std::string& title, const std::string& content, double secondsAhead);
};

}  // namespace Pellowick::Service
