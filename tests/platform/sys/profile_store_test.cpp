/*
 * Checks a store of settings kept in an INI file, where registry key, application name and section
 * together form the section heading. The fixture gives each test a fresh folder and a store with
 * both names set; no file exists until something is written. Tests either go through the store and
 * inspect the raw bytes, or write the bytes by hand and read them through the store. Reads fall
 * back to the caller's default, while writes report failure and leave the file as it was.
 */
#include "platform/sys/profile_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/sys/text.h"
#include "tests/support/temp_dir.h"

namespace {

class sysProfileStore : public testing::Test {
 protected:
  sysProfileStore() : store_(ini_) {
    store_.SetRegistryKey(u"Quorvix\\Talvero");
    // The trailing blank is part of the name: without it the store addresses another section.
    store_.SetApplicationName(u"Talvero ");
  }

  std::string ReadIni() const {
    std::ifstream in(ini_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  void WriteIni(const std::string& text) const { std::ofstream(ini_, std::ios::binary) << text; }

  // Members are built in the order of declaration, and each of these three needs the one before
  // it.
  testing_support::TempDir folder_;
  std::filesystem::path ini_ = folder_ / "registry.ini";
  sys::ProfileStore store_;
};

TEST_F(sysProfileStore, MissingFileReadsAsDefaults) {
  EXPECT_EQ(store_.GetProfileInt(u"Configuration", u"Count", 7), 7);
  EXPECT_EQ(store_.GetProfileString(u"Configuration", u"Name", u"none"), u"none");
  EXPECT_FALSE(std::filesystem::exists(ini_));
}

TEST_F(sysProfileStore, WritesUnderTheFullSectionName) {
  ASSERT_TRUE(store_.WriteProfileInt(u"Configuration", u"Count", -12));
  ASSERT_TRUE(store_.WriteProfileString(u"Configuration", u"Name", u"Caf\u00E9 \u20AC"));
  EXPECT_EQ(ReadIni(), "[Quorvix\\Talvero\\Talvero \\Configuration]\nCount=-12\nName=Caf\xC3\xA9 \xE2\x82\xAC\n");
  EXPECT_EQ(store_.GetProfileInt(u"Configuration", u"Count", 0), -12);
  // Section and entry names match regardless of case.
  EXPECT_EQ(store_.GetProfileString(u"configuration", u"NAME", u""), u"Caf\u00E9 \u20AC");
  EXPECT_EQ(store_.GetProfileString(u"Other", u"Name", u"none"), u"none");

  sys::ProfileStore otherApplication(ini_);
  otherApplication.SetRegistryKey(u"Quorvix\\Talvero");
  otherApplication.SetApplicationName(u"Talvero");  // no trailing blank: another application
  EXPECT_EQ(otherApplication.GetProfileInt(u"Configuration", u"Count", 5), 5);
}

// Line breaks, outer blanks and backslashes would be lost or misread in a plain INI line, so they
// have to be escaped on writing. All values are written before the first is read, which also shows
// that none disturbs another.
TEST_F(sysProfileStore, AnyValueReadsBackIdentically) {
  const std::u16string values[] = {
      u"a\nb", u"  x ", u"=", u"[x]", u"back\\slash", u"\\n", u"ends\\", u"\ttab\t", u"", u" ",
      u"; not a comment", u"a\r\nb", u"\u4E2D\U0001D11E",
  };
  for (std::size_t i = 0; i < std::size(values); ++i) {
    ASSERT_TRUE(store_.WriteProfileString(u"Values", u"V" + sys::FromUtf8(std::to_string(i)), values[i]));
  }
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(store_.GetProfileString(u"Values", u"V" + sys::FromUtf8(std::to_string(i)), u"missing"), values[i])
        << i;
  }
}

// The section appears twice, and both parts count as one. Count and Late change where they stand,
// New joins the first part after its last entry, and Fresh is appended after a blank line.
// Untouched lines keep their own line endings, rewritten ones end in a plain newline, and the line
// without an equals sign disappears.
TEST_F(sysProfileStore, RewriteChangesOnlyTheOneValueAndDropsUnreadableLines) {
  const std::string before =
      "; written by hand\r\n"
      "[Quorvix\\Talvero\\Talvero \\Configuration]\r\n"
      "Count = 3\r\n"
      "not a line of ours\n"
      "Other=kept \\s\n"
      "\n"
      "[Quorvix\\Talvero\\Other\\Configuration]\n"
      "Count=99\n"
      "[Quorvix\\Talvero\\Talvero \\Configuration]\n"
      "Late=second part";
  WriteIni(before);
  EXPECT_EQ(store_.GetProfileInt(u"Configuration", u"Count", 0), 3);
  EXPECT_EQ(store_.GetProfileString(u"Configuration", u"Late", u""), u"second part");

  ASSERT_TRUE(store_.WriteProfileInt(u"Configuration", u"Count", 4));
  ASSERT_TRUE(store_.WriteProfileString(u"Configuration", u"Late", u"changed"));
  ASSERT_TRUE(store_.WriteProfileString(u"Configuration", u"New", u"n"));
  ASSERT_TRUE(store_.WriteProfileString(u"Fresh", u"F", u"f"));
  EXPECT_EQ(ReadIni(),
            "; written by hand\r\n"
            "[Quorvix\\Talvero\\Talvero \\Configuration]\r\n"
            "Count=4\n"
            "Other=kept \\s\n"
            "New=n\n"
            "\n"
            "[Quorvix\\Talvero\\Other\\Configuration]\n"
            "Count=99\n"
            "[Quorvix\\Talvero\\Talvero \\Configuration]\n"
            "Late=changed\n"
            "\n"
            "[Quorvix\\Talvero\\Talvero \\Fresh]\n"
            "F=f\n");
  // The escape \s stands for a blank, so the value ends in two: the plain one and the escaped one.
  EXPECT_EQ(store_.GetProfileString(u"Configuration", u"Other", u""), u"kept  ");
}

// The default -1 marks refusal: trailing letters, an empty value and a number too large for an int
// all give it. Blanks around the number are allowed.
TEST_F(sysProfileStore, IntsAreWholeDecimalNumbersOrTheDefault) {
  WriteIni("[Quorvix\\Talvero\\Talvero \\S]\nA= 42 \nB=12abc\nC=\nD=x\nE=99999999999\nF=-7\n");
  const std::pair<const char16_t*, int> cases[] = {{u"A", 42}, {u"B", -1}, {u"C", -1},
                                                   {u"D", -1}, {u"E", -1}, {u"F", -7}};
  for (const auto& [entry, expected] : cases) {
    EXPECT_EQ(store_.GetProfileInt(u"S", entry, -1), expected) << sys::ToUtf8(entry);
  }
}

// Each name would read back differently: an equals sign ends it early, outer blanks get trimmed, a
// line break splits the line, and a leading bracket, semicolon or hash looks like a heading or
// comment.
TEST_F(sysProfileStore, NamesThatCannotBeStoredAreRefused) {
  ASSERT_TRUE(store_.WriteProfileInt(u"S", u"A", 1));
  const std::string before = ReadIni();
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"S", u""},  {u"S", u"a=b"}, {u"S", u"a\nb"}, {u"S", u" a"}, {u"S", u"a "},
      {u"S", u"[a"}, {u"S", u";a"}, {u"S", u"#a"},   {u"S\nT", u"A"},
  };
  for (const auto& [section, entry] : cases) {
    EXPECT_FALSE(store_.WriteProfileInt(section, entry, 2)) << sys::ToUtf8(section) << '/' << sys::ToUtf8(entry);
  }
  EXPECT_EQ(ReadIni(), before);
}

