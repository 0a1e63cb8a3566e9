/*
 * Checks a file on disk for a script, reporting a missing file, a missing text or an unwanted file
 * as a failed Status.
 */
#include "platform/ui/automation/file_expectation.h"

#include <fstream>
#include <iterator>

#include "platform/sys/text.h"

namespace ui {

Status ExpectFileHolds(const std::filesystem::path& file, const std::optional<std::u16string>& text) {
  const std::string wanted = "the file " + file.string();
  std::ifstream input(file, std::ios::binary);
  std::error_code error;
  // Some systems let a folder be opened as a stream, so folders are ruled out separately.
  if (!input || std::filesystem::is_directory(file, error)) {
    return Status::Failed(wanted, "no such file");
  }
  if (!text) return Status::Ok();
  const std::string bytes{std::istreambuf_iterator<char>(input), {}};
  // A lone byte 0xE9 is not well-formed UTF-8, so such a file is read as Windows-1252, giving é.
  const std::u16string contents = sys::IsUtf8(bytes) ? sys::FromUtf8(bytes) : sys::FromAnsi(bytes);
  if (contents.find(*text) != std::u16string::npos) return Status::Ok();
  const std::string start = sys::ToUtf8(std::u16string_view(contents).substr(0, 80));
  return Status::Failed(wanted + " holding \"" + sys::ToUtf8(*text) + "\"",
                        "it without, starting \"" + start + "\"");
}

Status ExpectNoFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return Status::Ok();
  return Status::Failed("no file " + file.string(), "one");
}

}  // namespace ui
