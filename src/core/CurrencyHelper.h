// How the world's currencies are written.
#pragma once

#include <string>
#include <string_view>

struct CurrencyHelper {
  // The symbol for an ISO 4217 code, in capitals. Any other text comes back as it is.
  static std::string GetCurrencySymbol(std::string_view code);
};
