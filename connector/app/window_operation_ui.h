#pragma once
// The operations' display on windows: CProgressDlg over the sheet, message
// boxes captioned with the application's name, CUnresolvedValueDlg bound to
// the run's suppress flag.

#include <memory>

#include "connector/app/operation_ui.h"
#include "connector/app/progress_dlg.h"

namespace connector {

class CConnectorApp;

class WindowOperationUi : public OperationUi {
 public:
  // REQUIRES: `app` outlives this object.
  explicit WindowOperationUi(CConnectorApp& app) : app_(app) {}
  ~WindowOperationUi() override;

  void BeginProgress(std::u16string text, int maximum, bool counted = true) override;
  void SetProgressText(std::u16string text) override;
  void SetProgressRange(int minimum, int maximum) override;
  void Step(int position) override;
  void EndProgress() override;

  std::u16string Text(int string_id) override;
  int Message(int string_id, ui::Buttons buttons, ui::Icon icon,
              std::initializer_list<std::u16string_view> args = {}) override;
  void UnresolvedValue(std::u16string field, std::u16string record) override;

  // The progress dialog while one is open.
  CProgressDlg* progress() const { return progress_.get(); }

 private:
  CConnectorApp& app_;
  std::unique_ptr<CProgressDlg> progress_;
};

}  // namespace connector
