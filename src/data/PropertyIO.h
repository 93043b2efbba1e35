// The wallets. Each keeps its amount in buckets, by how it was acquired, and announces every change.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "data/Broadcaster.h"

// Also the order in which a spend empties the buckets.
enum class ePropertyCode { PAID, PAID_BONUS, FREE_BUY_PRODUCT, FREE_AD, FREE_OP, FREE_SVC, FREE_GAME };

// No 64-bit amount or count of the player's is stored above this.
inline constexpr int64_t kMaxLongValue = 9'223'300'000'000'000'000;

template <class Amount>
class Wallet {
 public:
  // Carries the new total less the old one.
  Broadcaster<Amount>& OnChange() { return onChangeMIC.Broadcaster(); }

  Amount Value() const;
  // Writes the FREE_GAME bucket, which is the only one that the game fills.
  void SetValue(Amount value);
  // SetValue(Value() + amount), without overflow. A charge is a negative amount.
  void Add(Amount amount);
  // False, and nothing happens, when the amount is negative or not covered.
  bool TakeOut(Amount amount);

  // How far the wallet covers a price.
  float GetRatio(std::conditional_t<std::is_integral_v<Amount>, float, double> price) const;

 private:
  Broadcaster<Amount>::MIC onChangeMIC;
  std::array<Amount, static_cast<int>(ePropertyCode::FREE_GAME) + 1> Property{};
};

// Candy and meat.
using PropertyIO = Wallet<int64_t>;
// Gold, which outgrows 64 bits. It is always a whole number.
using PropertyIODouble = Wallet<double>;
