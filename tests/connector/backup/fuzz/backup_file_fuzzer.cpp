// libFuzzer target: arbitrary bytes read as a backup file. A file the
// reader accepts must be written back from what was read to the very same
// bytes: anything else would be a file whose restore differs from its backup.
#include <cstdlib>
#include <string_view>

#include "connector/backup/backup_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto content = connector::backup::ParseBackup(bytes);
  if (content && connector::backup::SerializeBackup(*content) != bytes) std::abort();
  return 0;
}
