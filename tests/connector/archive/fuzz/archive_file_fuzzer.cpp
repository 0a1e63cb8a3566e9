// libFuzzer target: arbitrary bytes read as an archive file (the check and
// the decode a restore starts with, no device).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tests/connector/archive/fuzz/archive_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!connector::archive::testing::ReadsConsistently(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
