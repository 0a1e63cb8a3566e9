#pragma once
// The temporary report files of one run. Reports are written into one folder
// (the list's); each file added is deleted when the list is destroyed at
// program end (files already gone are skipped, errors ignored).

#include <filesystem>
#include <vector>

namespace sys {

class ReportFileList {
 public:
  // Reports of this run go into `folder`, which need not exist yet.
  explicit ReportFileList(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~ReportFileList();
  ReportFileList(const ReportFileList&) = delete;
  ReportFileList& operator=(const ReportFileList&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  void Add(std::filesystem::path file) { files_.push_back(std::move(file)); }
  const std::vector<std::filesystem::path>& files() const { return files_; }

 private:
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> files_;
};

}  // namespace sys
