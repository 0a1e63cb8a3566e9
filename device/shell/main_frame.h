#pragma once
// The program's main window: menu 128 and accelerators 128, a command bar
// holding the first entry of the program's button table (a separator) with
// bitmap 128, one form view of
// the view table at a time, the settings and administration commands, the
// edit commands for the control with the focus, and closing.
//
// Messages: 1137 (posted) shows the view of row lparam unless that row's view
// is active already; 1138 (sent) is passed to the active view, which reloads
// (1 when there is none); 1088 is posted to itself at the first activation
// only and runs the seeding check, then 1138 when it seeded.
//
// Closing asks the active view's SaveIfModified; when it says no, message
// 1002 (OK / Cancel) decides whether the program closes anyway.
//
// "Tables" (32775) runs the table management dialog, then has the active view
// reload (1138); it is disabled while the tables view is active.
//
// "Multimedia" in "Paramètres" (32844) shows only while the window is wider
// than tall.
//
// "Rappel" of "Programmes" (32860) runs the due reminder (a list only when
// something is due); "Rappel" of "Prévisions" (32850) shows the due list in
// every view (the overview takes it first).

#include <memory>

#include "device/shell/form_view_ex.h"
#include "platform/ui/frame.h"

namespace shell {

class COrvendalDoc;
struct ShellContext;

class CMainFrame : public ui::Frame {
 public:
  // REQUIRES: `context` and `document` outlive the frame.
  CMainFrame(ShellContext& context, COrvendalDoc& document);

  // Creates the frame with `title` at `width` x `height` pixels and the view
  // of row 0; false when the frame, its command bar or that view cannot be made.
  bool CreateWithFirstView(std::u16string_view title, int width, int height);
  CFormViewEx* active_form() const;

  // The closing path without message 1002, once the loops have ended: the
  // active view stores what it can, then the frame goes.
  void CloseWithoutPrompts();

 protected:
  const ui::MessageMap* GetMessageMap() const override;
  void OnClose() override;
  void OnActivate(bool active) override;

 private:
  // View messages
  std::intptr_t OnSwitchView(std::intptr_t wparam, std::intptr_t row);
  std::intptr_t OnReloadData(std::intptr_t wparam, std::intptr_t lparam);
  std::intptr_t OnSeedTables(std::intptr_t wparam, std::intptr_t lparam);
  bool ShowView(int row);

  // Settings and administration
  void OnTables();
  void OnUpdateTables(ui::CommandState& state);
  void OnMultimediaSettings();
  void OnUpdateMultimediaSettings(ui::CommandState& state);
  void OnDatabaseAdmin();
  void OnPasswordSettings();
  void OnAlarmSettings();
  void OnReminderSettings();
  void OnReminder();
  void OnDueList();
  void OnCheckBudgets();

  // Edit commands
  void OnEditCommand(ui::Event& event);
  void OnUpdateEditCommand(ui::CommandState& state);

  ShellContext& context_;
  COrvendalDoc& document_;
  bool activated_once_ = false;
};

}  // namespace shell
