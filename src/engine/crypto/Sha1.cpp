/*
 * Computes SHA-1 digests with OpenSSL, either in one call or piece by piece, and writes both out
 * through the same hex function. The piecewise form keeps its OpenSSL context in a state object
 * that the header only declares.
 */
#include "engine/crypto/Sha1.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

namespace engine {
namespace {

std::string hex(const std::array<unsigned char, SHA_DIGEST_LENGTH>& digest) {
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
  SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return hex(digest);
}

struct Sha1::State {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Sha1::Sha1() : state(std::make_unique<State>()) {
  EVP_DigestInit_ex(state->context.get(), EVP_sha1(), nullptr);
}

// Defined here because unique_ptr needs the complete State to destroy it.
Sha1::~Sha1() = default;

void Sha1::Add(std::string_view bytes) { EVP_DigestUpdate(state->context.get(), bytes.data(), bytes.size()); }

std::string Sha1::Hex() const {
  State copy;
  // Finishing a digest ends its context, so a copy is finished instead. Add can go on afterwards,
  // and Hex can be called again.
  EVP_MD_CTX_copy_ex(copy.context.get(), state->context.get());
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
  EVP_DigestFinal_ex(copy.context.get(), digest.data(), nullptr);
  return hex(digest);
}

}  // namespace engine
