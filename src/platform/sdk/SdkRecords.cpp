/*
 * Turns a subscription's expiry into local time and opens a ranked video through the facade.
 */
#include "platform/sdk/SdkRecords.h"

#include "engine/base/Clock.h"
#include "platform/sdk/NimbraSdk.h"

namespace Nimbra {

DateTime SubscribeState::GetExpireDateTime() const {
  // The clocks are read one after the other, so 479.999 minutes must round to 480.
  TimeSpan zone = engine::Clock::LocalNow() - engine::Clock::UtcNow();
  return DateTime::FromUnixSeconds(expireTime / 1000) +
         TimeSpan::FromMinutes(std::round(zone.TotalMinutes()));
}

void VideoRankItem::NavigateToVideoView(Action success, Action fail, Action complete) const {
  NimbraSdk::Instance()->NavigateToVideoView(videoId, success, fail, complete);
}

}  // namespace Nimbra
