/*
 * Checks that AtomicFile replaces its target completely or not at all. Create, Write and Commit
 * run in that order, and until Commit succeeds the target keeps its old bytes. Faults injected at
 * each step, and a file dropped without Commit, must leave no temporary file in the folder.
 */
#include "connector/backup/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace connector::backup {
namespace {

// A file that cannot be opened reads as an empty string.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts every entry, so a leftover temporary file shows as one too many.
int FilesIn(const std::filesystem::path& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

class FailAt : public FileFaults {
 public:
  explicit FailAt(FileStep step) : step_(step) {}
  bool Fails(FileStep step) override { return step == step_; }

 private:
  FileStep step_;
};

TEST(AtomicFile, ReplacesTheTargetOnlyAtCommitWithModeSixHundred) {
  testing_support::TempDir dir;
  const auto target = dir / "backup.ovb";
  std::ofstream(target) << "old";
  AtomicFile file(target);
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Write("new"));
  EXPECT_EQ(Contents(target), "old");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(FilesIn(dir.path()), 1);
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicFile, AFailedStepLeavesTheOldFileAndNoTemporaryFile) {
  for (FileStep step : {FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
    testing_support::TempDir dir;
    const auto target = dir / "backup.ovb";
    std::ofstream(target) << "old";
    FailAt faults(step);
    {
      // The inner block ends the file's life before the folder is counted, since its destructor
      // may be what removes the temporary file.
      AtomicFile file(target, &faults);
      const bool written = file.Create() && file.Write("new") && file.Commit();
      EXPECT_FALSE(written) << static_cast<int>(step);
    }
    EXPECT_EQ(Contents(target), "old");
    EXPECT_EQ(FilesIn(dir.path()), 1) << static_cast<int>(step);
  }
}

TEST(AtomicFile, AFileLeftUncommittedTakesItsTemporaryFileAlong) {
  testing_support::TempDir dir;
  {
    AtomicFile file(dir / "backup.ovb");
    ASSERT_TRUE(file.Create());
    ASSERT_TRUE(file.Write("partial"));
  }
  EXPECT_EQ(FilesIn(dir.path()), 0);
}

}  // namespace
}  // namespace connector::backup
