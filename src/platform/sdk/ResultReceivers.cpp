#include "platform/sdk/ResultReceivers.h"

#include "engine/base/Log.h"
#include "platform/sdk/NimbraSdk.h"

namespace Nimbra {

bool NimbraSdkPayResult::OnPayResult(bool success, Text productId, Text, Text, Text) {
  if (!success) return false;
  engine::Log::Debug("支付成功：" + productId);
  // TODO(join IAPSystem): find the product by its store id, grant it and return true; an unknown id is logged
  // and returns false.
  return false;
}

void ADResultHandler::raise(const engine::Event<>& event, const char* name) const {
  NimbraSdk::Log(_handlerName + name);
  event.Raise();
}

NimbraADListener& NimbraADListener::Get() {
  static NimbraADListener listener;
  return listener;
}

}  // namespace Nimbra
