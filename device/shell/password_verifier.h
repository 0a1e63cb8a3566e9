#pragma once
// The password's verifier as the profile value "PasswordValue" keeps it: a
// random salt of 16 bytes and the PBKDF2-HMAC-SHA-256 digest (32 bytes) of the
// password's UTF-16LE bytes with that salt, 600,000 iterations, both in
// lower-case hexadecimal joined by one colon (32 hex digits, colon, 64 hex
// digits). The iteration count is not stored, so it stays fixed for good.
//
// A stored value of any other form (an old plain password, a damaged value)
// is taken as a password in plain text: it matches only the same text. Both
// compares take the same time whatever the texts hold. The password itself
// is kept nowhere.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace shell {

inline constexpr int kPasswordIterations = 600'000;
inline constexpr std::size_t kPasswordSaltBytes = 16;

// Fills `salt` with random bytes; false when none can be drawn.
using SaltSource = bool (*)(std::span<unsigned char> salt);
// The system's random generator (OpenSSL's RAND_bytes).
bool DrawRandomSalt(std::span<unsigned char> salt);

// A new verifier of `password` with a salt from `salt_source`; empty when no
// salt can be drawn or the digest cannot be made.
std::u16string MakePasswordVerifier(std::u16string_view password,
                                    SaltSource salt_source = &DrawRandomSalt);

// Whether `stored` has the verifier's form (lower-case hexadecimal only).
bool IsPasswordVerifier(std::u16string_view stored);

// Whether `typed` matches `stored`: for a verifier, the digest of `typed`
// with the stored salt equals the stored digest; for anything else, `typed`
// equals `stored` exactly (case matters; empty matches empty).
bool PasswordMatches(std::u16string_view stored, std::u16string_view typed);

}  // namespace shell
