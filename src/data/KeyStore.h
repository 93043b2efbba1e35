// The layout of the key store, on which the packer that writes it and Encrypt that reads it must agree.
//
// The store is one text: a lead, then entries with gaps between them. It is enciphered under a key and a
// vector derived from the settings "firstOffer" and "secondOffer"; its entries grow from "keyStoreSeed".
// Changing that seed makes every existing save unreadable.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

class KeyStore {
 public:
  static constexpr std::string_view kAssetName = "GameAssets";
  static constexpr size_t kEntryLength = 32;
  // The tables use the entries up to 29 (hexadecimal). Those from 2A to 3F are for saves.
  static constexpr size_t kEntryCount = 64;

  static constexpr size_t EntryStart(size_t number) { return kLead + number * (kEntryLength + kGap); }

  static std::string OwnKey(std::string_view firstOffer) { return shifted(firstOffer, 1); }
  static std::string OwnVector(std::string_view secondOffer) { return shifted(secondOffer, -1); }

  static unsigned ParseHex(std::string_view digits) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
      throw std::invalid_argument("expected hexadecimal digits");
    }
    return number;
  }

 private:
  static constexpr size_t kLead = 23;
  static constexpr size_t kGap = 3;

  static std::string shifted(std::string_view offer, int shift) {
    std::string text;
    for (size_t at = 0; at < offer.size(); at += 2)
      text += static_cast<char>(ParseHex(offer.substr(at, 2)) + shift);
    return text;
  }
};
