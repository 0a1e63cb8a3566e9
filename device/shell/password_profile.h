#pragma once
// Where password protection keeps its settings: the profile values
// "PasswordActive" (0 = off) and "PasswordValue" (the verifier; empty = no
// password set) of section "Configuration".

#include <string>

#include "platform/sys/profile_store.h"

namespace shell {

inline bool PasswordActive(sys::ProfileStore& profile) {
  return profile.GetProfileInt(u"Configuration", u"PasswordActive", 0) != 0;
}
inline bool StorePasswordActive(sys::ProfileStore& profile, bool active) {
  return profile.WriteProfileInt(u"Configuration", u"PasswordActive", active ? 1 : 0);
}
inline std::u16string StoredPassword(sys::ProfileStore& profile) {
  return profile.GetProfileString(u"Configuration", u"PasswordValue", u"");
}
inline bool StorePassword(sys::ProfileStore& profile, std::u16string_view verifier) {
  return profile.WriteProfileString(u"Configuration", u"PasswordValue", verifier);
}

}  // namespace shell
