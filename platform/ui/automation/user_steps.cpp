// The steps that act on one control of the top window.

#include "platform/ui/automation/user_steps.h"

#include "platform/ui/automation/quoted_text.h"
#include "platform/ui/automation/step_support.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_system.h"

namespace ui::steps {
namespace {

// Enter and Escape go to the dialog, view or sheet holding `control`; a
// multi-line edit that wants Enter takes it as a line break. Delete, Up and
// Down are previewed by the windows holding `control`, then go to it.
void SendKey(Control& control, Key key) {
  // Apart from the multi-line edit, the control itself does not get these two keys. Its holders
  // are asked from the nearest outwards until one returns true; if none does, the key is dropped.
  if (key == Key::kEnter || key == Key::kEscape) {
    auto* edit = dynamic_cast<Edit*>(&control);
    if (key == Key::kEnter && edit && edit->WantsReturn()) {
      edit->UserTypeChar(u'\n');
      return;
    }
    for (Window* holder = control.parent(); holder; holder = holder->parent()) {
      if (holder->HandleDialogKey(key)) return;
    }
    return;
  }
  // Unlike the walk above, this one does not stop early: every holder up to the outermost sees the
  // key before the control does.
  for (Window* holder = control.parent(); holder; holder = holder->parent()) holder->PreviewKey(key);
  // Of the keys that get this far an edit acts on Delete alone; Up and Down end with the preview
  // for it.
  if (auto* edit = dynamic_cast<Edit*>(&control); edit && key == Key::kDelete) edit->UserDelete();
  if (auto* list = dynamic_cast<ListView*>(&control)) list->UserKey(key);
  if (auto* list = dynamic_cast<ListBox*>(&control)) list->UserKey(key);
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) combo->UserKey(key);
}

// An edit, or an editable combo box, that the user can type into.
Control* FindTypingTarget(WindowSystem& system, int id, Status& verdict) {
  Window* window = FindControl(system, id, true, verdict);
  if (!window) return nullptr;
  auto* edit = dynamic_cast<Edit*>(window);
  auto* combo = dynamic_cast<ComboBox*>(window);
  // Tested apart from the type check below, so that a read-only edit is reported as such and not
  // as the wrong kind of control.
  if (edit && edit->IsReadOnly()) {
    verdict = Status::Failed("control " + Number(id) + " writable", "it read-only");
    return nullptr;
  }
  if (!edit && !(combo && combo->IsEditable())) {
    verdict = Status::Failed("an edit or editable combo box as control " + Number(id),
                             std::string(window->KindName()));
    return nullptr;
  }
  // FindControl leaves the verdict untouched on success, so the step is marked as passed here for
  // both Type and Set.
  verdict = Status::Ok();
  // The cast holds because just an Edit or an editable ComboBox gets past the checks above.
  return static_cast<Control*>(window);
}

// Lists the items a user could have chosen, for a verdict.
std::string ItemsFound(const ListControl& list) {
  if (list.count() == 0) return "no items";
  std::string found = "items";
  // Keeps the verdict short: ten items show as the first eight and an ellipsis, exactly eight show
  // without one.
  for (int i = 0; i < list.count() && i < 8; ++i) found += " " + Quote(list.items()[i].text);
  return list.count() > 8 ? found + " ..." : found;
}

ListView* FindListRow(WindowSystem& system, int id, int row, Status& verdict) {
  auto* list = As<ListView>(FindControl(system, id, true, verdict), "a list view", verdict);
  // Rows count from 0, so in a list of three rows #2 is the last and #3 fails. When the lookup
  // itself failed, list is null and its verdict is kept.
  if (list && (row < 0 || row >= list->row_count())) {
    verdict = Status::Failed("row #" + Number(row) + " in list view " + Number(id),
                             Number(list->row_count()) + " rows");
    return nullptr;
  }
  return list;
}

// Expects an index the caller has checked against the list. When the tap closes the window nothing
// is chosen, yet the step still passes, since callers set Ok beforehand.
void SelectIn(WindowSystem& system, Control& control, int index) {
  if (!Tap(system, control)) return;
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) combo->UserChoose(index);
  if (auto* list = dynamic_cast<ListBox*>(&control)) list->UserSelect(index);
}

