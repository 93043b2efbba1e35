/*
 * Derives the day count from the stored first date instead of adding to a counter, so several
 * starts on one day give the same number.
 */
#include "core/LoginDays.h"

#include <algorithm>

#include "data/UserProperty.h"
#include "engine/Engine.h"
#include "engine/text/Format.h"

using namespace engine;

void UpdateLoginData() {
  const DateTime today = Clock::LocalNow().Date();
  // Both ends count: a first day of 3 May and a today of 5 May give 2 + 1 = 3.
  if (const auto firstDay = DateTime::Parse(UserProperty::FirstLoginDay)) {
    Log::Debug("非第一次登录");
    // A clock set before the first day counts no days.
    UserProperty::LoginDays = std::max((today - *firstDay).Days() + 1, 0);
    Log::Debug(Format("当前登录时间 {0} 总计登录天数 {1}", today.ToString(), UserProperty::LoginDays));
  } else {
    Log::Debug("第一次登录");
    Log::Debug(Format("当前登录时间 {0}", today.ToString()));
    UserProperty::FirstLoginDay = today.ToString();
    UserProperty::LoginDays = 1;
  }
}
