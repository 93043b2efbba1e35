// Grants what a payment bought: the goods, the sound, and the windows and lists that show what is for sale.
// NimbraSdkPayResult hands it every successful payment.
#pragma once

#include "platform/sdk/ResultReceivers.h"

class PaymentGrant : public Nimbra::IPaymentGrant {
 public:
  bool Grant(Nimbra::Text productId) override;
};
