/*
 * Hands a successful payment to the shop and passes back its answer, by which VoskSdk decides
 * whether to acknowledge the order. Advert events are logged, then raised.
 */
#include "platform/sdk/ResultReceivers.h"

#include "engine/base/Log.h"
#include "platform/sdk/NimbraSdk.h"

namespace Nimbra {

bool NimbraSdkPayResult::OnPayResult(bool success, Text productId, Text, Text, Text) {
  if (!success) return false;
  engine::Log::Debug("支付成功：" + productId);

  // The store keeps an unacknowledged order.
  if (!Shop) {
    engine::Log::Warning("A payment came before the game was loaded: " + productId);
    return false;
  }
  return Shop->Grant(productId);
}

void ADResultHandler::raise(const engine::Event<>& event, const char* name) const {
  NimbraSdk::Log(_handlerName + name);
  event.Raise();
}

NimbraADListener& NimbraADListener::Get() {
  // Built on first use and kept, so advert requests may hold its handlers by reference.
  static NimbraADListener listener;
  return listener;
}

}  // namespace Nimbra
