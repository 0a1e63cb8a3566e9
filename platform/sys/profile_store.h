#pragma once
// The profile store: named values grouped in sections, kept in an ini file in
// UTF-8 (registry.ini of the device folder). A value's full section is
// key + "\" + application name + "\" + section, e.g.
// [Quorvix\Talvero\Talvero \Configuration]; with no key set, only the section.
//
// Every read reads the file again (another process may have written it). Every
// write reads it again, changes the one value and replaces the whole file
// atomically; the other sections, entries and comments are kept exactly as
// they were. A missing file reads as empty; unreadable lines are ignored by
// reads and left out by the next write. Section and entry names match
// without regard to ASCII case, as registry names do.
//
// Values may hold any text: newlines, backslashes, tabs and blanks at either
// end are escaped in the file and read back identically.
//
// REQUIRES for writes (else they return false): a section name without line
// breaks; an entry name that is not empty, holds no '=' or line break, has no
// blank at either end and does not start with '[', ';' or '#'. The folder of
// the ini file must exist.

#include <filesystem>
#include <string>
#include <string_view>

namespace sys {

class ProfileStore {
 public:
  explicit ProfileStore(std::filesystem::path iniFile);

  void SetRegistryKey(std::u16string key);         // e.g. u"Quorvix\\Talvero"
  void SetApplicationName(std::u16string name);    // e.g. u"Talvero "

  // The value when present and a whole decimal int; else defaultValue.
  int GetProfileInt(std::u16string_view section, std::u16string_view entry,
                    int defaultValue) const;
  std::u16string GetProfileString(std::u16string_view section, std::u16string_view entry,
                                  std::u16string_view defaultValue) const;

  // false when a name is not allowed or the file could not be replaced (the
  // old file is then left as it was).
  bool WriteProfileInt(std::u16string_view section, std::u16string_view entry, int value);
  bool WriteProfileString(std::u16string_view section, std::u16string_view entry,
                          std::u16string_view value);

 private:
  std::string FullSectionName(std::u16string_view section) const;

  std::filesystem::path iniFile_;
  std::u16string registryKey_;
  std::u16string applicationName_;
};

}  // namespace sys
