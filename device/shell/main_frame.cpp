/*
 * Routes what reaches the main window to whichever party does the work. Record and reload work
 * goes to the active form view, found afresh through active_form on each use because ShowView
 * replaces it. Dialogs, reminders and budget checks go to the operations held in the shared
 * context, and edit commands go to the control helpers. CreateWithFirstView has to succeed before
 * a view exists, so the handlers that use the view allow for a null one. The frame itself keeps
 * only one piece of state, the flag for the first activation.
 */
#include "device/shell/main_frame.h"

#include "device/shell/edit_target.h"
#include "device/shell/orvendal_doc.h"
#include "device/shell/program_resources.h"
#include "device/shell/shell_context.h"
#include "device/shell/shell_operations.h"
#include "device/shell/view_table.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace shell {

CMainFrame::CMainFrame(ShellContext& context, COrvendalDoc& document)
    : ui::Frame(context.system), context_(context), document_(document) {}

// The steps build on one another and stop at the first failure: the frame, then its command bar,
// then the view that is placed in the frame. Nothing made earlier is taken down here when a later
// step fails.
bool CMainFrame::CreateWithFirstView(std::u16string_view title, int width, int height) {
  if (!Create(title, res::IDR_MAINFRAME, res::IDR_MAINFRAME, width, height)) return false;
  if (!AddCommandBarButtons(kCommandBarBitmap, CommandBarButtons().first(1))) return false;
  return ShowView(kOverviewRow);
}

// Null when there is no active view, and also when the active view is not a CFormViewEx, so
// callers must test the result.
CFormViewEx* CMainFrame::active_form() const {
  return dynamic_cast<CFormViewEx*>(active_view());
}

// A fresh view is made from the table on every call, and nothing is saved here. A caller that
// wants to keep an unchanged view must compare rows first, as OnSwitchView does.
bool CMainFrame::ShowView(int row) {
  return SetView(context_.views.CreateView(context_, row), &document_);
}

// The four edit commands share one handler pair, which tells them apart by the id carried in the
// event or command state.
const ui::MessageMap* CMainFrame::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnMessage<&CMainFrame::OnSwitchView>(kMsgSwitchView),
      ui::OnMessage<&CMainFrame::OnReloadData>(kMsgReloadData),
      ui::OnMessage<&CMainFrame::OnSeedTables>(kMsgSeedTables),
      ui::OnCommand<&CMainFrame::OnTables>(res::ID_TABLES),
      ui::OnUpdate<&CMainFrame::OnUpdateTables>(res::ID_TABLES),
      ui::OnCommand<&CMainFrame::OnMultimediaSettings>(res::ID_SETTINGS_MULTIMEDIA),
      ui::OnUpdate<&CMainFrame::OnUpdateMultimediaSettings>(res::ID_SETTINGS_MULTIMEDIA),
      ui::OnCommand<&CMainFrame::OnDatabaseAdmin>(res::ID_DATABASE_ADMIN),
      ui::OnCommand<&CMainFrame::OnPasswordSettings>(res::ID_SETTINGS_PASSWORD),
      ui::OnCommand<&CMainFrame::OnAlarmSettings>(res::ID_SETTINGS_ALARM),
      ui::OnCommand<&CMainFrame::OnReminderSettings>(res::ID_SETTINGS_REMINDER),
      ui::OnCommand<&CMainFrame::OnReminder>(res::ID_REMINDER),
      ui::OnCommand<&CMainFrame::OnDueList>(res::ID_PLANNED_REMINDER),
      ui::OnCommand<&CMainFrame::OnCheckBudgets>(res::ID_CHECK_BUDGETS),
      ui::OnCommand<&CMainFrame::OnEditCommand>(res::ID_EDIT_COPY),
      ui::OnCommand<&CMainFrame::OnEditCommand>(res::ID_EDIT_CUT),
      ui::OnCommand<&CMainFrame::OnEditCommand>(res::ID_EDIT_PASTE),
      ui::OnCommand<&CMainFrame::OnEditCommand>(res::ID_EDIT_UNDO),
      ui::OnUpdate<&CMainFrame::OnUpdateEditCommand>(res::ID_EDIT_COPY),
      ui::OnUpdate<&CMainFrame::OnUpdateEditCommand>(res::ID_EDIT_CUT),
      ui::OnUpdate<&CMainFrame::OnUpdateEditCommand>(res::ID_EDIT_PASTE),
      ui::OnUpdate<&CMainFrame::OnUpdateEditCommand>(res::ID_EDIT_UNDO),
  };
  // Both tables are static because the caller receives a pointer that must stay valid after the
  // return. The null second argument means no further map is chained, unlike COrvendalBaseView,
  // which names its base's map there.
  static const ui::MessageMap kMap{kEntries, nullptr};
  return &kMap;
}

