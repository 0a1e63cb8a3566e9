/*
 * Checks that documents are handed to xdg-open and programs started with their arguments intact,
 * or that requests are only logged when TALVERO_SHELL_LOG names a file. Small scripts stand in for
 * the real programs and record what they receive. Programs run on their own after the call
 * returns, so tests wait for the record before comparing.
 */
#include "platform/sys/shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A shell script at path that records its arguments, one a line, in
// path + ".args" (moved into place once complete).
void WriteRecordingScript(const std::filesystem::path& path) {
  const std::string record = path.string() + ".args";
  // Each argument gets its own line, so one split at a blank would show. The rename keeps a
  // waiting test from reading half a record, and mv needs its full path because the tests' PATH
  // does not lead to it.
  std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << record << ".tmp' && /bin/mv '" << record
                      << ".tmp' '" << record << "'\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// The arguments the script at path was started with, once it has run.
std::string WaitForArguments(const std::filesystem::path& path) {
  const std::filesystem::path record = path.string() + ".args";
  // Waits at most 500 times 20 ms, about ten seconds. If no record appears, the text is empty and
  // the caller's comparison fails instead of hanging.
  for (int attempt = 0; attempt < 500 && !std::filesystem::exists(record); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return ReadFile(record);
}

class sysShell : public testing::Test {
 protected:
  sysShell() { std::filesystem::create_directory(bin_); }

  testing_support::TempDir folder_;
  std::filesystem::path bin_ = folder_ / "bin";
  // PATH holds just this folder, so a real xdg-open on the host is not found and a test must
  // supply its own.
  ScopedEnv path_{"PATH", bin_.string()};
  ScopedEnv log_{"TALVERO_SHELL_LOG", std::nullopt};
};

TEST_F(sysShell, LogRecordsRequestsAndStartsNothing) {
  WriteRecordingScript(bin_ / "xdg-open");
  const auto log = folder_ / "shell.log";
  ScopedEnv logVariable("TALVERO_SHELL_LOG", log.string());

  EXPECT_TRUE(sys::OpenDocument("/tmp/Quorvix0.rtf"));
  EXPECT_TRUE(sys::OpenDocument("report with blanks.txt"));
  EXPECT_FALSE(sys::OpenDocument(""));
  EXPECT_TRUE(sys::StartProgram("recorder", {"-o", "memo 1.wav"}));
  EXPECT_FALSE(sys::StartProgram("", {}));
  // The two empty requests are refused and leave no line.
  EXPECT_EQ(ReadFile(log),
            "open /tmp/Quorvix0.rtf\nopen report with blanks.txt\nstart recorder -o memo 1.wav\n");
  EXPECT_FALSE(std::filesystem::exists(bin_ / "xdg-open.args"));
}

TEST_F(sysShell, DocumentsGoToXdgOpenAsOneArgument) {
  const auto xdgOpen = bin_ / "xdg-open";
  WriteRecordingScript(xdgOpen);
  // A shell would split this name and run the touch command; arriving whole shows that none
  // interprets it.
  const auto document = folder_ / "it's; $(touch pwned) & more.rtf";
  std::ofstream(document) << "text";

  ASSERT_TRUE(sys::OpenDocument(document));
  EXPECT_EQ(WaitForArguments(xdgOpen), document.string() + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "pwned"));

  // Without this the next wait would return at once with the old record.
  std::filesystem::remove(xdgOpen.string() + ".args");
  ASSERT_TRUE(sys::OpenDocument("-option-like.rtf"));
  // The added ./ keeps the opener from taking the name for an option.
  EXPECT_EQ(WaitForArguments(xdgOpen), "./-option-like.rtf\n");
}

// A document with its execute bit set is still only handed to the opener:
// the file itself never runs.
TEST_F(sysShell, ExecutableDocumentIsOpenedNotRun) {
  const auto xdgOpen = bin_ / "xdg-open";
  WriteRecordingScript(xdgOpen);
  const auto document = folder_ / "report.rtf";
  WriteRecordingScript(document);

  ASSERT_TRUE(sys::OpenDocument(document));
  EXPECT_EQ(WaitForArguments(xdgOpen), document.string() + "\n");
  // Allows a wrongly started document time to leave its record before its absence is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(document.string() + ".args"));
}

TEST_F(sysShell, ProgramsAreStartedWithTheirArguments) {
  const auto program = folder_ / "recorder";
  WriteRecordingScript(program);
  ASSERT_TRUE(sys::StartProgram(program, {"memo; rm -rf x.wav", "-q"}));
  EXPECT_EQ(WaitForArguments(program), "memo; rm -rf x.wav\n-q\n");
}

TEST_F(sysShell, FailedStartIsReported) {
  EXPECT_FALSE(sys::OpenDocument(folder_ / "document.rtf"));  // no xdg-open on PATH
  EXPECT_FALSE(sys::StartProgram(folder_ / "no-such-program", {}));
}

}  // namespace
