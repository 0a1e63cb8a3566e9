// Documents are named only when complete, never over another file, and
// leave nothing behind when they cannot be written.

#include "platform/sys/document_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Sorted because directory iteration has no fixed order, and callers compare whole lists.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A file that cannot be opened reads as empty text, just like an empty file.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Numbers 0 and 1 are taken, so the document becomes number 2. The name appears at Finish; until
// then the text sits in a temporary file in the same folder, the third entry counted below.
TEST(sysDocumentFile, TakesTheFirstFreeNumberWhenComplete) {
  testing_support::TempDir dir;
  const fs::path folder = dir / "temp";
  fs::create_directory(folder);
  std::ofstream(folder / "Quorvix0.rtf") << "kept";
  std::ofstream(folder / "Quorvix1.rtf") << "kept";
  sys::DocumentFile file(folder, "Quorvix");
  ASSERT_TRUE(file.IsOpen());
  file.Write("{\\rtf1 ");
  EXPECT_EQ(Names(folder).size(), 3u) << "only a temporary file so far";
  file.Write(std::string(200'000, 'x'));  // more than one block
  file.Write("}");
  const fs::path name = file.Finish();
  EXPECT_EQ(name, folder / "Quorvix2.rtf");
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"Quorvix0.rtf", "Quorvix1.rtf", "Quorvix2.rtf"}));
  EXPECT_EQ(Contents(folder / "Quorvix0.rtf"), "kept");
  // The three writes add up: 7 + 200,000 + 1 bytes.
  EXPECT_EQ(Contents(name).size(), 200'008u);
  struct stat info {};
  ASSERT_EQ(::stat(name.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u) << "a document is never executable nor open to others";
}

TEST(sysDocumentFile, MakesAMissingFolderPrivate) {
  testing_support::TempDir dir;
  // Under this mask an ordinary new folder would be 0755, so the check for 0700 means something.
  // The old mask returns right after the constructor, before an assertion can leave the test.
  const mode_t old = ::umask(022);
  sys::DocumentFile file(dir / "temp", "Quorvix");
  ::umask(old);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Finish(), dir / "temp" / "Quorvix0.rtf");
  EXPECT_EQ(fs::status(dir / "temp").permissions(), fs::perms::owner_all);
}

TEST(sysDocumentFile, LeavesNothingWhenItCannotBeWritten) {
  testing_support::TempDir dir;
  {  // the folder is a plain file
    std::ofstream(dir / "temp") << "not a folder";
    sys::DocumentFile file(dir / "temp", "Quorvix");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.Failed());
    // Writing after a failed open does nothing, and Finish reports the failure with an empty path.
    file.Write("ignored");
    EXPECT_EQ(file.Finish(), fs::path());
    EXPECT_EQ(Contents(dir / "temp"), "not a folder");
  }
  {  // the disk is full: writes past a file size limit fail
    const fs::path folder = dir / "full";
    sys::DocumentFile file(folder, "Quorvix");
    ASSERT_TRUE(file.IsOpen());
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // The copy keeps the hard limit. Lowering that too would stop an unprivileged process from
    // raising the soft limit again afterwards.
    struct rlimit small = old;
    small.rlim_cur = 1000;
    // By default SIGXFSZ ends the process; when it is ignored, a write past the limit fails with
    // an error instead.
    void (*oldHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    file.Write(std::string(100'000, 'x'));
    // Finish must run while the limit holds, since buffered bytes may reach the disk only here.
    // The checks wait until limit and handler are restored, so that a failure report is not cut
    // short.
    const fs::path name = file.Finish();
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(file.Failed());
    EXPECT_EQ(name, fs::path());
    EXPECT_TRUE(Names(folder).empty()) << "no file is left";
  }
  {  // a document given up is removed
    const fs::path folder = dir / "dropped";
    { sys::DocumentFile file(folder, "Quorvix"); file.Write("{\\rtf1"); }
    EXPECT_TRUE(Names(folder).empty());
  }
}

// Numbers run from 0 to 65535. With all of them taken the file still opens, because a name is
// sought only at the end; Finish then gives up and its temporary file goes.
TEST(sysDocumentFile, EndsWhenEveryNameIsTaken) {
  testing_support::TempDir dir;
  const fs::path folder = dir / "temp";
  fs::create_directory(folder);
  // Each stream is a temporary that closes at the end of the statement, so open descriptors do not
  // pile up.
  for (int n = 0; n < 65536; ++n) std::ofstream(folder / ("Quorvix" + std::to_string(n) + ".rtf"));
  sys::DocumentFile file(folder, "Quorvix");
  ASSERT_TRUE(file.IsOpen());
  file.Write("{\\rtf1}");
  EXPECT_EQ(file.Finish(), fs::path());
  EXPECT_EQ(Names(folder).size(), 65536u) << "nothing replaced, nothing left";
}

}  // namespace