// The seeding check is posted rather than sent, so it runs from the message loop after this
// activation has been handled. The flag is set before posting, so later activations return at the
// first line.
void CMainFrame::OnActivate(bool active) {
  if (!active || activated_once_) return;
  activated_once_ = true;
  Post(kMsgSeedTables);
}

std::intptr_t CMainFrame::OnSwitchView(std::intptr_t, std::intptr_t row) {
  const CFormViewEx* view = active_form();
  if (!view || view->row() == row) return 0;
  ShowView(static_cast<int>(row));
  return 0;
}

// Both parameters and the view's own result pass through unchanged.
std::intptr_t CMainFrame::OnReloadData(std::intptr_t wparam, std::intptr_t lparam) {
  CFormViewEx* view = active_form();
  return view ? view->Send(kMsgReloadData, wparam, lparam) : 1;
}

std::intptr_t CMainFrame::OnSeedTables(std::intptr_t, std::intptr_t) {
  if (!context_.operations.SeedTables(context_)) Send(kMsgReloadData);
  return 0;
}

// The order of the conditions matters: saving is tried first, and the question appears only when
// the view refuses. Any answer but OK keeps the window open with the view as it was left.
void CMainFrame::OnClose() {
  CFormViewEx* view = active_form();
  if (view && !view->SaveIfModified() &&
      ui::ShowMessage(system(), res::IDS_CLOSE_ANYWAY, ui::Buttons::kOkCancel) != ui::kIdOk) {
    return;
  }
  Destroy();
}

// The program may be told to stop before start-up has made the frame, and then there is nothing to
// close. The result of saving is ignored on purpose of this path: the frame is destroyed either
// way.
void CMainFrame::CloseWithoutPrompts() {
  if (!IsCreated()) return;
  if (CFormViewEx* view = active_form()) view->SaveIfModified();
  Destroy();
}

// The reload goes out once the table manager has returned, through this frame's own OnReloadData,
// so it reaches whichever view is active by then.
void CMainFrame::OnTables() {
  context_.operations.RunTableManager(context_);
  Send(kMsgReloadData);
}

// Without a form view the command stays enabled.
void CMainFrame::OnUpdateTables(ui::CommandState& state) {
  const CFormViewEx* view = active_form();
  state.Enable(!view || view->row() != kTablesRow);
}

void CMainFrame::OnMultimediaSettings() { context_.operations.RunMultimediaSettings(context_); }

// A square window counts as not wide enough. At the start-up size of 272 by 360 the entry is
// removed.
void CMainFrame::OnUpdateMultimediaSettings(ui::CommandState& state) {
  if (rect().width <= rect().height) state.Remove();
}

void CMainFrame::OnDatabaseAdmin() { context_.operations.RunDatabaseAdmin(context_); }
void CMainFrame::OnPasswordSettings() { context_.operations.RunPasswordSettings(context_); }
void CMainFrame::OnAlarmSettings() { context_.operations.RunAlarmSettings(context_); }
void CMainFrame::OnReminderSettings() { context_.operations.RunReminderSettings(context_); }
void CMainFrame::OnReminder() { context_.operations.RemindDuePayments(context_); }
void CMainFrame::OnDueList() { context_.operations.ShowDuePayments(context_); }

// Chosen from the menu, both checks run whatever the alarm settings say; those settings only
// decide whether COrvendalApp::InitInstance runs them at start-up.
void CMainFrame::OnCheckBudgets() {
  context_.operations.CheckExpenseBudgets(context_);
  context_.operations.CheckTravelBudgets(context_);
}

void CMainFrame::OnEditCommand(ui::Event& event) {
  RunEditCommand(*this, event.id);
}

void CMainFrame::OnUpdateEditCommand(ui::CommandState& state) {
  state.Enable(CanRunEditCommand(*this, state.command()));
}

}  // namespace shell
