#pragma once
// The temporary report files of one run: each file added is deleted when the
// list is destroyed at program end (files already gone are skipped).

#include <filesystem>
#include <vector>

namespace shell {

class ReportFileList {
 public:
  ReportFileList() = default;
  ~ReportFileList();
  ReportFileList(const ReportFileList&) = delete;
  ReportFileList& operator=(const ReportFileList&) = delete;

  void Add(std::filesystem::path file) { files_.push_back(std::move(file)); }
  const std::vector<std::filesystem::path>& files() const { return files_; }

 private:
  std::vector<std::filesystem::path> files_;
};

}  // namespace shell
