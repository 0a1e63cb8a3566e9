/*
 * A small application is put together from a frame, a form view, a document and an application
 * object, so that tests can see which of them a command reaches. Each class returns a message map
 * that ties command ids or list notifications to its handlers, and the handlers append a line to
 * one journal shared by reference, which must outlive them. RunTestProgram creates the frame,
 * gives it the view and the document, shows it and runs the main loop.
 */
#include "tests/platform/ui/test_frame.h"

#include "platform/ui/list_view.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/window_system.h"
#include "tests/platform/ui/recording_dialog.h"
#include "tests/platform/ui/sample_resources.h"

namespace ui_test {

const ui::MessageMap* TestApplication::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&TestApplication::OnAbout>(kAboutCommand),
  };
  static const ui::MessageMap kMap{kEntries};
  return &kMap;
}

const ui::MessageMap* TestDocument::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&TestDocument::OnSave>(kSaveCommand),
  };
  static const ui::MessageMap kMap{kEntries};
  return &kMap;
}

TestView::TestView(ui::WindowSystem& system, Journal& journal)
    : ui::FormView(system, kForm), journal_(journal) {}

const ui::MessageMap* TestView::GetMessageMap() const {
  // The menu's and the popup's delete ids share one handler and one update handler, so both items
  // are enabled together and both write "view 101".
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&TestView::OnDelete>(kDeleteCommand),
      ui::OnCommand<&TestView::OnDelete>(kPopupDelete),
      ui::OnUpdate<&TestView::OnUpdateDelete>(kDeleteCommand),
      ui::OnUpdate<&TestView::OnUpdateDelete>(kPopupDelete),
      ui::OnCommand<&TestView::OnAction>(kFormAction),
      ui::OnNotify<&TestView::OnListEvent>(ui::Notify::kColumnClick, kFormList),
      ui::OnNotify<&TestView::OnListEvent>(ui::Notify::kDblClick, kFormList),
      ui::OnNotify<&TestView::OnListEvent>(ui::Notify::kKeyDown, kFormList),
  };
  // Naming FormView in the call matters: a plain GetMessageMap() would be dispatched back to this
  // function while kMap is still being initialised.
  static const ui::MessageMap kMap{kEntries, ui::FormView::GetMessageMap()};
  return &kMap;
}

void TestView::OnInitialUpdate() {
  auto* list = ItemAs<ui::ListView>(kFormList);
  list->InsertColumn(-1, {u"", 16, ui::Align::kLeft, false});
  list->InsertColumn(-1, {u"Name", 80});
  list->InsertColumn(-1, {u"Amount", 60, ui::Align::kRight});
  const char16_t* rows[][2] = {{u"Rent", u"-500.00"}, {u"Salary", u"2000.00"}};
  // Column 0 has no title and stays empty, so the texts go into columns 1 and 2. The third
  // argument is worked out before the row is added: 10 for Rent, 11 for Salary.
  for (const auto& row : rows) {
    const int index = list->InsertRow(-1, u"", 10 + list->row_count());
    list->SetCellText(index, 1, row[0]);
    list->SetCellText(index, 2, row[1]);
  }
  auto* tabs = ItemAs<ui::TabStrip>(kFormTabs);
  if (tabs) {
    tabs->InsertTab(-1, u"Overview");
    tabs->InsertTab(-1, u"Details");
  }
  journal_.push_back("view initial update");
}

void TestView::OnDelete() {
  auto* list = ItemAs<ui::ListView>(kFormList);
  journal_.push_back("view 101");
  list->DeleteRow(list->selected_row());
}

void TestView::OnUpdateDelete(ui::CommandState& state) {
  state.Enable(ItemAs<ui::ListView>(kFormList)->selected_row() >= 0);
}

void TestView::OnListEvent(ui::Event& event) { journal_.push_back("view " + Describe(event)); }

TestFrame::TestFrame(ui::WindowSystem& system, Journal& journal)
    : ui::Frame(system), journal_(journal) {}

const ui::MessageMap* TestFrame::GetMessageMap() const {
  // The range runs from 100 to 103 and so includes kDeleteCommand, which the view's map lists too.
  // kDeepCommand (104) and kPopupUnhandled (202) fall outside it.
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommandRange<&TestFrame::OnCommand>(kNewCommand, kLandscapeCommand),
      ui::OnCommand<&TestFrame::OnCommand>(kPopupNew),
      ui::OnUpdate<&TestFrame::OnUpdateLandscape>(kLandscapeCommand),
  };
  static const ui::MessageMap kMap{kEntries, ui::Frame::GetMessageMap()};
  return &kMap;
}

void TestFrame::OnActivate(bool active) {
  // Calling an empty std::function would throw, and a test need not set one.
  if (on_activate) on_activate(active);
}

void TestFrame::OnCommand(ui::Event& event) {
  auto handler = on_command.find(event.id);
  if (handler != on_command.end()) {
    handler->second();
  } else {
    journal_.push_back("frame " + std::to_string(event.id));
  }
}

void TestFrame::OnUpdateLandscape(ui::CommandState& state) {
  // A square frame loses the item too: 240 x 320 removes it, 320 x 240 keeps it.
  if (rect().width <= rect().height) state.Remove();
}

int RunTestProgram(ui::WindowSystem& system, TestFrame& frame, TestDocument& document,
                   Journal& journal) {
  // A failed setup step ends the program before the loop, with 1 for the frame and 2 for the view.
  // The frame takes over the view, while the document stays with the caller.
  if (!frame.Create(u"Sample", kMainMenu, kAccelerators, 240, 320)) return 1;
  if (!frame.SetView(std::make_unique<TestView>(system, journal), &document)) return 2;
  frame.Show(true);
  return system.Run();
}

}  // namespace ui_test
