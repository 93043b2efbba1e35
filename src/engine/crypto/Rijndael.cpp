/*
 * Encrypts and decrypts in blocks of 32 bytes, each chained to the one before. The substitution
 * and shift tables are worked out at compile time, and the constructor expands the key into the
 * round keys that both directions share. Encrypt pads first, then combines each block with the
 * previous cipher block and runs the rounds. Decrypt goes the opposite way and strips the padding
 * last. Neither changes the object, so one instance can serve many messages.
 */
#include "engine/crypto/Rijndael.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

// A block is eight columns of four bytes, stored column after column.
using Block = std::array<uint8_t, Rijndael::kBlockBytes>;
using ByteTable = std::array<uint8_t, 256>;
constexpr int kColumns = 8;

// Multiplication by x in GF(2^8).
constexpr uint8_t Double(uint8_t value) { return (value << 1) ^ (value & 0x80 ? 0x1b : 0); }

// Each byte's inverse in the field, put through the cipher's affine map.
constexpr ByteTable kSubstitute = [] {
  // The powers of 3 run through all 255 non-zero field elements, and 3^255 is 1 again. So the
  // inverse of 3^i is 3^(255 - i).
  ByteTable powerOfThree{1};
  for (int i = 1; i < 256; ++i) powerOfThree[i] = powerOfThree[i - 1] ^ Double(powerOfThree[i - 1]);

  // Zero is no power of 3 and has no inverse, so the loop does not reach its entry and it is set
  // here.
  ByteTable table{0x63};
  for (int i = 0; i < 255; ++i) {
    const uint8_t inverse = powerOfThree[255 - i];
    table[powerOfThree[i]] = 0x63 ^ inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                             std::rotl(inverse, 3) ^ std::rotl(inverse, 4);
  }
  return table;
}();

constexpr ByteTable kUnsubstitute = [] {
  ByteTable table{};
  for (int i = 0; i < 256; ++i) table[kSubstitute[i]] = i;
  return table;
}();

// Where each byte comes from when the rows are shifted. Wide blocks shift by other amounts than AES.
constexpr Block kShiftSource = [] {
  constexpr int kRowShift[] = {0, 1, 3, 4};
  Block source{};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < 4; ++row)
      source[4 * column + row] = 4 * ((column + kRowShift[row]) % kColumns) + row;
  }
  return source;
}();

Block BlockAt(std::string_view bytes, size_t offset) {
  Block block;
  std::memcpy(block.data(), bytes.data() + offset, block.size());
  return block;
}

Block Xor(Block a, const Block& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
  return a;
}

Block MixColumns(const Block& state) {
  Block mixed;
  for (size_t at = 0; at < state.size(); at += 4) {
    const uint8_t all = state[at] ^ state[at + 1] ^ state[at + 2] ^ state[at + 3];
    for (int row = 0; row < 4; ++row) {
      // Adding `all` cancels the byte itself and leaves the other three. With the doubled pair
      // this makes 2 times the byte, 3 times the next one, and the remaining two once each.
      mixed[at + row] = state[at + row] ^ all ^ Double(state[at + row] ^ state[at + (row + 1) % 4]);
    }
  }
  return mixed;
}

// The inverse matrix is the forward one times (4x^2 + 5), which is cheap to apply first.
Block UnmixColumns(const Block& state) {
  Block spread;
  // `i ^ 2` is the byte two rows away in the same column. Doubling twice multiplies by 4, so each
  // byte becomes 5 times itself plus 4 times that partner.
  for (size_t i = 0; i < state.size(); ++i) spread[i] = state[i] ^ Double(Double(state[i] ^ state[i ^ 2]));
  return MixColumns(spread);
}

std::string Pad(std::string_view plain, CipherPadding padding) {
  // Between 1 and 32: 40 bytes gain 24, and a plain text of 32 gains a whole block, so that the
  // last byte is a count in every case.
  const size_t count = Rijndael::kBlockBytes - plain.size() % Rijndael::kBlockBytes;
  std::string padded(plain);
  padded.append(count, static_cast<char>(count));
  if (padding == CipherPadding::Iso10126) {
    std::random_device noise;
    // Stops short of the last byte, which must keep the count.
    std::generate(padded.end() - count, padded.end() - 1, [&] { return static_cast<char>(noise()); });
  }
  return padded;
}

