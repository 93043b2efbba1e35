/*
 * Encrypts text to Base64 and back, with keys and vectors named by their index in a key store.
 * SetDummy() has to fill that store, dummysDic, before any call that passes indexes; only isDirect
 * calls do without it. The Encode methods add a SHA-1 hash of the plain text, which
 * DecodeEncrypt() checks after decrypting.
 */
#include "data/Encrypt.h"

#include <stdexcept>

#include "data/KeyStore.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Sha1.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"

using engine::CipherPadding;

namespace Encryption {

void Encrypt::SetDummy(std::string_view dummys) {
  const std::string key = KeyStore::OwnKey(engine::Settings::Text("firstOffer"));
  const std::string vector = KeyStore::OwnVector(engine::Settings::Text("secondOffer"));
  // Passed as direct, because the store that indexes refer to is only now being read.
  const std::string store = DecryptAES(dummys, key, vector, true);

  // Cleared only after decryption, so a failure there leaves the earlier entries in place.
  dummysDic.clear();
  for (unsigned number = 0; KeyStore::EntryStart(number) < store.size(); ++number) {
    std::string entry = store.substr(KeyStore::EntryStart(number), KeyStore::kEntryLength);
    // substr() returns a shorter piece at the end of the text, which would otherwise pass as a
    // key.
    if (entry.size() < KeyStore::kEntryLength) throw std::out_of_range("the key store ends inside an entry");
    dummysDic.emplace(number, std::move(entry));
  }
}

// The index is hexadecimal, while entries are numbered from zero: "1f" finds entry 31.
std::string Encrypt::GetKey(std::string_view index) {
  const auto entry = dummysDic.find(KeyStore::ParseHex(index));
  if (entry == dummysDic.end()) throw std::out_of_range("the key store has no entry " + std::string(index));
  return entry->second;
}

std::string Encrypt::GetInitialVector(std::string_view index) { return GetKey(index); }

engine::Rijndael Encrypt::cipherFor(std::string_view kIndex, std::string_view vIndex, bool isDirect) {
  // Here the two arguments are the key and vector themselves, not indexes.
  if (isDirect) return {kIndex, vIndex};
  return {GetKey(kIndex), GetInitialVector(vIndex)};
}

std::string Encrypt::EncryptAESPKCS7Padding(std::string_view input, std::string_view kIndex,
                                            std::string_view vIndex) {
  return engine::ToBase64(cipherFor(kIndex, vIndex).Encrypt(input, CipherPadding::Pkcs7));
}

std::string Encrypt::DecryptAESPKCS7Padding(std::string_view input, std::string_view kIndex,
                                            std::string_view vIndex, bool isDirect) {
  return engine::MendUtf8(
      cipherFor(kIndex, vIndex, isDirect).Decrypt(engine::FromBase64(input), CipherPadding::Pkcs7));
}

Encrypt::Encoded Encrypt::EncodeEncryptPKCS7Padding(std::string_view plainText, std::string_view kIndex,
                                                    std::string_view vIndex) {
  return {{ENCODEKEY::Content, EncryptAESPKCS7Padding(plainText, kIndex, vIndex)},
          {ENCODEKEY::Hash, GetSHA1Hash(plainText)}};
}

// Uses paddingMode, so its output belongs with DecryptAES() and not with the Pkcs7 pair.
std::string Encrypt::EncryptAES(std::string_view input, std::string_view kIndex, std::string_view vIndex) {
  return engine::ToBase64(cipherFor(kIndex, vIndex).Encrypt(input, paddingMode));
}

std::string Encrypt::DecryptAES(std::string_view input, std::string_view kIndex, std::string_view vIndex,
                                bool isDirect) {
  return engine::MendUtf8(
      cipherFor(kIndex, vIndex, isDirect).Decrypt(engine::FromBase64(input), paddingMode));
}

Encrypt::Encoded Encrypt::EncodeEncrypt(std::string_view plainText, std::string_view kIndex,
                                        std::string_view vIndex) {
  return {{ENCODEKEY::Content, EncryptAES(plainText, kIndex, vIndex)},
          {ENCODEKEY::Hash, GetSHA1Hash(plainText)}};
}

// Reports through onFinish instead of throwing. The text is the decrypted content on Success and
// also on Fail_Hash, so check the result first; on Fail_Unknown it is the error's message.
void Encrypt::DecodeEncrypt(const Encoded& encryptedDic, std::string_view kIndex, std::string_view vIndex,
                            const OnDecoded& onFinish) {
  DECRYPTRESULT result;
  std::string text;
  try {
    // A missing entry makes at() throw, which ends as Fail_Unknown.
    const std::string& hash = encryptedDic.at(ENCODEKEY::Hash);
    text = DecryptAES(encryptedDic.at(ENCODEKEY::Content), kIndex, vIndex);
    result = VerifySHA1Hash(text, hash) ? DECRYPTRESULT::Success : DECRYPTRESULT::Fail_Hash;
  } catch (const std::exception& error) {
    result = DECRYPTRESULT::Fail_Unknown;
    text = error.what();
  }
  // Outside the try block, so an exception from the handler reaches the caller and is not taken
  // for a failed decryption.
  if (onFinish) onFinish(result, text);
}

std::string Encrypt::GetSHA1Hash(std::string_view input) { return engine::Sha1Hex(input); }

bool Encrypt::VerifySHA1Hash(std::string_view input, std::string_view hash) {
  // The given hash may be in upper or lower case.
  return GetSHA1Hash(input) == engine::ToLower(hash);
}

}  // namespace Encryption
