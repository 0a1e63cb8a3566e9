#pragma once
// What a script expects of a file the program wrote: that it exists and holds
// a text, or that it does not exist. Files are read as UTF-8 when all their
// bytes are well-formed UTF-8, else as Windows-1252, the single-byte code
// page the programs write their documents and exchange files in.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/status.h"

namespace ui {

// `file` exists and, with `text`, its decoded contents contain `text`.
Status ExpectFileHolds(const std::filesystem::path& file, const std::optional<std::u16string>& text);
// There is no file (nor folder) `file`.
Status ExpectNoFile(const std::filesystem::path& file);

}  // namespace ui
