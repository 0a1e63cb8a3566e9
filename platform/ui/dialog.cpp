/*
 * Runs a template dialog, modal or modeless. Both DoModal and Create build it through Open; the
 * modal loop then runs until EndDialog sets ended_, after which DoModal destroys the window and
 * returns the result.
 */
#include "platform/ui/dialog.h"

#include "platform/ui/modal_owner.h"
#include "platform/ui/window_system.h"

namespace ui {

Dialog::Dialog(WindowSystem& system, int template_id) : TemplateWindow(system, template_id) {}

Dialog::~Dialog() { Destroy(); }

const MessageMap* Dialog::GetMessageMap() const {
  static constexpr MessageEntry kEntries[] = {
      OnCommand<&Dialog::OnOK>(kIdOk),
      OnCommand<&Dialog::OnCancel>(kIdCancel),
  };
  static const MessageMap kMap{kEntries, TemplateWindow::GetMessageMap()};
  return &kMap;
}

int Dialog::DoModal() {
  if (system().quitting() || IsCreated()) return -1;
  ModalOwner owner(system());
  modal_ = true;
  const bool opened = Open();
  if (opened) system().RunModalLoop([this] { return ended_; });
  // The loop can also stop without EndDialog having been called, and that gives -1.
  const int result = opened && ended_ ? result_ : -1;
  owner.Release();
  Destroy();
  modal_ = false;
  return result;
}

bool Dialog::Create() {
  if (system().quitting() || IsCreated()) return false;
  modal_ = false;
  return Open();
}

void Dialog::EndDialog(int result) {
  if (!modal_) {
    Destroy();
    return;
  }
  ended_ = true;
  result_ = result;
}

bool Dialog::Open() {
  const DialogTemplate* dialog = LoadTemplate();
  if (!dialog) return false;
  // Reset on each opening, since the same object can be shown again.
  ended_ = false;
  result_ = -1;
  Build(nullptr, *dialog, system().ToPixels(dialog->rect));
  if (OnInitDialog()) FocusFirstControl();
  // OnInitDialog may already have called EndDialog, which destroys a modeless dialog and sets
  // ended_ on a modal one; neither should appear.
  if (IsCreated() && !ended_) Show(true);
  return true;
}

}  // namespace ui
