/*
 * Holds the cipher, Base64, SHA-1 and UTF-8 helpers to fixed answers and to the input they must
 * refuse. One cipher with a fixed key and vector serves the tests that encrypt, so the recorded
 * texts stay reproducible.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Rijndael.h"
#include "engine/crypto/Sha1.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

const Rijndael& Cipher() {
  static const Rijndael cipher("0123456789abcdefghijklmnopqrstuv", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  return cipher;
}

TEST(Rijndael, GivesTheKnownAnswers) {
  // Blocks are 32 bytes and Pkcs7 adds at least one byte: the empty text gives one block, the
  // 32-byte text two, the second all padding.
  const std::pair<std::string, std::string> answers[] = {
      {"", "bpLeTa5vEm7YZiCcg0p7wlqjodKbHwAF9yYD4rc/52g="},
      {"Tumbrelix", "IhlpSHYWrMehw8mBR6/KtW6exIzeQrCn7r2G6W+F200="},
      {"0123456789abcdef0123456789abcdef",
       "SqlOrWZacdS6qa6YAM4KIc0lCMXkAa0VRzRXPWP1SSLX/Vfm7FigsC6OWE4keoFjk/prFbJ6SF6QUcVqDPWxYQ=="},
      {R"({"Gold":1250.0,"Name":"한국어 ภาษาไทย","Stage":2000})",
       "/ZkyoBHlfCCpE4K2OSEU4xbTMAJ8g/smw7BjPBozPCZzRfvNXhlGrNDQ3Mql1/3vNbduCi5b1bLXRxtXn5/"
       "A7i82wai+Mu5tKr2GdmZS5LSItSI8hSXgG1g9IdGRgeDm"},
  };
  for (const auto& [plain, enciphered] : answers) {
    EXPECT_EQ(ToBase64(Cipher().Encrypt(plain, CipherPadding::Pkcs7)), enciphered);
    EXPECT_EQ(Cipher().Decrypt(FromBase64(enciphered), CipherPadding::Pkcs7), plain);
  }
}

TEST(Rijndael, RefusesWhatItCannotHaveWritten) {
  // The first block alone, so that these bytes are taken for the padding.
  const auto endingIn = [](std::string tail) {
    // The text fills a block of 32, so its real padding goes to a second block, which the cut
    // drops.
    return Cipher().Encrypt(std::string(32 - tail.size(), 'a') + tail, CipherPadding::Pkcs7).substr(0, 32);
  };
  // The last byte, 2, is the count. Iso10126 ignores the other padding byte, so the x is dropped
  // too; Pkcs7 wants that byte to be 2 as well.
  EXPECT_EQ(Cipher().Decrypt(endingIn("x\2"), CipherPadding::Iso10126), std::string(30, 'a'));
  EXPECT_THROW(Cipher().Decrypt(endingIn("x\2"), CipherPadding::Pkcs7), std::invalid_argument);
  // Counts of 0 and 33 lie outside 1 to 32, and lengths of 0 and 33 are no whole number of blocks
  // above zero.
  for (const std::string& bad : {endingIn({'\0'}), endingIn({33}), std::string(), std::string(33, 'a')}) {
    EXPECT_THROW(Cipher().Decrypt(bad, CipherPadding::Iso10126), std::invalid_argument);
  }
  EXPECT_THROW(Rijndael(std::string(32, 'k'), std::string(16, 'v')), std::invalid_argument);
}

TEST(Base64, SkipsWhiteSpaceAndRefusesTheRest) {
  EXPECT_EQ(FromBase64("Zm9v\r\nYg==\n"), "foob");
  EXPECT_EQ(FromBase64(""), "");
  for (const char* bad : {"Zm9", "Zm=v", "Z===", "Zg==Zg==", "{\"a\"", "Zm9v----"}) {
    EXPECT_THROW(FromBase64(bad), std::invalid_argument) << bad;
  }
}

TEST(Sha1, GivesTheKnownAnswer) { EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"); }

TEST(Utf8, OnlyBrokenSequencesAreReplaced) {
  EXPECT_EQ(MendUtf8("aé한😀"), "aé한😀");
  EXPECT_EQ(MendUtf8("x\xff y\xe2\x82"), "x� y�");
  // An encoded surrogate, U+D800: it gives one replacement per byte, unlike the cut-off sequence
  // above, which gives one in all.
  EXPECT_EQ(MendUtf8("\xed\xa0\x80"), "���");
}

}  // namespace
}  // namespace engine
