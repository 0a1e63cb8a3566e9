/*
 * Builds the steps that look at a window, a control or a menu and compare it with what a script
 * expects. Each function only packs its arguments, by value, into a closure; the look happens
 * later, when the closure is called with the window system and a verdict to fill in. Steps on a
 * control look it up through FindControl and stop if it is not there, then reject a control of the
 * wrong kind with its kind name, and last let Judge turn the comparison into the verdict.
 */
#include "platform/ui/automation/quoted_text.h"
#include "platform/ui/automation/step_support.h"
#include "platform/ui/automation/user_steps.h"
#include "platform/ui/automation/window_dump.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/frame.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/window_system.h"

namespace ui::steps {
namespace {

// Callers build both texts before the outcome is known, so `found` must be something that can be
// computed when the expectation holds as well as when it fails.
void Judge(bool holds, std::string expected, std::string found, Status& verdict) {
  verdict = holds ? Status::Ok() : Status::Failed(std::move(expected), std::move(found));
}

// The text of the selected item, row or tab; nullopt when `control` has no selection.
std::optional<std::u16string> SelectedText(const Window& control) {
  if (const auto* list = dynamic_cast<const ListControl*>(&control)) {
    return list->ItemString(list->selection());
  }
  if (const auto* view = dynamic_cast<const ListView*>(&control)) {
    // DataColumn turns the one-based column 1 into the index CellText takes, as in ExpectCell.
    return view->CellText(view->selected_row(), view->DataColumn(1));
  }
  if (const auto* tabs = dynamic_cast<const TabStrip*>(&control)) {
    const int selected = tabs->selection();
    // A strip with no tab selected gives an empty text, not nullopt: nullopt is kept for controls
    // of another kind, which ExpectSelected reports as a wrong control.
    return selected >= 0 ? tabs->tabs()[selected] : std::u16string();
  }
  return std::nullopt;
}

// nullopt means the control is no list at all; an empty list answers 0, so expecting 0 rows can
// hold.
std::optional<int> RowCount(const Window& control) {
  if (const auto* list = dynamic_cast<const ListControl*>(&control)) return list->count();
  if (const auto* view = dynamic_cast<const ListView*>(&control)) return view->row_count();
  return std::nullopt;
}

}  // namespace

Step ExpectDialog(int id) {
  return [id](WindowSystem& system, Status& verdict) {
    const Window* top = system.TopWindow();
    const auto* dialog = dynamic_cast<const Dialog*>(top);
    const auto* sheet = dynamic_cast<const PropertySheet*>(top);
    // A property sheet counts as the dialog of its active page: with page 201 in front, expecting
    // 201 holds and expecting 200 fails, even if 200 is another page of the same sheet.
    const bool holds = (dialog && dialog->template_id() == id) ||
                       (sheet && sheet->active_page() && sheet->active_page()->template_id() == id);
    Judge(holds, "dialog " + Number(id), DescribeWindow(top), verdict);
  };
}

Step ExpectMessage(int string_id, std::optional<std::u16string> text) {
  return [string_id, text](WindowSystem& system, Status& verdict) {
    const Window* top = system.TopWindow();
    const auto* box = dynamic_cast<const MessageBox*>(top);
    // Without `text` the string id alone decides; with it the whole message must be equal, not
    // just contain it. No open window makes `box` null and so fails.
    const bool holds = box && box->string_id() == string_id && (!text || box->message() == *text);
    Judge(holds, "message box " + Number(string_id) + (text ? " " + Quote(*text) : ""),
          DescribeWindow(top), verdict);
  };
}

Step ExpectNone() {
  return [](WindowSystem& system, Status& verdict) {
    const Window* top = system.TopWindow();
    // Holds with no window at all, as after the program ended, and with the main window on top.
    Judge(!top || top == system.main_window(), "no dialog or message box", DescribeWindow(top),
          verdict);
  };
}

Step ExpectCaption(std::u16string caption) {
  return [caption](WindowSystem& system, Status& verdict) {
    const Window* top = system.TopWindow();
    // `top` is tested twice because the found text is built even when there is no window to ask.
    Judge(top && top->Text() == caption, "caption " + Quote(caption),
          top ? Quote(top->Text()) : "no window", verdict);
  };
}

Step ExpectText(int control, std::u16string text) {
  return [control, text](WindowSystem& system, Status& verdict) {
    const Window* window = FindControl(system, control, false, verdict);
    if (!window) return;
    Judge(window->Text() == text, "text " + Quote(text) + " in control " + Number(control),
          Quote(window->Text()), verdict);
  };
}

// Condition values index the table in pairs, the holding one first: value / 2 picks the row, value
// % 2 the side. Value 3 gives row 1 and remainder 1, so it wants "hidden". The order of the enum
// and of the rows must therefore change together.
Step ExpectCondition(int control, Condition condition) {
  // The conditions come in pairs, each pair one property that holds or not;
  // nullopt when the control's kind has no such property.
  struct Property {
    const char* holds;
    const char* fails;
    const char* kind;
    // A plain function pointer, which lambdas without captures convert to, so that the table can
    // be constexpr.
    std::optional<bool> (*of)(const Window& window);
  };
  static constexpr Property kProperties[] = {
      {"enabled", "disabled", "a control",
       [](const Window& w) -> std::optional<bool> { return w.IsEnabled(); }},
      {"visible", "hidden", "a control",
       [](const Window& w) -> std::optional<bool> { return w.IsVisible(); }},
      {"checked", "unchecked", "a check box or radio button",
       [](const Window& w) -> std::optional<bool> {
         const auto* button = dynamic_cast<const Button*>(&w);
         // A push button is a Button too but has no check state, so its kind is tested as well as
         // its class.
         if (!button || button->kind() == ControlKind::kButton) return std::nullopt;
         return button->IsChecked();
       }},
      {"read-only", "writable", "an edit",
       [](const Window& w) -> std::optional<bool> {
         const auto* edit = dynamic_cast<const Edit*>(&w);
         return edit ? std::optional<bool>(edit->IsReadOnly()) : std::nullopt;
       }},
  };
  return [control, condition](WindowSystem& system, Status& verdict) {
    const Window* window = FindControl(system, control, false, verdict);
    if (!window) return;
    const Property& property = kProperties[static_cast<int>(condition) / 2];
    const bool wanted = static_cast<int>(condition) % 2 == 0;
    const std::optional<bool> found = property.of(*window);
    // The wrong kind of control fails for both sides of a pair: an edit is neither "checked" nor
    // "unchecked".
    if (!found) {
      verdict = Status::Failed(std::string(property.kind) + " as control " + Number(control),
                               std::string(window->KindName()));
      return;
    }
    // Compares two booleans, so the negative side needs no code of its own: a clear check box
    // gives found false, "unchecked" gives wanted false, and the two agree.
    Judge(*found == wanted,
          "control " + Number(control) + " " + (wanted ? property.holds : property.fails),
          std::string("it ") + (*found ? property.holds : property.fails), verdict);
  };
}

Step ExpectSelected(int control, std::u16string text) {
  return [control, text](WindowSystem& system, Status& verdict) {
    const Window* window = FindControl(system, control, false, verdict);
    if (!window) return;
    const std::optional<std::u16string> selected = SelectedText(*window);
    if (!selected) {
      verdict = Status::Failed("a list or tab strip as control " + Number(control),
                               std::string(window->KindName()));
      return;
    }
    Judge(*selected == text, "selected " + Quote(text) + " in control " + Number(control),
          Quote(*selected), verdict);
  };
}

Step ExpectRows(int control, int rows) {
  return [control, rows](WindowSystem& system, Status& verdict) {
    const Window* window = FindControl(system, control, false, verdict);
    if (!window) return;
    const std::optional<int> count = RowCount(*window);
    if (!count) {
      verdict =
          Status::Failed("a list as control " + Number(control), std::string(window->KindName()));
      return;
    }
    Judge(*count == rows, Number(rows) + " rows in control " + Number(control),
          Number(*count) + " rows", verdict);
  };
}

// Rows count from 0 and columns from 1: in a list of 3 rows the valid rows are 0 to 2, and the
// first column is 1.
Step ExpectCell(int control, int row, int column, std::u16string text) {
  return [control, row, column, text](WindowSystem& system, Status& verdict) {
    const auto* list =
        As<ListView>(FindControl(system, control, false, verdict), "a list view", verdict);
    if (!list) return;
    // A column below 1 becomes -1 without asking DataColumn, and the range check then rejects it.
    const int index = column >= 1 ? list->DataColumn(column) : -1;
    const std::string cell = "row #" + Number(row) + " column " + Number(column);
    // Must come before CellText is called below; a cell out of range is reported with the list's
    // size instead of a text.
    if (row < 0 || row >= list->row_count() || index < 0) {
      verdict = Status::Failed(cell + " in list view " + Number(control),
                               Number(list->row_count()) + " rows, " +
                                   Number(static_cast<int>(list->columns().size())) + " columns");
      return;
    }
    Judge(list->CellText(row, index) == text, Quote(text) + " at " + cell,
          Quote(list->CellText(row, index)), verdict);
  };
}

Step ExpectMenu(int command, MenuState state) {
  return [command, state](WindowSystem& system, Status& verdict) {
    // An open popup takes precedence; the main window's menu is looked at when there is none.
    Menu* menu = system.open_popup();
    if (!menu) {
      auto* frame = dynamic_cast<Frame*>(system.main_window());
      if (!frame || !frame->menu()) {
        verdict = Status::Failed("a menu", DescribeWindow(system.main_window()) + " without menu");
        return;
      }
      // Runs before the item is looked up, so the state judged is the one after the update.
      frame->UpdateMenu();
      menu = frame->menu();
    }
    const Menu::Item* item = menu->FindCommand(command);
    // A command that is missing and one that is not shown are both absent; enabled or disabled is
    // told apart for shown items alone.
    const MenuState found = !item || !item->shown ? MenuState::kAbsent
                            : item->enabled       ? MenuState::kEnabled
                                                  : MenuState::kDisabled;
    // Indexed by MenuState, so the words must stay in the order of its values.
    const char* names[] = {"enabled", "disabled", "absent"};
    Judge(found == state, "menu item " + Number(command) + " " + names[static_cast<int>(state)],
          std::string("it ") + names[static_cast<int>(found)], verdict);
  };
}

}  // namespace ui::steps
