/*
 * Turns the current state of the window model into plain text: a one-line name for a window, and
 * an indented dump of the top window. DumpTopWindow starts from DescribeWindow, chooses a branch
 * by the window's dynamic type and hands its children to DumpControls. That function asks
 * ControlState for the part peculiar to each control, then adds item or row lines below lists. The
 * helpers append to one output string passed by reference, and the indent grows with depth. The
 * model is reached through const references and pointers only.
 */
#include "platform/ui/automation/window_dump.h"

#include "platform/ui/automation/quoted_text.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/static_control.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_system.h"

namespace ui {
namespace {

const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::kNone:
      return "none";
    case Icon::kInformation:
      return "information";
    case Icon::kExclamation:
      return "exclamation";
    case Icon::kQuestion:
      return "question";
    case Icon::kError:
      return "error";
  }
  // Reached only by a value outside the cases above; with no default label, a compiler can warn
  // when a new icon is left out of the switch.
  return "none";
}

// "3 rows, #1 selected", "3 rows, none selected".
std::string Selection(int selected, int count, const char* what) {
  // Any negative index means no selection, while 0 is a real one: 0 of 3 rows gives "3 rows, #0
  // selected".
  return std::to_string(count) + " " + what + ", " +
         (selected >= 0 ? "#" + std::to_string(selected) : std::string("none")) + " selected";
}

// The items of a combo or list box, one line each, the selected one marked.
void DumpItems(const ListControl& list, const std::string& indent, std::string& out) {
  for (int i = 0; i < list.count(); ++i) {
    // Both markers are three characters wide, so the item numbers line up whether or not the item
    // is selected.
    out += indent + (i == list.selection() ? "> #" : "  #") + std::to_string(i) + " " +
           Quote(list.items()[i].text) + " data " + std::to_string(list.items()[i].data) + "\n";
  }
}

// Writes one line of column headings with their widths, then one line per row. The selected mark
// comes from each row's own state bits, so several rows can be marked, whereas the summary from
// ControlState names a single row.
void DumpListView(const ListView& list, const std::string& indent, std::string& out) {
  out += indent + "  columns:";
  for (const ListView::Column& column : list.columns()) {
    out += " " + Quote(column.heading) + "/" + std::to_string(column.width);
  }
  out += "\n";
  for (int row = 0; row < list.row_count(); ++row) {
    const ListView::Row& data = list.rows()[row];
    out += indent + ((data.state & kItemSelected) ? "> #" : "  #") + std::to_string(row) + ":";
    // The loop runs over the columns, not over what the row stores, so each row line has exactly
    // as many cells as there are headings.
    for (std::size_t column = 0; column < list.columns().size(); ++column) {
      out += " " + Quote(list.CellText(row, static_cast<int>(column)));
    }
    out += " data " + std::to_string(data.data) + "\n";
  }
}

