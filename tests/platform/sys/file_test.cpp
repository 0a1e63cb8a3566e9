/*
 * Checks the two ways of writing files: creating one that must not exist yet, through a File that
 * owns the open handle, and replacing a whole file in one step. The tests work in temporary
 * folders and look at contents, modes and the number of entries, which reveals temporary files
 * left behind.
 */
#include "platform/sys/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::size_t CountEntries(const std::filesystem::path& folder) {
  // The braces make a default-constructed iterator, which marks the end. Hidden files count too.
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(sysFile, CreateExclusiveMakesAPrivateNewFile) {
  testing_support::TempDir folder;
  const auto path = folder / "new.txt";
  sys::File file = sys::CreateExclusive(path);
  ASSERT_TRUE(file.IsValid());
  EXPECT_TRUE(file.Write("hello"));

  sys::File moved = std::move(file);
  // Moving hands over the handle and leaves the source invalid. After Close, a second Close and a
  // Write both report failure.
  EXPECT_FALSE(file.IsValid());
  EXPECT_TRUE(moved.Close());
  EXPECT_FALSE(moved.Close());
  EXPECT_FALSE(moved.Write("more"));

  EXPECT_EQ(ReadFile(path), "hello");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A link counts as existing even when its target does not, so nothing is created through the
// dangling one.
TEST(sysFile, CreateExclusiveRefusesWhatExistsAndNeverFollowsLinks) {
  testing_support::TempDir folder;
  const auto existing = folder / "existing.txt";
  WriteFile(existing, "keep");
  const auto linkToExisting = folder / "link";
  const auto danglingLink = folder / "dangling";
  std::filesystem::create_symlink(existing, linkToExisting);
  std::filesystem::create_symlink(folder / "would-be-created", danglingLink);

  for (const auto& path : {existing, linkToExisting, danglingLink}) {
    EXPECT_FALSE(sys::CreateExclusive(path).IsValid()) << path;
  }
  EXPECT_EQ(ReadFile(existing), "keep");
  EXPECT_FALSE(std::filesystem::exists(folder / "would-be-created"));
}

TEST(sysFile, WriteFileAtomicallyReplacesTheWholeFile) {
  testing_support::TempDir folder;
  const auto path = folder / "data.ini";
  // The first text is the longer one: overwriting in place without truncation would leave its tail
  // behind the second.
  ASSERT_TRUE(sys::WriteFileAtomically(path, "first, longer content"));
  ASSERT_TRUE(sys::WriteFileAtomically(path, "second"));
  EXPECT_EQ(ReadFile(path), "second");
  EXPECT_EQ(CountEntries(folder.path()), 1u);  // no temporary file left
}

// A rename onto the path replaces the link itself, whereas opening the path for writing would
// follow it and change the target.
TEST(sysFile, WriteFileAtomicallyReplacesALinkNotItsTarget) {
  testing_support::TempDir folder;
  const auto target = folder / "elsewhere.txt";
  WriteFile(target, "untouched");
  const auto path = folder / "data.ini";
  std::filesystem::create_symlink(target, path);

  ASSERT_TRUE(sys::WriteFileAtomically(path, "new"));
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(ReadFile(target), "untouched");
}

TEST(sysFile, FailedAtomicWriteLeavesNoTemporaryFile) {
  testing_support::TempDir folder;
  EXPECT_FALSE(sys::WriteFileAtomically(folder / "absent" / "data.ini", "x"));

  const auto occupied = folder / "occupied";
  std::filesystem::create_directory(occupied);
  WriteFile(occupied / "inside", "keep");
  EXPECT_FALSE(sys::WriteFileAtomically(occupied, "x"));  // rename cannot replace a folder
  // The one entry is the occupied folder, so both failed writes have removed whatever they
  // created.
  EXPECT_EQ(CountEntries(folder.path()), 1u);
  EXPECT_EQ(ReadFile(occupied / "inside"), "keep");
}

}  // namespace
