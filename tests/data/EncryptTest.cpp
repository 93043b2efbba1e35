/*
 * Pins down how keys and vectors are looked up, how the key store is decrypted and cut up, and how
 * a decoded text is told from a broken one. Saves depend on the looked-up values, so a change that
 * alters them makes old saves unreadable. The store test builds its own store: two settings give
 * the cipher, SetDummy installs the encrypted text, and GetKey reads entries by index.
 */
#include "data/Encrypt.h"

#include <nlohmann/json.hpp>

#include "engine/crypto/Base64.h"
#include "engine/storage/Settings.h"
#include "support/GameDataTest.h"

namespace {

using namespace Encryption;
using EncryptTest = GameDataTest;

TEST_F(EncryptTest, TheKeysOfExistingSavesNeverChange) {
  EXPECT_EQ(Encrypt::GetKey("2a"), "65829f89e7d8430dfb56bbc9a6176791");
  EXPECT_EQ(Encrypt::GetInitialVector("2B"), "8c64920975f604cbfa72c1e39c61ff49");
  // Indexes are bare hexadecimal in either case, without sign or prefix. "40" is 64 and lies past
  // the end.
  for (const char* bad : {"40", "", "-1", "0x1", "g"}) EXPECT_ANY_THROW(Encrypt::GetKey(bad)) << bad;
}

TEST_F(EncryptTest, TheKeyStoreIsCutIntoEntriesBetweenItsGaps) {
  // Each pair of digits, one up for the key and one down for the vector: "AAA..." and "BBB...".
  std::string first, second;
  // Hexadecimal 40 is 64, and one up is 65, the letter A. 43 is 67, and one down is 66, the letter
  // B.
  for (int i = 0; i < 32; ++i) first += "40", second += "43";
  engine::Settings::Override({{"firstOffer", first}, {"secondOffer", second}});
  const auto set = [](const std::string& store) {
    const engine::Rijndael cipher(std::string(32, 'A'), std::string(32, 'B'));
    Encrypt::SetDummy(engine::ToBase64(cipher.Encrypt(store, engine::CipherPadding::Iso10126)));
  };
  // 23 signs come first, then entries of 32 with gaps of 3, so entry 0 starts at 23 and entry 1 at
  // 58.
  const std::string store = std::string(23, '.') + std::string(32, 'x') + "..." + std::string(32, 'y');

  set(store);
  EXPECT_EQ(Encrypt::GetKey("0"), std::string(32, 'x'));
  EXPECT_ANY_THROW(Encrypt::GetKey("2"));

  EXPECT_ANY_THROW(Encrypt::SetDummy("not a store"));
  // A store that is refused leaves the one before it in use.
  EXPECT_EQ(Encrypt::GetKey("1"), std::string(32, 'y'));

  EXPECT_NO_THROW(set(store + "..."));
  // A gap may end the store, but one sign after it is an entry cut short.
  EXPECT_ANY_THROW(set(store + "...z"));
}

TEST_F(EncryptTest, DecodingTellsAWrongHashFromAnUnreadableText) {
  const auto decode = [](const Encrypt::Encoded& encoded) {
    std::pair<DECRYPTRESULT, std::string> outcome;
    Encrypt::DecodeEncrypt(encoded, "1a", "1b", [&](auto result, auto text) { outcome = {result, text}; });
    return outcome;
  };
  auto encoded = Encrypt::EncodeEncrypt("abc", "1A", "1B");
  EXPECT_EQ(decode(encoded), std::pair(DECRYPTRESULT::Success, std::string("abc")));

  // The SHA-1 of "abc" in capitals, so the comparison has to ignore case.
  encoded[ENCODEKEY::Hash] = "A9993E364706816ABA3E25717850C26C9CD0D89D";
  EXPECT_EQ(decode(encoded).first, DECRYPTRESULT::Success);
  encoded[ENCODEKEY::Hash][0] = 'B';
  // The text is handed over even though its hash is wrong.
  EXPECT_EQ(decode(encoded), std::pair(DECRYPTRESULT::Fail_Hash, std::string("abc")));
  encoded[ENCODEKEY::Content].resize(20);
  // The hash is still wrong here, but a text that cannot be decrypted is reported first.
  EXPECT_EQ(decode(encoded).first, DECRYPTRESULT::Fail_Unknown);
}

}  // namespace
