/*
 * Asks the user for a path in a modal loop. DoModal attaches and shows the window, then waits
 * until answer_ is no longer zero; UserChoose and UserCancel end the wait by setting it.
 * UserChoose completes and checks a choice first, so a refused one leaves answer_ at zero and the
 * dialog open.
 */
#include "platform/ui/file_dialog.h"

#include "platform/sys/device.h"
#include "platform/ui/modal_owner.h"
#include "platform/ui/window_system.h"

namespace ui {
namespace {

// Splits at each bar, then pairs the fields as description and patterns. "Text|*.txt||" gives
// "Text", "*.txt" and an empty field, hence one filter. An empty description ends the list, and a
// description without patterns after it is dropped.
std::vector<FileDialog::Filter> ParseFilters(std::u16string_view filter) {
  std::vector<std::u16string_view> fields;
  while (!filter.empty()) {
    const std::size_t bar = filter.find(u'|');
    fields.push_back(filter.substr(0, bar));
    if (bar == std::u16string_view::npos) break;
    filter.remove_prefix(bar + 1);
  }
  std::vector<FileDialog::Filter> filters;
  for (std::size_t i = 0; i + 1 < fields.size() && !fields[i].empty(); i += 2) {
    filters.push_back({std::u16string(fields[i]), std::u16string(fields[i + 1])});
  }
  return filters;
}

}  // namespace

// One leading dot is dropped from the extension because UserChoose adds its own: ".txt" and "txt"
// are both kept as "txt".
FileDialog::FileDialog(WindowSystem& system, Mode mode, std::u16string_view default_extension,
                       std::u16string_view file_name, std::uint32_t flags,
                       std::u16string_view filter)
    : Window(system),
      mode_(mode),
      default_extension_(default_extension.starts_with(u'.') ? default_extension.substr(1)
                                                             : default_extension),
      file_name_(file_name),
      flags_(flags),
      filters_(ParseFilters(filter)) {}

FileDialog::~FileDialog() { Destroy(); }

int FileDialog::DoModal() {
  if (system().quitting() || IsCreated()) return -1;
  ModalOwner owner(system());
  // Cleared on every run, or the answer of an earlier run would end the loop at once.
  answer_ = 0;
  path_.clear();
  Attach(nullptr, 0, u"", 0, Rect{});
  Show(true);
  system().RunModalLoop([this] { return answer_ != 0; });
  owner.Release();
  Destroy();
  // The loop can also end with no answer given; the zero then becomes -1.
  return answer_ != 0 ? answer_ : -1;
}

bool FileDialog::UserChoose(const std::filesystem::path& chosen, std::string* refusal) {
  std::error_code error;
  std::filesystem::path full;
  if (!root_.empty() && chosen.native().starts_with('\\')) {
    full = sys::HostPath(root_, chosen.u16string());
  } else {
    full = std::filesystem::absolute(chosen, error).lexically_normal();
  }
  // A path ending in a separator has an empty filename, so a bare folder is refused here.
  if (error || full.empty() || full.filename().empty()) {
    *refusal = "a file name";
    return false;
  }
  // Done before the existence checks, so that they test the final name: with "txt", "notes"
  // becomes "notes.txt" while "notes.md" stays.
  if (!full.has_extension() && !default_extension_.empty()) {
    full += u"." + default_extension_;
  }
  // kFileMustExist implies the folder check, which lets the refusal name a missing folder rather
  // than the file.
  if ((flags_ & (kPathMustExist | kFileMustExist)) &&
      !std::filesystem::is_directory(full.parent_path(), error)) {
    *refusal = "an existing folder for " + full.string();
    return false;
  }
  if ((flags_ & kFileMustExist) && !std::filesystem::is_regular_file(full, error)) {
    *refusal = "an existing file at " + full.string();
    return false;
  }
  if (root_.empty()) {
    path_ = full.u16string();
  } else {
    path_ = sys::DevicePathOf(root_, full);
    if (path_.empty()) {
      *refusal = "a file inside " + root_.string();
      return false;
    }
  }
  // Set last, once path_ holds the result, since this is what ends DoModal's loop.
  answer_ = kIdOk;
  return true;
}

void FileDialog::UserCancel() { answer_ = kIdCancel; }

}  // namespace ui
