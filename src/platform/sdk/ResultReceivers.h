// Where a channel reports what comes long after the request: payments, gift codes and the life of an advert.
#pragma once

#include <memory>

#include "platform/sdk/Callbacks.h"

namespace Nimbra {

class IOnPayResult {
 public:
  virtual ~IOnPayResult() = default;
  // Returns whether goods were granted, so that the order may be acknowledged.
  virtual bool OnPayResult(bool success, Text productId, Text orderId, Text failedCode, Text failedMsg) = 0;
};

class IOnGiftResult {
 public:
  virtual ~IOnGiftResult() = default;
  virtual void OnGiftResult(bool success, int count, Text productName) = 0;
};

// What a successful payment is handed to: the shop, on a floor above the SDK, which grants the goods.
class IPaymentGrant {
 public:
  virtual ~IPaymentGrant() = default;
  // `productId` is the publisher's store id. Returns whether goods were granted.
  virtual bool Grant(Text productId) = 0;
};

// Grants a paid product, through the shop.
class NimbraSdkPayResult : public IOnPayResult {
 public:
  // Filled in when the world host is made. Until then there is no player to grant anything to.
  static inline IPaymentGrant* Shop = nullptr;

  bool OnPayResult(bool success, Text productId, Text orderId, Text failedCode, Text failedMsg) override;
};

// The game has no gift codes.
class NimbraSdkGiftResult : public IOnGiftResult {
 public:
  void OnGiftResult(bool, int, Text) override {}
};

class BaskSdkListener {
 public:
  BaskSdkListener(std::unique_ptr<IOnPayResult> payResult, std::unique_ptr<IOnGiftResult> giftResult)
      : _payResult(std::move(payResult)), _giftResult(std::move(giftResult)) {}

  bool InvokeOnPayResult(bool success, Text productId, Text orderId, Text failedCode, Text failedMsg) {
    return _payResult && _payResult->OnPayResult(success, productId, orderId, failedCode, failedMsg);
  }
  void InvokeOnGiftResult(bool success, int count, Text productName) {
    if (_giftResult) _giftResult->OnGiftResult(success, count, productName);
  }

 private:
  std::unique_ptr<IOnPayResult> _payResult;
  std::unique_ptr<IOnGiftResult> _giftResult;
};

// What listeners see of one kind of advert.
struct IADResultHandler {
  engine::Event<> OnShowSuccess, OnShowFail, OnAdClicked, OnAdClosed;
};

class ADResultHandler : public IADResultHandler {
 public:
  explicit ADResultHandler(std::string handlerName) : _handlerName(std::move(handlerName)) {}

  void InvokeOnShowSuccess() { raise(OnShowSuccess, " OnShowSuccess"); }
  void InvokeOnShowFail() { raise(OnShowFail, " OnShowFail"); }
  void InvokeOnAdClicked() { raise(OnAdClicked, " OnAdClicked"); }
  void InvokeOnAdClosed() { raise(OnAdClosed, " OnAdClosed"); }

 private:
  void raise(const engine::Event<>& event, const char* name) const;

  std::string _handlerName;
};

struct NimbraADListener {
  static NimbraADListener& Get();

  ADResultHandler BannerHandler{"BannerHandler"}, VideoHandler{"VideoHandler"}, InterHandler{"InterHandler"};
  ADResultHandler BigNativeHandler{"BigNativeHandler"}, FloatIconHandler{"FloatIconHandler"};
};

}  // namespace Nimbra
