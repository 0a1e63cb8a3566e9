#pragma once
// The handheld program's application object. Constructing it builds what
// lives for the whole run, in this order: the application name (string 1001,
// at most 62 characters, also the window title), the run's state, the object
// store of the device folder and the database object for Talvero (not yet
// open), the record templates, the list of temporary report files and the
// profile store. Destroying it undoes that in reverse: report files deleted,
// database closed.
//
// Run performs start-up and then the message loop:
//   1 a window titled like ours runs already: it comes to the front, we end;
//   2-3 profile store under "Quorvix\Talvero" (no recent-file list);
//   4 open or create Talvero, sorted on Kind (start-up goes on either way);
//   5-6 with "PasswordActive" set, the password prompt; anything but OK shows
//     message 61215 and ends;
//   7 the main frame with the overview, shown and in front;
//   8-10 budget alarms and due reminder as the settings say;
//   11 the hidden date picker 101;
//   12 the currency settings when the database has none;
//   13 the message loop.
// The application's commands: about box (57664), support notice (32779),
// currency settings (32798), help (57670) and exit (57665).

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "device/shell/date_picker.h"
#include "device/shell/main_frame.h"
#include "device/shell/orvendal_doc.h"
#include "device/shell/program_state.h"
#include "platform/sys/report_file_list.h"
#include "device/shell/shell_context.h"
#include "device/shell/view_table.h"
#include "platform/objstore/object_store.h"
#include "platform/sys/stop_signals.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/title_registration.h"

namespace shell {

class ShellOperations;

// Exit codes of Run besides the main loop's own.
inline constexpr int kExitStartupFailed = 1;

// The longest application name and window title kept.
inline constexpr int kMaxTitleLength = 62;

class COrvendalApp : public ui::CmdTarget {
 public:
  // The device folder `device` is created when missing. REQUIRES: `system`
  // (with the resource library in its chain) and `operations` outlive this.
  COrvendalApp(ui::WindowSystem& system, const std::filesystem::path& device,
               ShellOperations& operations, ViewTable views);
  ~COrvendalApp() override;

  // Start-up, then the message loop; the exit code. A second instance ends
  // with 0, a start-up that failed with kExitStartupFailed. With `stop`,
  // the first SIGTERM or SIGINT ends the run as closing the main window
  // would, without prompts: every loop ends (open dialogs as Cancel), then
  // CMainFrame::CloseWithoutPrompts.
  int Run(sys::StopSignals* stop = nullptr);

  const std::u16string& app_name() const { return app_name_; }
  ShellContext& context() { return context_; }
  CMainFrame& frame() { return frame_; }

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  enum class Startup { kDone, kOtherInstance, kFailed };
  // Steps 1 to 12.
  Startup InitInstance();
  void OnAbout();
  void OnSupport();
  void OnCurrencySettings();
  void OnHelp();
  void OnExit();

  ui::WindowSystem& system_;
  const std::u16string app_name_;
  const std::filesystem::path device_;
  ProgramState state_;
  const ViewTable views_;
  std::unique_ptr<objstore::ObjectStore> object_store_;
  store::BudgetDatabase database_;
  const store::RecordTemplates templates_;
  sys::ReportFileList report_files_;
  sys::ProfileStore profile_;
  ShellContext context_;
  COrvendalDoc document_;
  CMainFrame frame_;
  CDatePicker hidden_date_picker_;
  std::unique_ptr<ui::TitleRegistration> title_registration_;
  std::atomic<bool> stop_requested_{false};  // set by the signal watcher
};

}  // namespace shell
