// The run's report files go when the run ends, whatever became of them.

#include "platform/sys/report_file_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

TEST(sysReportFileList, DeletesItsFilesAtTheEndOfTheRun) {
  testing_support::TempDir dir;
  const std::filesystem::path kept = dir / "other.rtf";
  std::ofstream(kept) << "x";
  {
    sys::ReportFileList files(dir / "temp");
    EXPECT_EQ(files.folder(), dir / "temp");
    std::ofstream(dir / "a.rtf") << "x";
    files.Add(dir / "a.rtf");
    files.Add(dir / "already-gone.rtf");
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "a.rtf"));
  EXPECT_TRUE(std::filesystem::exists(kept));
}

}  // namespace
