// Rolls the three amounts on screen towards what the wallets hold. They stand still during a pause.
#pragma once

#include <cstdint>

#include "data/PropertyIO.h"
#include "engine/Engine.h"

namespace engine {
class Text;
}

class WalletCounters {
 public:
  // Shows the amounts, and follows the wallets for the rest of the run.
  void Follow(Ref<engine::Text> gold, Ref<engine::Text> candy, Ref<engine::Text> meat);

 private:
  template <class Amount>
  struct Counter {
    Ref<engine::Text> text;
    Amount shown = 0;
    engine::RoutineHandle rolling;
  };

  void showAll();
  static void show(Counter<int64_t>& counter, int64_t amount);
  static void show(Counter<double>& counter, double amount);
  static engine::Routine roll(Counter<int64_t>* counter, const PropertyIO* wallet, float acceleration);
  engine::Routine CandyTextEvent();
  engine::Routine MeatTextEvent();
  engine::Routine GoldTextEvent();

  Counter<double> cachedGold;
  Counter<int64_t> cachedCandy, cachedMeat;
};
