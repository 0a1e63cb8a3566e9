/*
 * Turns the tab's notifications, button clicks and record commands into calls on one TableEditor,
 * which does the work on the tables. The view holds no entry data of its own; what it adds is
 * order: OnNew, Move and SaveIfModified first have the editor store the current text.
 * OnInitialUpdate and the reload message both go through the editor's Open.
 */
#include "device/shell/tabellen_view.h"

#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "resources/resource_ids.h"

namespace shell {

using namespace res::tables;

CTabellenView::CTabellenView(ShellContext& context, int row)
    : CFormViewEx(context, row),
      editor_(*this, {context.database, context.templates, context.state.store_cache}, false) {}

const ui::MessageMap* CTabellenView::GetMessageMap() const {
  // Leaving the text field and the apply button share OnStore, so Store can run more than once for
  // a single edit.
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&CTabellenView::OnTableSelected>(ui::Notify::kSelChange, IDC_TABLE_LIST),
      ui::OnNotify<&CTabellenView::OnEntrySelected>(ui::Notify::kSelChange, IDC_ENTRY_LIST),
      ui::OnNotify<&CTabellenView::OnTextChanged>(ui::Notify::kChange, IDC_ENTRY_TEXT),
      ui::OnNotify<&CTabellenView::OnStore>(ui::Notify::kKillFocus, IDC_ENTRY_TEXT),
      ui::OnCommand<&CTabellenView::OnStore>(IDC_APPLY),
      ui::OnCommand<&CTabellenView::OnNew>(IDC_NEW),
      ui::OnCommand<&CTabellenView::OnDelete>(IDC_DELETE),
      ui::OnCommand<&CTabellenView::OnFirst>(res::ID_RECORD_FIRST),
      ui::OnCommand<&CTabellenView::OnPrevious>(res::ID_RECORD_PREVIOUS),
      ui::OnCommand<&CTabellenView::OnNext>(res::ID_RECORD_NEXT),
      ui::OnCommand<&CTabellenView::OnLast>(res::ID_RECORD_LAST),
      ui::OnMessage<&CTabellenView::OnReload>(kMsgReloadData),
  };
  static const ui::MessageMap kMap{kEntries, CFormViewEx::GetMessageMap()};
  return &kMap;
}

void CTabellenView::OnInitialUpdate() {
  CFormViewEx::OnInitialUpdate();
  editor_.Open();
}

// Answers true whatever Store did, so the caller is never held back by this view.
bool CTabellenView::SaveIfModified() {
  editor_.Store();
  return true;
}

void CTabellenView::PreviewKey(ui::Key key) {
  if (key == ui::Key::kDelete) OnDelete();
}

void CTabellenView::OnNew() {
  editor_.Store();
  editor_.New();
}

// With from_end the offset names an end of the list, 0 the first entry and 1 the last; without it
// the offset is a step, -1 back or 1 forward. Store runs first, while the edited entry is still
// the current one.
void CTabellenView::Move(int offset, bool from_end) {
  editor_.Store();
  editor_.MoveEntry(offset, from_end);
}

std::intptr_t CTabellenView::OnReload(std::intptr_t, std::intptr_t) {
  editor_.Open();
  return 1;
}

}  // namespace shell
