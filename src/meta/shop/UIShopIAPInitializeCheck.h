// Sits on the page of paid goods. It shows them only while the network is in reach, and has them listed the
// first time that it is.
#pragma once

#include "engine/Engine.h"

class UIBlockerIndicator;

class UIShopIAPInitializeCheck : public engine::Component {
 public:
  Ref<UIBlockerIndicator> WaitingMask;
  Ref<Object> ShopClosedMask;
  Ref<Object> GoodsUI;
  // Lists made-up prices, without asking the store.
  bool isTestMode = false;

  void OnEnabled() override;

 private:
  // Hiding the page ends these, and the next visit starts again.
  engine::Routine load();
  engine::Routine loadForTest();
  engine::Routine reveal(float waitSeconds);
};
