/*
 * Converts between bytes and base64 through OpenSSL's block functions, sizing each buffer
 * beforehand and checking what OpenSSL lets pass.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun: 4 bytes give 8. OpenSSL also writes a closing
  // zero, which falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL reads "=" as a zero digit wherever it stands, so its place is checked here.
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // Without any "=", find gives npos, which passes. "ab==" passes with 2 >= 2, while "a=b=" fails
  // with 1 >= 3.
  const bool isWellFormed = digits.size() % 4 == 0 && digits.find('=') >= digits.size() - padding;

  std::string bytes(digits.size() / 4 * 3, '\0');
  if (!isWellFormed || EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(digits.data()),
                                       static_cast<int>(digits.size())) != static_cast<int>(bytes.size())) {
    throw std::invalid_argument("the text is not base64");
  }
  // The decoder counts padding as zero bytes, so they are cut off here.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