// Asks for the type ListControl, which lets the select steps treat combo boxes and list boxes
// alike up to SelectIn, where they part again.
ListControl* FindList(WindowSystem& system, int id, Status& verdict) {
  return As<ListControl>(FindControl(system, id, true, verdict), "a combo box or list box",
                         verdict);
}

}  // namespace

// Like the other functions here, this just captures its arguments and returns the Step. The
// control is looked up when the Step runs, so it is sought in whatever window is on top by then.
Step Click(int control) {
  return [control](WindowSystem& system, Status& verdict) {
    auto* button = As<Button>(FindControl(system, control, true, verdict), "a button", verdict);
    if (!button) return;
    verdict = Status::Ok();
    // Moving the focus may run a handler of the control that loses it, and that handler can close
    // the window or disable the button. In both cases the click is left out and the step still
    // passes.
    if (Tap(system, *button) && button->IsEnabled()) button->UserClick();
  };
}

Step Type(int control, std::u16string text) {
  return [control, text](WindowSystem& system, Status& verdict) {
    Control* target = FindTypingTarget(system, control, verdict);
    if (!target) return;
    // Taken before the tap, because the tap and each typed character may destroy the target, after
    // which the pointer must not be used.
    const Handle handle = target->handle();
    Tap(system, *target);
    for (char16_t c : text) {
      // Looked up anew for each character. Once the handle no longer leads to an edit or combo
      // box, the remaining characters have no effect.
      Window* live = system.Find(handle);
      auto* edit = dynamic_cast<Edit*>(live);
      // In a single-line edit a line break acts as the Enter key: "abc\n" types three characters,
      // then sends Enter to the holders. A multi-line edit gets it as a character, and so does a
      // combo box.
      if (edit && c == u'\n' && !edit->IsMultiLine()) {
        SendKey(*edit, Key::kEnter);
      } else if (edit) {
        edit->UserTypeChar(c);
      } else if (auto* combo = dynamic_cast<ComboBox*>(live)) {
        combo->UserTypeChar(c);
      }
    }
  };
}

// Swaps the whole text in one call where Type goes character by character, so a line break in the
// text does not press Enter here.
Step Set(int control, std::u16string text) {
  return [control, text](WindowSystem& system, Status& verdict) {
    Control* target = FindTypingTarget(system, control, verdict);
    if (!target) return;
    if (!Tap(system, *target)) return;
    if (auto* edit = dynamic_cast<Edit*>(target)) edit->UserReplaceText(text);
    if (auto* combo = dynamic_cast<ComboBox*>(target)) combo->UserReplaceText(text);
  };
}

Step SelectText(int control, std::u16string text) {
  return [control, text](WindowSystem& system, Status& verdict) {
    ListControl* list = FindList(system, control, verdict);
    if (!list) return;
    for (int i = 0; i < list->count(); ++i) {
      // The comparison is exact, and of several items with the same text the first is taken.
      if (list->items()[i].text != text) continue;
      verdict = Status::Ok();
      SelectIn(system, *list, i);
      return;
    }
    verdict = Status::Failed("an item " + Quote(text) + " in control " + Number(control),
                             ItemsFound(*list));
  };
}

Step SelectIndex(int control, int index) {
  return [control, index](WindowSystem& system, Status& verdict) {
    ListControl* list = FindList(system, control, verdict);
    if (!list) return;
    // Positions count from 0: with four items, #3 is the last valid one.
    if (index < 0 || index >= list->count()) {
      verdict = Status::Failed("item #" + Number(index) + " in control " + Number(control),
                               Number(list->count()) + " items");
      return;
    }
    verdict = Status::Ok();
    SelectIn(system, *list, index);
  };
}

