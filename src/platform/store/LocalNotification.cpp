/*
 * Works out when the player should be reminded and hands the reminders to the shared StorePlugIn.
 * Times travel as seconds from now until setNotification turns them back into a local time.
 */
#include "platform/store/LocalNotification.h"

#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/Engine.h"
#include "platform/store/StorePlugIn.h"

namespace Pellowick::Service {

void LocalNotification::OnStart() {
  constexpr int kBadgeSoundAndAlert = 7;
  StorePlugIn::Current().RegisterNotificationTypes(kBadgeSoundAndAlert);
}

// Somebody who plays by day is reminded at noon, anybody else in the evening.
void LocalNotification::RegisterNotification() {
  constexpr int PM_12 = 12, PM_18 = 18;

  if (!UserProperty::PushNotice) return;
  const DateTime now = engine::Clock::LocalNow();
  // Whole hours, so 14:59 still counts as day, while 15:00 and 4:59 get the evening time.
  const int hour = (now - now.Date()).Hours();
  const DateTime today = now.Date() + TimeSpan::FromHours(hour >= 5 && hour <= 14 ? PM_12 : PM_18);
  // At 20:00 the reminders lie 22 and 70 hours ahead, both at 18:00. Starting from tomorrow keeps
  // the distance positive even when today's hour has passed.
  for (int days : {1, 3}) setNotificationInfo((today + TimeSpan::FromDays(days) - now).TotalSeconds());
}

void LocalNotification::CancelAllRegisterNotifications() { StorePlugIn::Current().CancelNotifications(); }

void LocalNotification::TestLocalNotification() {
  setNotification("이거슨 테스트 알림", "알람 테스트를 합니다 어떻게 나오냐아??", 10);
}

void LocalNotification::setNotificationInfo(double secondsAhead) {
  constexpr int kTitle = 900000000;
  setNotification(Localize::Word(kTitle),
                  Localize::Word(engine::Random::Value() > 0.5f ? 110000001 : 110000002), secondsAhead);
}

void LocalNotification::setNotification(const std::string& title, const std::string& content,
                                        double secondsAhead) {
  StorePlugIn::Current().ScheduleNotification(
      title, content, engine::Clock::LocalNow() + TimeSpan::FromSeconds(secondsAhead));
}

}  // namespace Pellowick::Service
