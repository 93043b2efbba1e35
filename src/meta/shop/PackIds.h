// The paid packs that have rules of their own.
#pragma once

#include <array>
#include <string>

namespace packs {

inline constexpr char kFirstGift[] = "com.lumenfold.quillory.first.10";

// It is never used up, and each purchase brings this beast.
inline constexpr char kTopGrowth[] = "com.tmx.onetime.growup.price300000";
inline constexpr int kTopGrowthBeast = 1000350;

// The growth packs, in the order in which they are offered.
inline constexpr std::array<const char*, 5> orderGrowthPack{
    "com.tmx.onetime.growup.price10000", "com.tmx.onetime.growup.price30000",
    "com.tmx.onetime.growup.price60000", "com.tmx.onetime.growup.price100000", kTopGrowth};

// The numeral of the growth pack at that place, or nothing.
inline std::string GetRomeNumber(int index) {
  constexpr std::array kNumerals{"I", "II", "III", "IV", "V"};
  return index >= 0 && index < std::ssize(kNumerals) ? kNumerals[index] : "";
}

}  // namespace packs
