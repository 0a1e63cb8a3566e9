// File dialogs: the filter string, the default extension, and the flags that
// refuse a path.

#include "platform/ui/file_dialog.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/sys/text.h"
#include "platform/ui/window_system.h"
#include "tests/platform/ui/ui_test_fixture.h"
#include "tests/support/temp_dir.h"

namespace ui_test {
namespace {

using ::testing::HasSubstr;

// Runs a file dialog as the whole program under automation and answers it with paths, as a user
// would. StartDialog opens it over a temporary folder holding notes.txt, and the program stores
// the resulting path in `chosen` before it exits. A refused path leaves the dialog open, so a test
// can try several answers in a row before one is taken or the dialog is cancelled.
class uiFileDialog : public UiTest {
 protected:
  uiFileDialog() { std::ofstream(folder / "notes.txt") << "x"; }
  // The running program writes to `chosen`, a member destroyed before the base class, so it has to
  // end here first.
  ~uiFileDialog() override { run.Shutdown(); }

  void StartDialog(ui::FileDialog::Mode mode, std::uint32_t flags) {
    ASSERT_EQ(run.Start([this, mode, flags](ui::WindowSystem& system) {
      ui::FileDialog files(system, mode, u".txt", u"", flags,
                           u"Text files (*.txt)|*.txt|All files (*.*)|*.*||");
      const int result = files.DoModal();
      chosen = sys::ToUtf8(files.path());
      return result;
    }),
              ui::Status::Ok());
  }

  testing_support::TempDir folder;
  std::string chosen;
};

TEST_F(uiFileDialog, OpenNeedsAnExistingFileAndAddsTheDefaultExtension) {
  StartDialog(ui::FileDialog::Mode::kOpen,
              ui::FileDialog::kFileMustExist | ui::FileDialog::kPathMustExist);
  // The default extension is given as ".txt" and shown without its dot; the filter string is split
  // at the bars into label and pattern pairs.
  EXPECT_THAT(run.Dump(), HasSubstr("open, default extension \"txt\", filters \"*.txt\" \"*.*\""));
  // The extension is added before the check: "missing" is reported as missing.txt.
  const std::string missing = (folder / "missing.txt").string();
  EXPECT_EQ(run.File(folder / "missing"),
            ui::Status::Failed("an existing file at " + missing, "none"));
  // With a missing folder the refusal names the folder, not the file.
  EXPECT_EQ(run.File(folder / "nowhere" / "notes.txt"),
            ui::Status::Failed(
                "an existing folder for " + (folder / "nowhere" / "notes.txt").string(), "none"));
  // "sub" is not created here, yet sub/../notes is taken and comes back as notes.txt in the folder
  // itself.
  ASSERT_EQ(run.File(folder / "sub" / ".." / "notes"), ui::Status::Ok());
  EXPECT_EQ(run.ExpectExit(ui::kIdOk), ui::Status::Ok());
  EXPECT_EQ(chosen, (folder / "notes.txt").string());
}

TEST_F(uiFileDialog, SaveTakesANewFileAndCancelLeavesNoPath) {
  StartDialog(ui::FileDialog::Mode::kSave, ui::FileDialog::kOverwritePrompt);
  // A name with its own extension keeps it: new.ovb does not become new.ovb.txt.
  ASSERT_EQ(run.File(folder / "new.ovb"), ui::Status::Ok());
  EXPECT_EQ(chosen, (folder / "new.ovb").string());

  ui::Automation again(resources);
  ASSERT_EQ(again.Start([](ui::WindowSystem& system) {
    ui::FileDialog files(system, ui::FileDialog::Mode::kSave, u"", u"", 0, u"");
    return files.DoModal();
  }),
            ui::Status::Ok());
  EXPECT_EQ(again.Click(ui::kIdOk), ui::Status::Failed("control 1", "file dialog"));
  // No path stands for Cancel.
  ASSERT_EQ(again.File(std::nullopt), ui::Status::Ok());
  EXPECT_EQ(again.ExpectExit(ui::kIdCancel), ui::Status::Ok());
}

TEST_F(uiFileDialog, WithARootFolderOnlyItsFilesAreTakenAndAnsweredAsDevicePaths) {
  testing_support::TempDir device;
  std::filesystem::create_directories(device / "My Documents");
  std::ofstream(device / "My Documents" / "ticket.jpg") << "x";
  // The link's name lies under the root but its target does not, so the last case is refused.
  std::filesystem::create_symlink(folder / "notes.txt", device / "My Documents" / "away.txt");
  struct Case {
    std::filesystem::path chosen;
    std::string answer;  // empty: refused
  };
  // Backslash paths start at the root folder, and a host path inside it is answered in the same
  // device form. "ticket" gains .jpg first.
  const Case cases[] = {
      {"\\My Documents\\ticket.jpg", "\\My Documents\\ticket.jpg"},
      {"\\My Documents\\ticket", "\\My Documents\\ticket.jpg"},
      {device / "My Documents" / "ticket.jpg", "\\My Documents\\ticket.jpg"},
      {"\\My Documents\\..\\..\\notes.txt", ""},
      {folder / "notes.txt", ""},
      {device / ".." / "notes.txt", ""},
      {"\\My Documents\\away.txt", ""},  // a link leading out
  };
  for (const Case& c : cases) {
    ui::Automation dialog(resources);
    ASSERT_EQ(dialog.Start([&](ui::WindowSystem& system) {
      ui::FileDialog files(system, ui::FileDialog::Mode::kOpen, u".jpg", u"",
                           ui::FileDialog::kFileMustExist | ui::FileDialog::kPathMustExist,
                           u"JPG|*.jpg||");
      files.SetRootFolder(device.path());
      const int result = files.DoModal();
      chosen = sys::ToUtf8(files.path());
      return result;
    }), ui::Status::Ok());
    EXPECT_THAT(dialog.Dump(), HasSubstr("device files"));
    const ui::Status status = dialog.File(c.chosen);
    if (c.answer.empty()) {
      EXPECT_NE(status, ui::Status::Ok()) << c.chosen;
      // The refused dialog is still waiting, so it is cancelled to let this program end.
      ASSERT_EQ(dialog.File(std::nullopt), ui::Status::Ok());
    } else {
      EXPECT_EQ(status, ui::Status::Ok()) << c.chosen;
      EXPECT_EQ(dialog.ExpectExit(ui::kIdOk), ui::Status::Ok());
      EXPECT_EQ(chosen, c.answer) << c.chosen;
    }
  }
}

}  // namespace
}  // namespace ui_test
