// Channels with no platform behind them.
#pragma once

#include "platform/sdk/BaseSdk.h"

namespace Nimbra {

// Everything it offers succeeds inside the request, purchases included.
class NimbraTestSdk : public BaseSdk {
 public:
  void OnCreate() override;
  void InitSdk(Action success, Action fail) override;
  void LoginGoogle(std::function<void(Text, Text)> success, Action fail) override;
  void Login(Action success, Action) override { engine::Call(success); }
  void ShowVideo(Text sceneName, Action success, Action fail) override;
  bool HasVideo() override;
  bool CanShareRecord() override;
  void ShareRecord(Action success, Failure fail, Action cancel, Text title, const Texts& topics) override;
  void Pay(int price, Text productId, Text productName, Text productDesc) override;
  void ShareApp(Text title, Text imageUrl, Text imageUrlId, Action result) override;
};

// For a channel that this program does not hold: it only lets the player in.
class DemoSdk : public BaseSdk {
 public:
  void OnCreate() override {}
  void InitSdk(Action success, Action fail) override;
  void LoginGoogle(std::function<void(Text, Text)> success, Action fail) override;
  void Login(Action success, Action fail) override;
};

// What the facade answers before it has a channel, where that differs from the contract's defaults.
class NoChannelSdk : public BaseSdk {
 public:
  void OnCreate() override {}
  void InitSdk(Action, Action) override {}
  bool StopRecord() override { return true; }
  std::string GetNetWorkCountryIso() override { return ""; }
  NetworkType GetNetworkType() override { return NetworkType::UnKnown; }
  void RestoreCompletedPayInfo(Action, Failure fail) override { engine::Call(fail, "no support"); }
  void RequestProductInfo(RequestProductInfoResult complete) override {
    engine::Call(complete, true, std::vector<ProductInfo>());
  }
  void RequestSubscribeStates(RequestSubscribeStatesResult complete, bool) override {
    engine::Call(complete, true, std::vector<SubscribeState>());
  }
};

}  // namespace Nimbra
