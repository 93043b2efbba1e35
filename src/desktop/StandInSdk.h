// Stands in for a phone's advert and payment services. Nothing leaves this machine: a video is a card with a
// countdown, a payment is a question, and analytics go to the debug log.
#pragma once

#include "platform/sdk/OutsideSdk.h"

namespace desktop {

class StandInSdk : public Nimbra::OutsideSdk {
 public:
  void Login() override;
  bool IsReady(Advert kind) override { return kind == Advert::Video; }
  void Show(AdvertRequest request) override;
  void Pay(const PayParameters& parameters) override;
  void AcknowledgeDelivery(Nimbra::Text orderId) override;
  void SetUserProperties(Nimbra::Text json) override;
  std::string DeviceId() override;
  void CallActivity(Nimbra::Text method, Nimbra::Text argument) override;
};

}  // namespace desktop
