#pragma once
// The file-open and file-save dialogs: a modal question for a path, with the
// platform's filter string ("Text files|*.txt|All files|*.*||"), a default
// extension and flags. The path comes back in full.
//
// With a root folder (the device folder), the dialog offers that folder's
// files only: a choice is a device path (\My Documents\ticket.jpg, led by a
// backslash) or a host path, and is refused unless it lies inside the root
// once links are followed; path() then answers the device path.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace ui {

class FileDialog : public Window {
 public:
  enum class Mode { kOpen, kSave };
  // Flags.
  static constexpr std::uint32_t kFileMustExist = 1u << 0;
  static constexpr std::uint32_t kPathMustExist = 1u << 1;
  static constexpr std::uint32_t kOverwritePrompt = 1u << 2;
  static constexpr std::uint32_t kHideReadOnly = 1u << 3;
  static constexpr std::uint32_t kNoNetworkButton = 1u << 4;

  struct Filter {
    std::u16string description;
    std::u16string patterns;  // "*.txt;*.text"
  };

  // `default_extension` with or without its dot; `file_name` the name offered.
  FileDialog(WindowSystem& system, Mode mode, std::u16string_view default_extension,
             std::u16string_view file_name, std::uint32_t flags, std::u16string_view filter);
  ~FileDialog() override;

  std::string_view KindName() const override { return "file dialog"; }

  // Shows the dialog over the top window and waits for the user: kIdOk with
  // path() set, kIdCancel, or -1 when the run is ending.
  int DoModal();
  const std::u16string& path() const { return path_; }

  Mode mode() const { return mode_; }
  std::uint32_t flags() const { return flags_; }
  const std::u16string& default_extension() const { return default_extension_; }
  const std::u16string& file_name() const { return file_name_; }
  const std::vector<Filter>& filters() const { return filters_; }

  // Limits the dialog to the files under `root` (see above); empty: none.
  void SetRootFolder(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root_folder() const { return root_; }

  // Input: the user chooses `chosen` (made absolute, or with a root folder
  // read as a device path when it starts with a backslash; the default
  // extension is added to a name without one). False, with `*refusal` saying why, when the
  // flags refuse it; the dialog then stays open. An existing file chosen with
  // kOverwritePrompt counts as confirmed.
  bool UserChoose(const std::filesystem::path& chosen, std::string* refusal);
  void UserCancel();

 protected:
  void OnClose() override { UserCancel(); }

 private:
  Mode mode_;
  std::u16string default_extension_;
  std::u16string file_name_;
  std::uint32_t flags_;
  std::vector<Filter> filters_;
  std::filesystem::path root_;
  std::u16string path_;
  int answer_ = 0;
};

}  // namespace ui