std::string Unpad(std::string padded, CipherPadding padding) {
  // Needs text that is not empty; Decrypt has refused empty input by then. Whole blocks also mean
  // that a count of up to 32 cannot exceed the length.
  const size_t count = static_cast<uint8_t>(padded.back());
  if (count == 0 || count > Rijndael::kBlockBytes ||
      (padding == CipherPadding::Pkcs7 && !padded.ends_with(std::string(count, padded.back())))) {
    throw std::invalid_argument("the cipher text's padding is malformed");
  }
  padded.resize(padded.size() - count);
  return padded;
}

}  // namespace

Rijndael::Rijndael(std::string_view key, std::string_view initialVector) {
  if (key.size() != kKeyBytes || initialVector.size() != kBlockBytes) {
    throw std::invalid_argument("a key and a vector are 32 bytes each");
  }
  vector = BlockAt(initialVector, 0);

  // Key and block are equally long, so each round key follows from the one before.
  roundKeys[0] = BlockAt(key, 0);
  uint8_t roundConstant = 1;
  for (int round = 1; round <= kRounds; ++round) {
    const Block& last = roundKeys[round - 1];
    Block& next = roundKeys[round];
    // The first column takes the last column of the previous key, rotated by one byte and
    // substituted.
    for (int i = 0; i < 4; ++i) next[i] = last[i] ^ kSubstitute[last[28 + (i + 1) % 4]];
    next[0] ^= roundConstant;
    for (size_t i = 4; i < kBlockBytes; ++i) {
      const bool isMiddleColumn = i / 4 == kColumns / 2;
      // Reads bytes written four steps earlier in the same key, so the loop must run upwards. The
      // middle column has an extra substitution, without the rotation.
      next[i] = last[i] ^ (isMiddleColumn ? kSubstitute[next[i - 4]] : next[i - 4]);
    }
    // Runs 1, 2, 4 and so on to 0x80 in round 8, then wraps within the field to 0x1b in round 9.
    roundConstant = Double(roundConstant);
  }
}

std::string Rijndael::Encrypt(std::string_view plain, CipherPadding padding) const {
  std::string bytes = Pad(plain, padding);
  // Each call starts from the stored vector again, so separate messages do not chain into one
  // another.
  Block previous = vector;
  for (size_t at = 0; at < bytes.size(); at += kBlockBytes) {
    previous = encryptBlock(Xor(BlockAt(bytes, at), previous));
    std::memcpy(bytes.data() + at, previous.data(), kBlockBytes);
  }
  return bytes;
}

std::string Rijndael::Decrypt(std::string_view cipher, CipherPadding padding) const {
  if (cipher.empty() || cipher.size() % kBlockBytes != 0) {
    throw std::invalid_argument("the cipher text is not a whole number of blocks");
  }
  std::string bytes(cipher.size(), '\0');
  Block previous = vector;
  for (size_t at = 0; at < cipher.size(); at += kBlockBytes) {
    const Block block = BlockAt(cipher, at);
    std::memcpy(bytes.data() + at, Xor(decryptBlock(block), previous).data(), kBlockBytes);
    // The chain runs over cipher blocks, not over the decrypted text.
    previous = block;
  }
  return Unpad(std::move(bytes), padding);
}

Rijndael::Block Rijndael::encryptBlock(Block state) const {
  state = Xor(state, roundKeys[0]);
  for (int round = 1; round <= kRounds; ++round) {
    Block shifted;
    for (size_t i = 0; i < kBlockBytes; ++i) shifted[i] = kSubstitute[state[kShiftSource[i]]];
    // The last round leaves out the column mixing, and decryptBlock skips the unmixing in the same
    // round.
    state = Xor(round < kRounds ? MixColumns(shifted) : shifted, roundKeys[round]);
  }
  return state;
}

Rijndael::Block Rijndael::decryptBlock(Block state) const {
  for (int round = kRounds; round >= 1; --round) {
    Block shifted = Xor(state, roundKeys[round]);
    if (round < kRounds) shifted = UnmixColumns(shifted);
    // Writes to the places that encryptBlock reads from, which undoes shift and substitution in
    // one pass.
    for (size_t i = 0; i < kBlockBytes; ++i) state[kShiftSource[i]] = kUnsubstitute[shifted[i]];
  }
  return Xor(state, roundKeys[0]);
}

}  // namespace engine
