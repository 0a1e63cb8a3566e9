/*
 * Gives a view its tab strip and turns a tab choice into a request to the frame. Leaving a tab
 * takes two steps: the changing notification is refused when SaveIfModified returns false, and the
 * changed one records the new tab and posts the switch. Tab indexes equal view table rows, because
 * the strip is filled in table order.
 */
#include "device/shell/form_view_ex.h"

#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/shell/view_table.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace shell {

CFormViewEx::CFormViewEx(ShellContext& context, int row)
    : ui::FormView(context.system, context.views.rows[row].form), context_(context), row_(row) {}

void CFormViewEx::OnInitialUpdate() {
  auto* tabs = ItemAs<ui::TabStrip>(res::IDC_TAB_STRIP);
  if (!tabs) return;
  // Tabs already in the strip are dropped, so a repeated update does not double them.
  tabs->DeleteAllTabs();
  for (const ViewEntry& entry : context_.views.rows) {
    tabs->InsertTab(-1, system().LoadString(entry.title));
  }
  if (context_.state.current_tab != 0) tabs->SetSelection(context_.state.current_tab);
}

const ui::MessageMap* CFormViewEx::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&CFormViewEx::OnTabChanging>(ui::Notify::kSelChanging, res::IDC_TAB_STRIP),
      ui::OnNotify<&CFormViewEx::OnTabChanged>(ui::Notify::kSelChange, res::IDC_TAB_STRIP),
      ui::OnCommand<&CFormViewEx::OnSave>(res::ID_RECORD_SAVE),
  };
  static const ui::MessageMap kMap{kEntries, ui::FormView::GetMessageMap()};
  return &kMap;
}

void CFormViewEx::OnTabChanging(ui::Event& event) {
  if (!SaveIfModified()) event.refuse = true;
}

void CFormViewEx::OnTabChanged() {
  const auto* tabs = ItemAs<ui::TabStrip>(res::IDC_TAB_STRIP);
  const int chosen = tabs ? tabs->selection() : -1;
  // No selection, or the tab already current, asks for no switch.
  if (chosen < 0 || chosen == context_.state.current_tab) return;
  context_.state.current_tab = chosen;
  // Posted, so this handler returns before the frame acts on the switch.
  if (ui::Window* frame = parent()) frame->Post(kMsgSwitchView, 0, chosen);
}

}  // namespace shell
