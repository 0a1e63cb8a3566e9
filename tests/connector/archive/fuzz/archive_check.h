// What the fuzzer and the replay of its regressions ask of every archive
// read: an archive the reader takes in (its texts good or not) is written
// back from what was read to the very same bytes; anything else would be a
// restore that differs from what was archived.
#pragma once

#include <string_view>

#include "connector/archive/archive_file.h"

namespace connector::archive::testing {

inline bool ReadsConsistently(std::string_view bytes) {
  ArchiveContent content;
  const ArchiveCheck check = ParseArchive(bytes, content);
  return check == ArchiveCheck::kBadFormat || SerializeArchive(content) == bytes;
}

}  // namespace connector::archive::testing
