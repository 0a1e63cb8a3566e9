/*
 * Makes and checks password verifiers. MakePasswordVerifier draws a salt, derives the digest and
 * writes both as hexadecimal; PasswordMatches reads the salt back, derives again from the typed
 * text and compares digests. IsPasswordVerifier chooses between that path and the plain compare,
 * and it is also what makes the unchecked parsing valid. The byte order, iteration count and digit
 * case are part of the stored form: changing one of them makes existing verifiers stop matching.
 */
#include "device/shell/password_verifier.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <optional>
#include <vector>

namespace shell {
namespace {

constexpr std::size_t kDigestBytes = 32;
constexpr std::size_t kSaltDigits = 2 * kPasswordSaltBytes;
// 32 salt digits, the colon and 64 digest digits: 97 characters.
constexpr std::size_t kVerifierLength = kSaltDigits + 1 + 2 * kDigestBytes;
constexpr char16_t kHexDigits[] = u"0123456789abcdef";

using Digest = std::array<unsigned char, kDigestBytes>;

// Splits each unit by shifts, low byte first, so the result is the same on a machine of any byte
// order: u'A' (0x0041) gives 41 00.
std::vector<unsigned char> Utf16LeBytes(std::u16string_view text) {
  std::vector<unsigned char> bytes;
  bytes.reserve(2 * text.size());
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<unsigned char>(unit & 0xff));
    bytes.push_back(static_cast<unsigned char>(unit >> 8));
  }
  return bytes;
}

// Runs the slow derivation once. The result is empty when OpenSSL reports failure, which callers
// must keep apart from a digest.
std::optional<Digest> DeriveDigest(std::u16string_view password,
                                   std::span<const unsigned char> salt) {
  const std::vector<unsigned char> bytes = Utf16LeBytes(password);
  Digest digest{};
  // OpenSSL wants a pointer even for an empty password.
  static const char kEmpty = 0;
  const char* data = bytes.empty() ? &kEmpty : reinterpret_cast<const char*>(bytes.data());
  if (PKCS5_PBKDF2_HMAC(data, static_cast<int>(bytes.size()), salt.data(),
                        static_cast<int>(salt.size()), kPasswordIterations, EVP_sha256(),
                        static_cast<int>(digest.size()), digest.data()) != 1) {
    return std::nullopt;
  }
  return digest;
}

void AppendHex(std::u16string& out, std::span<const unsigned char> bytes) {
  for (const unsigned char byte : bytes) {
    out.push_back(kHexDigits[byte >> 4]);
    out.push_back(kHexDigits[byte & 0x0f]);
  }
}

// Gives -1 for anything but a lower-case digit. Upper case is refused on purpose of form: "AB" in
// a stored value makes it plain text, not a verifier.
int HexValue(char16_t digit) {
  if (digit >= u'0' && digit <= u'9') return digit - u'0';
  if (digit >= u'a' && digit <= u'f') return digit - u'a' + 10;
  return -1;
}

// The bytes of lower-case hexadecimal `digits`. REQUIRES: a verifier's part.
template <std::size_t N>
std::array<unsigned char, N> ParseHex(std::u16string_view digits) {
  std::array<unsigned char, N> bytes{};
  for (std::size_t i = 0; i < N; ++i) {
    // Two digits make one byte, the high half first: "3a" gives 3 << 4 | 10 = 58. A -1 from
    // HexValue would go unnoticed here, hence the precondition.
    bytes[i] = static_cast<unsigned char>(HexValue(digits[2 * i]) << 4 | HexValue(digits[2 * i + 1]));
  }
  return bytes;
}

// A plain compare that takes the same time wherever the texts differ, and
// does not depend on their lengths beyond hashing them.
bool PlainMatches(std::u16string_view stored, std::u16string_view typed) {
  Digest a{};
  Digest b{};
  const std::vector<unsigned char> stored_bytes = Utf16LeBytes(stored);
  const std::vector<unsigned char> typed_bytes = Utf16LeBytes(typed);
  SHA256(stored_bytes.data(), stored_bytes.size(), a.data());
  SHA256(typed_bytes.data(), typed_bytes.size(), b.data());
  // Both digests have 32 bytes, so the compare needs no length check of its own.
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool DrawRandomSalt(std::span<unsigned char> salt) {
  return RAND_bytes(salt.data(), static_cast<int>(salt.size())) == 1;
}

std::u16string MakePasswordVerifier(std::u16string_view password, SaltSource salt_source) {
  std::array<unsigned char, kPasswordSaltBytes> salt{};
  // A null source counts as a failed draw. No verifier is ever made with the zero-filled array.
  if (!salt_source || !salt_source(salt)) return {};
  const std::optional<Digest> digest = DeriveDigest(password, salt);
  if (!digest) return {};
  std::u16string verifier;
  verifier.reserve(kVerifierLength);
  AppendHex(verifier, salt);
  verifier.push_back(u':');
  AppendHex(verifier, *digest);
  return verifier;
}

bool IsPasswordVerifier(std::u16string_view stored) {
  // The length test comes first, since it makes the index of the colon (32) valid even for an
  // empty value.
  if (stored.size() != kVerifierLength || stored[kSaltDigits] != u':') return false;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (i != kSaltDigits && HexValue(stored[i]) < 0) return false;
  }
  return true;
}

bool PasswordMatches(std::u16string_view stored, std::u16string_view typed) {
  // Must stay ahead of the parsing below, which reads fixed positions without checking length or
  // digits.
  if (!IsPasswordVerifier(stored)) return PlainMatches(stored, typed);
  const auto salt = ParseHex<kPasswordSaltBytes>(stored.substr(0, kSaltDigits));
  const auto expected = ParseHex<kDigestBytes>(stored.substr(kSaltDigits + 1));
  const std::optional<Digest> digest = DeriveDigest(typed, salt);
  // A failed derivation counts as no match.
  return digest && CRYPTO_memcmp(digest->data(), expected.data(), expected.size()) == 0;
}

}  // namespace shell
