/*
 * Keeps each wait as the UTC moment at which it ends. SetStartCoolTime writes that moment, and
 * GetRemainCoolTime turns it back into a span, on which the check and the rate are built. The
 * shop's speed buff has a finish time of its own, outside that table and without its cap.
 */
#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/UserProperty.h"
#include "engine/base/Clock.h"

using engine::Clock;
using GameHost::GameDB;

void UserProperty::SetStartCoolTime(eCoolTime type, bool requestSave) {
  using enum eCoolTime;

  TimeSpan span = GameDB->CoolTimeDic.At(type);
  if (type == BattleAssistA || type == BattleAssistB || type == BattleAssistC) {
    span = GameDB->GetBattleSupportFireCoolTime(type);
  } else if (type == EquipCook) {
    span = GameDB->CookTime();
    EquipLastCookTotalTime = span.TotalSeconds();
    IsStartCook = true;
  }

  CoolTimeFinishDic.Set(type, Clock::UtcNow() + span);
  if (type == ADSpeedBuff) GameDB->SetGameSpeedBuff(false);
  if (requestSave) SaveData(true, false);
}

// Reading may also write, as a finish too far off is pulled in for good. With 600 seconds in the
// table and 100 left, a clock set back an hour would give 3700; the cap makes it 600. Once the
// wait is over the result is negative.
TimeSpan UserProperty::GetRemainCoolTime(eCoolTime type) {
  const DateTime now = Clock::UtcNow();
  DateTime& finish = CoolTimeFinishDic.At(type);
  // Setting the clock back must not make the wait longer than a whole one.
  finish = std::min(finish, now + GameDB->CoolTimeDic.At(type));
  return finish - now;
}

bool UserProperty::IsUnderCoolTime(eCoolTime type) { return GetRemainCoolTime(type) > TimeSpan{}; }

float UserProperty::GetRemainCoolTimeRate(eCoolTime type) {
  // With 150 of 600 seconds left this is 0.75. It isn't clamped, so it passes 1 after the finish.
  return static_cast<float>(1 - GetRemainCoolTime(type).TotalSeconds() /
                                    GameDB->CoolTimeDic.At(type).TotalSeconds());
}

TimeSpan UserProperty::GetRemainShopSpeedBuffTime() { return ShopSpeedBuffFinishTime - Clock::UtcNow(); }

bool UserProperty::IsRemainShopSpeedBuff() { return GetRemainShopSpeedBuffTime() > TimeSpan{}; }

bool UserProperty::IsMaxShopSpeedBuff() {
  constexpr double kMaxDays = 30;
  return GetRemainShopSpeedBuffTime() >= TimeSpan::FromDays(kMaxDays);
}
