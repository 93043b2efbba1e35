// The lobby's two windows that each sell one pack. They ask the store directly, and NimbraSdkPayResult
// refreshes them after a payment.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Controls.h"

class UIStringController;

class PackWindow : public engine::Component {
 public:
  Ref<engine::Text> goldNum, candyNum, price, description;
  Ref<engine::Button> buyBtn, closeBtn;

  // The product on offer.
  std::string currentKey;

  void OnCreated() override;

 protected:
  void close();
};

class FirstIAPWindow : public PackWindow {
 public:
  // Closes it once the gift has been bought.
  void Refresh();

  void OnStart() override;
};

class GrowthIAPWindow : public PackWindow {
 public:
  // Marks the pack that brings a beast.
  Ref<Object> beastReward;
  // The window's heading, which names the pack on offer.
  Ref<UIStringController> packName;

  // How many growth packs have been bought.
  int currentCount = 0;

  // Offers the first pack that has not been bought.
  void Refresh();

  void OnStart() override;
};