Step PickDate(int control, DateTime value) {
  return [control, value](WindowSystem& system, Status& verdict) {
    auto* picker =
        As<DatePicker>(FindControl(system, control, true, verdict), "a date picker", verdict);
    if (!picker) return;
    verdict = Status::Ok();
    // The picker is used after the tap just when Tap reports it still live.
    if (Tap(system, *picker)) picker->UserPick(value);
  };
}

Step Focus(int control) {
  return [control](WindowSystem& system, Status& verdict) {
    auto* target = As<Control>(FindControl(system, control, true, verdict), "a control", verdict);
    if (!target) return;
    // Tap passes over a control that takes no focus without complaint, so without this check the
    // step would pass with the focus unchanged.
    if (!target->TakesFocus()) {
      verdict = Status::Failed("a control that takes the focus as control " + Number(control),
                               std::string(target->KindName()));
      return;
    }
    verdict = Status::Ok();
    Tap(system, *target);
  };
}

Step RowIndex(int control, int row) {
  return [control, row](WindowSystem& system, Status& verdict) {
    ListView* list = FindListRow(system, control, row, verdict);
    if (!list) return;
    verdict = Status::Ok();
    // The row was checked against the list before the tap, which is when the verdict was settled.
    if (Tap(system, *list)) list->UserClickRow(row);
  };
}

Step RowText(int control, std::u16string text) {
  return [control, text](WindowSystem& system, Status& verdict) {
    auto* list = As<ListView>(FindControl(system, control, true, verdict), "a list view", verdict);
    if (!list) return;
    const int column = list->DataColumn(1);
    for (int row = 0; row < list->row_count(); ++row) {
      // With no such column, column is negative and every row is skipped, so the search ends in
      // the verdict below. CellText is then not called with a negative column.
      if (column < 0 || list->CellText(row, column) != text) continue;
      // Hands the first match to the step for a row number, which finds the list again and does
      // the tap and the click, so both forms of the row step act the same way.
      RowIndex(control, row)(system, verdict);
      return;
    }
    verdict = Status::Failed("a row " + Quote(text) + " in list view " + Number(control),
                             "none among " + Number(list->row_count()) + " rows");
  };
}

Step DoubleClick(int control, int row) {
  return [control, row](WindowSystem& system, Status& verdict) {
    ListView* list = FindListRow(system, control, row, verdict);
    if (!list) return;
    verdict = Status::Ok();
    // The list gets the double click alone; no single click on the row is sent ahead of it.
    if (Tap(system, *list)) list->UserDoubleClick(row);
  };
}

Step Header(int control, int column) {
  return [control, column](WindowSystem& system, Status& verdict) {
    auto* list = As<ListView>(FindControl(system, control, true, verdict), "a list view", verdict);
    if (!list) return;
    // Translates the column number of the script into the index the list uses for the click; a
    // negative result means there is no such column.
    const int index = list->DataColumn(column);
    if (index < 0) {
      verdict = Status::Failed("column " + Number(column) + " in list view " + Number(control),
                               Number(static_cast<int>(list->columns().size())) + " columns");
      return;
    }
    verdict = Status::Ok();
    // There is no Tap before this, so the step itself does not move the focus to the list.
    list->UserClickHeader(index);
  };
}

Step PressKey(int control, Key key) {
  return [control, key](WindowSystem& system, Status& verdict) {
    auto* target = As<Control>(FindControl(system, control, true, verdict), "a control", verdict);
    if (!target) return;
    verdict = Status::Ok();
    // Tap returns a live control even if it takes no focus, so the key is sent to such a control
    // as well.
    if (Control* live = Tap(system, *target)) SendKey(*live, key);
  };
}

Step Spin(int control, int steps) {
  return [control, steps](WindowSystem& system, Status& verdict) {
    auto* spin = As<UpDown>(FindControl(system, control, true, verdict), "an up-down", verdict);
    if (!spin) return;
    verdict = Status::Ok();
    // The sign gives the direction: `spin 7 down 3` arrives as -3. As with a header click, the
    // step does not tap the control first.
    spin->UserSpin(steps);
  };
}

}  // namespace ui::steps
