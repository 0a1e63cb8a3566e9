#pragma once
// A dialog from a template: modal (DoModal, with its own nested loop) or
// modeless (Create). OK (kIdOk) and Cancel (kIdCancel) reach OnOK and OnCancel
// through the dialog's map unless a derived map handles them first; the close
// box is Cancel.

#include "platform/ui/template_window.h"

namespace ui {

class Dialog : public TemplateWindow {
 public:
  Dialog(WindowSystem& system, int template_id);
  ~Dialog() override;

  std::string_view KindName() const override { return "dialog"; }

  // Shows the dialog over the top window, which stays disabled meanwhile, and
  // runs its loop until EndDialog. Returns EndDialog's result; -1 when the
  // template is missing or faulty, or the run is ending.
  int DoModal();
  // Creates and shows the dialog modeless; false as DoModal fails.
  bool Create();
  // Ends a modal dialog's loop with `result`; destroys a modeless dialog.
  void EndDialog(int result);
  bool IsModal() const { return modal_; }

 protected:
  // After the controls exist, before the dialog shows. True: the focus goes
  // to the first control that takes it.
  virtual bool OnInitDialog() { return true; }
  virtual void OnOK() { EndDialog(kIdOk); }
  virtual void OnCancel() { EndDialog(kIdCancel); }
  void OnClose() override { SendCommand(kIdCancel); }
  const MessageMap* GetMessageMap() const override;

 private:
  bool Open();

  bool modal_ = false;
  bool ended_ = false;
  int result_ = -1;
};

}  // namespace ui
