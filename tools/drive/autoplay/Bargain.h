// Choosing among things for sale.
#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Button;
}

namespace drive {

// The offer that gives most for its price, of all those considered.
struct Bargain {
  Ref<engine::Button> button;
  double price = 0;
  double yield = 0;

  void Consider(Ref<engine::Button> offer, double offerPrice, double gain) {
    if (gain / offerPrice > yield) *this = {offer, offerPrice, gain / offerPrice};
  }
};

}  // namespace drive