TEST_F(sysProfileStore, RewriteIsAtomicAndSeenByOtherStores) {
  sys::ProfileStore other(ini_);
  other.SetRegistryKey(u"Quorvix\\Talvero");
  other.SetApplicationName(u"Talvero ");
  for (int value = 0; value < 3; ++value) {
    ASSERT_TRUE(other.WriteProfileInt(u"S", u"A", value));
    // The fixture's store must see each new value, so it cannot answer from a copy read earlier.
    EXPECT_EQ(store_.GetProfileInt(u"S", u"A", -1), value);
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) files.push_back(entry.path());
  EXPECT_EQ(files, std::vector<std::filesystem::path>{ini_});
}

TEST_F(sysProfileStore, FailedWriteLeavesNothingBehind) {
  sys::ProfileStore missingFolder(folder_ / "absent" / "registry.ini");
  EXPECT_FALSE(missingFolder.WriteProfileInt(u"S", u"A", 1));

  // The replacement cannot take the place of a folder. Reading it gives the default, and the
  // folder stays the only entry.
  std::filesystem::create_directory(ini_);  // a folder where the file should be
  EXPECT_FALSE(store_.WriteProfileInt(u"S", u"A", 1));
  EXPECT_EQ(store_.GetProfileInt(u"S", u"A", -1), -1);
  EXPECT_TRUE(std::filesystem::is_directory(ini_));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

}  // namespace