// What a control shows beyond its number and kind.
std::string ControlState(const Window& control) {
  // The first matching type wins. A control that matches none leaves this empty, and DumpControls
  // then adds no state to its line.
  std::string state;
  if (const auto* edit = dynamic_cast<const Edit*>(&control)) {
    // A password is shown as one asterisk per UTF-16 unit, so "abc" gives "***": the dump tells
    // its length but not its content.
    state =
        edit->IsPassword() ? Quote(std::u16string(edit->Text().size(), u'*')) : Quote(edit->Text());
    if (edit->IsReadOnly()) state += " read-only";
  } else if (const auto* button = dynamic_cast<const Button*>(&control)) {
    state = Quote(button->Text());
    // Every kind except kButton reports its check state, also when it is off.
    if (button->kind() != ControlKind::kButton)
      state += button->IsChecked() ? " checked" : " unchecked";
  } else if (const auto* combo = dynamic_cast<const ComboBox*>(&control)) {
    state = Quote(combo->Text()) + ", " + Selection(combo->selection(), combo->count(), "items");
  } else if (const auto* list = dynamic_cast<const ListBox*>(&control)) {
    state = Selection(list->selection(), list->count(), "items");
  } else if (const auto* view = dynamic_cast<const ListView*>(&control)) {
    state = Selection(view->selected_row(), view->row_count(), "rows");
  } else if (const auto* date = dynamic_cast<const DatePicker*>(&control)) {
    // Without a value the text is not consulted, so an empty date reads "no value" instead of a
    // quoted string.
    state = date->value() ? Quote(date->Text()) : "no value";
  } else if (const auto* spin = dynamic_cast<const UpDown*>(&control)) {
    state = std::to_string(spin->position()) + " in " + std::to_string(spin->minimum()) + ".." +
            std::to_string(spin->maximum());
  } else if (const auto* tabs = dynamic_cast<const TabStrip*>(&control)) {
    for (std::size_t i = 0; i < tabs->tabs().size(); ++i) {
      const bool selected = static_cast<int>(i) == tabs->selection();
      // The selected tab stands in brackets: with tabs A and B and selection 1 the result is "A"
      // ["B"]. The std::string in the middle is needed because two character pointers cannot be
      // joined with +.
      state += (i ? " " : "") + std::string(selected ? "[" : "") + Quote(tabs->tabs()[i]) +
               (selected ? "]" : "");
    }
  } else if (const auto* bar = dynamic_cast<const ProgressBar*>(&control)) {
    state = std::to_string(bar->position()) + " in " + std::to_string(bar->minimum()) + ".." +
            std::to_string(bar->maximum());
  } else if (const auto* label = dynamic_cast<const StaticControl*>(&control)) {
    // A bitmap control is identified by its bitmap number, since that is what it shows in place of
    // text.
    state = label->kind() == ControlKind::kBitmap ? "bitmap " + std::to_string(label->bitmap())
                                                  : Quote(label->Text());
  }
  return state;
}

// Lists the direct children only, in the order the parent holds them, and does not descend
// further. A null focus marks no control, because it is compared with each child's address.
void DumpControls(const Window& parent, const Window* focus, int default_id,
                  const std::string& indent, std::string& out) {
  for (const Window* child : parent.children()) {
    if (dynamic_cast<const TemplateWindow*>(child)) continue;  // a view or page, dumped apart
    std::string line = indent + (child->id() == kNoId ? "-" : std::to_string(child->id())) + " " +
                       std::string(child->KindName());
    const std::string state = ControlState(*child);
    if (!state.empty()) line += " " + state;
    if (!child->IsShown()) line += " hidden";
    if (!child->IsEnabled()) line += " disabled";
    if (child == focus) line += " focus";
    // Number and type must both match, so a label or edit field that carries the default number is
    // not marked.
    if (child->id() == default_id && dynamic_cast<const Button*>(child)) line += " default";
    out += line + "\n";
    // A combo or list box gets item lines and a list view gets row lines, indented four further
    // than the control they belong to.
    if (const auto* list = dynamic_cast<const ListControl*>(child))
      DumpItems(*list, indent + "    ", out);
    if (const auto* view = dynamic_cast<const ListView*>(child))
      DumpListView(*view, indent + "    ", out);
  }
}

int DefaultId(const Window& window) {
  const auto* form = dynamic_cast<const TemplateWindow*>(&window);
  // Windows not built from a template have no default button to ask for, so 0 stands in for it.
  return form ? form->default_id() : 0;
}

}  // namespace

std::string AnswerName(int answer) {
  switch (answer) {
    case kIdOk:
      return "OK";
    case kIdCancel:
      return "Cancel";
    case kIdYes:
      return "Yes";
    case kIdNo:
      return "No";
  }
  // An answer without a name above is printed as its number, so each button of a box still appears
  // in the dump and in step failures.
  return std::to_string(answer);
}

// Accepts null, which lets the steps pass the result of TopWindow() straight into a failure
// message.
std::string DescribeWindow(const Window* window) {
  if (!window) return "no window";
  if (const auto* box = dynamic_cast<const MessageBox*>(window)) {
    // A string number of 0 is left out, and the message text then identifies the box alone.
    return "message box " + (box->string_id() ? std::to_string(box->string_id()) + " " : "") +
           Quote(box->message());
  }
  if (const auto* dialog = dynamic_cast<const Dialog*>(window)) {
    return "dialog " + std::to_string(dialog->template_id());
  }
  if (const auto* sheet = dynamic_cast<const PropertySheet*>(window)) {
    // A sheet may have no active page, and a frame below no active view; the suffix is then
    // dropped.
    const PropertyPage* page = sheet->active_page();
    return "property sheet " + Quote(sheet->Text()) +
           (page ? " on page " + std::to_string(page->template_id()) : "");
  }
  if (const auto* frame = dynamic_cast<const Frame*>(window)) {
    const FormView* view = frame->active_view();
    return "frame " + Quote(frame->Text()) +
           (view ? " with view " + std::to_string(view->template_id()) : "");
  }
  return std::string(window->KindName());
}

