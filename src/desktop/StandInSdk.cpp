/*
 * Answers the game's SDK calls on the spot or through a StandInCard. Adverts and payments share
 * the one card, so a request made while it shows is refused at once through the same callbacks
 * that a real refusal would use. The remaining calls write to the debug log or the store.
 */
#include "desktop/StandInSdk.h"

#include <fmt/format.h>

#include "desktop/StandInCard.h"
#include "engine/base/Log.h"
#include "engine/storage/Store.h"

namespace desktop {

using engine::Call;
using engine::Log;
using Nimbra::Text;

void StandInSdk::Login() { Call(Listeners.loggedIn, true); }

void StandInSdk::Show(AdvertRequest request) {
  // A refused request hears only showFailed, with neither shown nor closed after it.
  if (!IsReady(request.kind) || StandInCard::IsShowing()) return Call(request.showFailed);
  StandInCard::ShowVideo([request](bool wasWatched) {
    Call(wasWatched ? request.rewarded : request.rewardFailed);
    Call(request.closed);
  });
  Call(request.shown);
}

void StandInSdk::Pay(const PayParameters& parameters) {
  auto answer = [this, productId = parameters.productId](bool wasConfirmed) {
    // Code 0 means paid and 1 means refused. A new order id is made in both cases.
    Call(Listeners.paid, wasConfirmed ? 0 : 1, productId, Nimbra::NewGuid());
  };
  if (StandInCard::IsShowing()) return answer(false);
  StandInCard::ShowPayment(answer);
}

void StandInSdk::AcknowledgeDelivery(Text orderId) { Log::Debug("[StandIn] Delivered " + orderId); }

void StandInSdk::SetUserProperties(Text json) { Log::Debug("[StandIn] UserProperty " + json); }

std::string StandInSdk::DeviceId() {
  constexpr char kKey[] = "DeviceId";
  // Made on the first call and stored, so later calls return the same id.
  if (!engine::Store::Has(kKey)) engine::Store::Set(kKey, Nimbra::NewGuid());
  return engine::Store::Get(kKey);
}

void StandInSdk::CallActivity(Text method, Text argument) {
  Log::Debug(fmt::format("[StandIn] {} {}", method, argument));
}

}  // namespace desktop
