// Rijndael with a 256-bit key and a 256-bit block, in cipher-block chaining mode. AES kept only the
// 128-bit block, so no maintained library offers this one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Both end in the count of bytes added. PKCS #7 repeats that count, ISO 10126 fills with random bytes.
enum class CipherPadding { Pkcs7, Iso10126 };

class Rijndael {
 public:
  static constexpr size_t kKeyBytes = 32;
  static constexpr size_t kBlockBytes = 32;

  // Throws std::invalid_argument unless both are 32 bytes long.
  Rijndael(std::string_view key, std::string_view initialVector);

  std::string Encrypt(std::string_view plain, CipherPadding padding) const;
  // Throws std::invalid_argument for a partial block or malformed padding.
  std::string Decrypt(std::string_view cipher, CipherPadding padding) const;

 private:
  static constexpr int kRounds = 14;
  using Block = std::array<uint8_t, kBlockBytes>;

  Block encryptBlock(Block state) const;
  Block decryptBlock(Block state) const;

  std::array<Block, kRounds + 1> roundKeys;
  Block vector;
};

}  // namespace engine
