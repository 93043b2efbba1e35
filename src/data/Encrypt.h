// The game's ciphers and the store of their keys. Despite the names, the cipher is Rijndael with a 256-bit
// block, not AES.
//
// `kIndex` and `vIndex` name the key-store entries to use as key and vector, in hexadecimal. Cipher texts are
// base64. A bad index, or a text that does not decipher, throws.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/crypto/Rijndael.h"

namespace Encryption {

enum class ENCODEKEY { Hash, Content };
enum class DECRYPTRESULT { Success, Fail_Hash, Fail_Unknown };

class Encrypt {
 public:
  // A cipher text and the hash of its plain text.
  using Encoded = std::map<ENCODEKEY, std::string>;
  // Gets the plain text, or with Fail_Unknown what went wrong.
  using OnDecoded = std::function<void(DECRYPTRESULT, const std::string&)>;

  // Fills the key store from the text of the asset "GameAssets". Nothing with an index works before this.
  static void SetDummy(std::string_view dummys);
  static std::string GetKey(std::string_view index);
  static std::string GetInitialVector(std::string_view index);

  // With `isDirect` the two texts are the key and the vector themselves.
  static std::string EncryptAESPKCS7Padding(std::string_view input, std::string_view kIndex,
                                            std::string_view vIndex);
  static std::string DecryptAESPKCS7Padding(std::string_view input, std::string_view kIndex,
                                            std::string_view vIndex, bool isDirect = false);
  static Encoded EncodeEncryptPKCS7Padding(std::string_view plainText, std::string_view kIndex,
                                           std::string_view vIndex);

  // The same with ISO 10126 padding.
  static std::string EncryptAES(std::string_view input, std::string_view kIndex, std::string_view vIndex);
  static std::string DecryptAES(std::string_view input, std::string_view kIndex, std::string_view vIndex,
                                bool isDirect = false);
  static Encoded EncodeEncrypt(std::string_view plainText, std::string_view kIndex, std::string_view vIndex);
  static void DecodeEncrypt(const Encoded& encryptedDic, std::string_view kIndex, std::string_view vIndex,
                            const OnDecoded& onFinish);

  static std::string GetSHA1Hash(std::string_view input);
  // Ignores the hash's letter case.
  static bool VerifySHA1Hash(std::string_view input, std::string_view hash);

 private:
  static constexpr engine::CipherPadding paddingMode = engine::CipherPadding::Iso10126;

  static engine::Rijndael cipherFor(std::string_view kIndex, std::string_view vIndex, bool isDirect = false);

  static inline std::map<unsigned, std::string> dummysDic;
};

}  // namespace Encryption
