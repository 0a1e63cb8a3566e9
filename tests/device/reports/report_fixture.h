// What the report tests share: the resource library's templates, a device
// folder whose "temp" receives the run's reports, the document opener's log
// instead of a viewer, and reading a report back with the strict reader.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sys/report_file_list.h"
#include "platform/ui/resource_chain.h"
#include "platform/ui/resource_library.h"
#include "store/report_document.h"
#include "tests/support/rtf_reader.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace reports_test {

inline std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The lines of the document opener's log (one "open <file>" per report).
inline std::vector<std::string> LogLines(const std::filesystem::path& log) {
  std::vector<std::string> lines;
  std::istringstream in(Contents(log));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The visible text of a report, after checking it is well formed RTF.
inline std::string ReportText(const std::filesystem::path& file) {
  const testing_support::RtfReading reading = testing_support::ReadRtf(Contents(file));
  EXPECT_EQ(reading.error, "") << file;
  return reading.text;
}

// What `tool` (a shell command taking the file last) prints for `file`;
// empty when the tool is not installed.
inline std::string ToolText(const std::string& command, const std::filesystem::path& file) {
  const std::string run = command + " '" + file.string() + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(run.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

inline bool HasTool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library = ui::ResourceLibrary::Load(chain, "TalveroRes.so", &error);
    ASSERT_TRUE(library) << error;
  }
  store::ReportDocument::TemplateSource Templates() {
    return [this](int id) { return chain.LoadString(id); };
  }
  std::filesystem::path Report(int n) const { return dir / "temp" / ("Quorvix" + std::to_string(n) + ".rtf"); }

  testing_support::TempDir dir;
  ScopedEnv shell_log{"TALVERO_SHELL_LOG", (dir / "opened.log").string()};
  ui::ResourceChain chain;
  std::unique_ptr<ui::ResourceLibrary> library;
  std::unique_ptr<sys::ReportFileList> files = std::make_unique<sys::ReportFileList>(dir / "temp");
};

}  // namespace reports_test
