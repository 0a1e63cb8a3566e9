// libFuzzer target: arbitrary bytes as a QIF file, read in both orders of
// day and month. Besides the sanitizers, a read answer must hold together:
// every text index in range, no zero amount, a refusal with a line and at
// most 60 characters of it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tests/connector/qif/fuzz/qif_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!connector::qif::testing::ReadsConsistently(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