namespace {

// "  command bar 128: separator, 32771 image 0 (disabled)"; nothing when empty.
void DumpCommandBar(const CommandBar& bar, std::string& out) {
  if (bar.entries().empty()) return;
  out += "  command bar " + std::to_string(bar.bitmap_id()) + ":";
  // Starts as a space and becomes a comma and space after the first entry, so no separator trails
  // at the end of the line.
  const char* between = " ";
  for (const CommandBar::Entry& entry : bar.entries()) {
    out += between;
    between = ", ";
    if (entry.button.IsSeparator()) {
      out += "separator";
      continue;
    }
    out += std::to_string(entry.button.command) + " image " + std::to_string(entry.button.image) +
           (entry.enabled ? "" : " (disabled)");
  }
  out += "\n";
}

}  // namespace

std::string DumpTopWindow(const WindowSystem& system) {
  // With no top window the first line reads "no window", without a caption, and no branch below
  // adds controls.
  const Window* top = system.TopWindow();
  std::string out = DescribeWindow(top);
  if (top) out += " caption " + Quote(top->Text());
  if (system.wait_cursor()) out += " (wait cursor)";
  out += "\n";
  const Window* focus = system.Focus();
  // Message boxes and file dialogs are described by their own properties; their children are not
  // listed.
  if (const auto* box = dynamic_cast<const MessageBox*>(top)) {
    out += "  icon " + std::string(IconName(box->icon())) + ", buttons";
    for (int answer : box->answers()) out += " " + AnswerName(answer);
    out += "\n";
  } else if (const auto* files = dynamic_cast<const FileDialog*>(top)) {
    out += std::string("  ") + (files->mode() == FileDialog::Mode::kOpen ? "open" : "save") +
           ", default extension " + Quote(files->default_extension()) + ", filters";
    for (const FileDialog::Filter& filter : files->filters()) out += " " + Quote(filter.patterns);
    if (!files->root_folder().empty()) out += ", device files";
    out += "\n";
  } else if (const auto* frame = dynamic_cast<const Frame*>(top)) {
    out += "  size " + std::to_string(frame->rect().width) + " x " +
           std::to_string(frame->rect().height) + "\n";
    DumpCommandBar(frame->command_bar(), out);
    // The view's controls come first, with the view's default button. The frame's own children
    // follow with no default; DumpControls skips the view among them, so its controls are not
    // mixed in twice.
    if (const FormView* view = frame->active_view()) {
      DumpControls(*view, focus, view->default_id(), "  ", out);
    }
    DumpControls(*frame, focus, 0, "  ", out);
  } else if (const auto* sheet = dynamic_cast<const PropertySheet*>(top)) {
    // The same order as for a frame: the shown page first, then the sheet's own controls, where OK
    // is taken as the default button.
    if (const PropertyPage* page = sheet->active_page()) {
      DumpControls(*page, focus, page->default_id(), "  ", out);
    }
    DumpControls(*sheet, focus, kIdOk, "  ", out);
  } else if (top) {
    DumpControls(*top, focus, DefaultId(*top), "  ", out);
  }
  // An open pop-up menu is not the top window, so it is added after that window's dump instead of
  // replacing it.
  if (const Menu* popup = system.open_popup()) {
    out += "pop-up menu:";
    for (const Menu::Item& item : popup->items()) {
      // Entries with command 0 and hidden items are skipped, while disabled ones stay and are
      // marked, as in "pop-up menu: 10 11(disabled)".
      if (item.command == 0 || !item.shown) continue;
      out += " " + std::to_string(item.command) + (item.enabled ? "" : "(disabled)");
    }
    out += "\n";
  }
  return out;
}

}  // namespace ui
