/*
 * Keeps wallet amounts finite and within range. A change is rounded or clamped by Storable before
 * it reaches a bucket, the total is summed afresh from the buckets on each call, and listeners
 * hear the difference once the buckets are written.
 */
#include "data/PropertyIO.h"

#include "engine/base/Math.h"

namespace {

int64_t Storable(int64_t amount) { return std::clamp(amount, -kMaxLongValue, kMaxLongValue); }

// Infinity could not be written to a save.
double Storable(double amount) {
  constexpr double kMax = std::numeric_limits<double>::max();
  return engine::RoundHalfEven(std::clamp(amount, -kMax, kMax));
}

int64_t Sum(int64_t a, int64_t b) { return engine::SaturatingAdd(a, b); }
double Sum(double a, double b) { return a + b; }

}  // namespace

template <class Amount>
Amount Wallet<Amount>::Value() const {
  Amount total = 0;
  for (Amount bucket : Property) total = Sum(total, bucket);
  return total;
}

template <class Amount>
void Wallet<Amount>::SetValue(Amount value) {
  if (std::isnan(static_cast<double>(value)))
    return;  // one sum gone wrong must not cost the player everything
  const Amount old = Value();
  Property[static_cast<int>(ePropertyCode::FREE_GAME)] = Storable(value);
  // Integers saturate here, as the step from a large negative total to a large positive one would
  // overflow a plain subtraction.
  onChangeMIC.Say(Sum(Value(), -old));
}

template <class Amount>
void Wallet<Amount>::Add(Amount amount) {
  SetValue(Sum(Value(), amount));
}

template <class Amount>
bool Wallet<Amount>::TakeOut(Amount amount) {
  const Amount old = Value();
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(amount >= 0 && amount <= old)) return false;

  // With 30 in PAID and 50 in FREE_GAME, a spend of 40 takes all 30 and then 10, leaving 40.
  for (Amount& bucket : Property) {
    const Amount taken = std::min(bucket, amount);
    bucket = Storable(bucket - taken);
    amount -= taken;
  }
  onChangeMIC.Say(Value() - old);
  return true;
}

template <class Amount>
float Wallet<Amount>::GetRatio(std::conditional_t<std::is_integral_v<Amount>, float, double> price) const {
  return static_cast<float>(static_cast<decltype(price)>(Value()) / price);
}

// The bodies are visible only in this file, so another amount type needs its own line here to
// link.
template class Wallet<int64_t>;
template class Wallet<double>;
