#include "platform/sys/report_file_list.h"

namespace sys {

ReportFileList::~ReportFileList() {
  for (const std::filesystem::path& file : files_) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  }
}

}  // namespace sys
