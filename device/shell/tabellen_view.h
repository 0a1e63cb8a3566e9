#pragma once
// The "Tables" tab, form 131: the lookup tables edited through
// tables::TableEditor. A change of the entry's text is stored by
// "Über&nehmen", on leaving the text field, before a new entry, before a
// record navigation command (32780 first, 32781 previous, 32782 next, 32783
// last entry) and whenever the view is asked to save. Message 1138 lists the
// tables afresh.

#include "device/shell/form_view_ex.h"
#include "device/tables/table_editor.h"

namespace shell {

class CTabellenView : public CFormViewEx {
 public:
  CTabellenView(ShellContext& context, int row);

  bool SaveIfModified() override;
  void OnInitialUpdate() override;
  // The Delete key deletes the selected entry, whichever field has the focus;
  // the key then still reaches that field.
  void PreviewKey(ui::Key key) override;

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnTableSelected() { editor_.OnTableSelected(); }
  void OnEntrySelected() { editor_.OnEntrySelected(); }
  void OnTextChanged() { editor_.OnTextChanged(); }
  void OnStore() { editor_.Store(); }
  void OnNew();
  void OnDelete() { editor_.Delete(); }
  void OnFirst() { Move(0, true); }
  void OnPrevious() { Move(-1, false); }
  void OnNext() { Move(1, false); }
  void OnLast() { Move(1, true); }
  std::intptr_t OnReload(std::intptr_t wparam, std::intptr_t lparam);
  void Move(int offset, bool from_end);

  tables::TableEditor editor_;
};

}  // namespace shell
