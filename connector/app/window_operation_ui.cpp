/*
 * Shows an operation's progress in a CProgressDlg that it owns, and passes messages on to the
 * application. The dialog exists from BeginProgress to EndProgress; outside that span the other
 * progress calls do nothing.
 */
#include "connector/app/window_operation_ui.h"

#include "connector/app/connector_app.h"
#include "connector/app/unresolved_value_dlg.h"

namespace connector {

// Closes a dialog that an operation left open when it returned early.
WindowOperationUi::~WindowOperationUi() { EndProgress(); }

void WindowOperationUi::BeginProgress(std::u16string text, int maximum, bool counted) {
  EndProgress();
  progress_ = std::make_unique<CProgressDlg>(app_.system());
  progress_->SetText(std::move(text));
  progress_->SetRange(0, maximum);
  // Must come before Create, whose OnInitDialog decides whether the bar and counter are visible.
  progress_->SetShowProgress(counted);
  progress_->Create();
  progress_->Pump();
}

void WindowOperationUi::SetProgressText(std::u16string text) {
  // Does not pump; the next Step does.
  if (progress_) progress_->SetText(std::move(text));
}

void WindowOperationUi::SetProgressRange(int minimum, int maximum) {
  if (progress_) progress_->SetRange(minimum, maximum);
}

void WindowOperationUi::Step(int position) {
  if (!progress_) return;
  progress_->SetPosition(position);
  progress_->Pump();
}

void WindowOperationUi::EndProgress() {
  // EndDialog needs an existing window; without one, only the object is dropped.
  if (progress_ && progress_->IsCreated()) progress_->EndDialog(ui::kIdOk);
  progress_.reset();
}

std::u16string WindowOperationUi::Text(int string_id) { return app_.system().LoadString(string_id); }

int WindowOperationUi::Message(int string_id, ui::Buttons buttons, ui::Icon icon,
                               std::initializer_list<std::u16string_view> args) {
  return app_.Message(string_id, buttons, icon, args);
}

void WindowOperationUi::UnresolvedValue(std::u16string field, std::u16string record) {
  // The flag belongs to the application, so ticking the box also silences later operations.
  CUnresolvedValueDlg::Show(app_.system(), app_.suppress_messages(), std::move(field),
                            std::move(record));
}

}  // namespace connector
