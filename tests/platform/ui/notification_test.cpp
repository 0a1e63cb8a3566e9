// The notification rules: what code-made changes send, what users' input
// sends, and in which order.

#include <gmock/gmock.h>

#include "platform/sys/text.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_system.h"
#include "tests/platform/ui/ui_test_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets changes made by code against the same changes made by a user and checks which notifications
// the dialog receives. Calls inside Code act on the controls directly, while `run` steps act as
// the user and may move the focus as well. Both end up in the dialog's log, and TakeLog empties
// it, so a check covers the steps since the last one. Further tests let a handler refuse a change
// or redirect the focus, and a table of cases covers Enter and Escape.
class uiNotification : public UiTest {};

TEST_F(uiNotification, EditTextSetByCodeNotifiesOnceTypingOncePerCharacter) {
  OpenDialog();
  Code([&] { Control<ui::Edit>(kNameEdit).SetText(u"Rent"); });
  // The same text again still notifies, so a handler that sets this edit's text from its change
  // notification would trigger itself.
  Code([&] { Control<ui::Edit>(kNameEdit).SetText(u"Rent"); });
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("change 10", "change 10"));

  // Two characters give two changes. There is no focus entry because the name edit, control 10,
  // has the focus when the dialog opens.
  ASSERT_EQ(run.Type(kNameEdit, u"al"), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("change 10", "change 10"));
  EXPECT_EQ(Control<ui::Edit>(kNameEdit).Text(), u"Rental");

  // Set replaces the whole text in one step, hence one change for four characters.
  ASSERT_EQ(run.Set(kNameEdit, u"Food"), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("change 10"));
}

TEST_F(uiNotification, ComboSelectionByCodeSendsNothing) {
  OpenDialog();
  Code([&] {
    auto& fruits = Control<ui::ComboBox>(kFruitList);
    fruits.SetSelection(2);
    fruits.AddString(u"cherry");
    // The text is matched without regard to case and selects the existing item, so Text returns
    // that item's spelling, "Pear".
    fruits.SetText(u"PEAR");
  });
  EXPECT_THAT(dialog->TakeLog(), IsEmpty());
  EXPECT_EQ(Control<ui::ComboBox>(kFruitList).Text(), u"Pear");
}

TEST_F(uiNotification, UsersDropDownChoiceSendsDropDownSelectionChangeCloseUp) {
  OpenDialog();
  ASSERT_EQ(run.Select(kFruitList, u"banana"), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("kill-focus 10", "set-focus 12", "drop-down 12",
                                             "sel-change 12", "close-up 12"));
  // Choosing the current item again opens and closes the list but sends no selection change.
  ASSERT_EQ(run.Select(kFruitList, u"banana"), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("drop-down 12", "close-up 12"));
}

TEST_F(uiNotification, SortedListsOrderAccentedLettersBesideTheirBaseLetter) {
  OpenDialog();
  const auto& items = Control<ui::ComboBox>(kFruitList).items();
  std::vector<std::u16string> texts;
  for (const auto& item : items) texts.push_back(item.text);
  // By plain code unit order "Pear" would come first and "Éclair" last; the sort ignores case and
  // puts É with e.
  EXPECT_THAT(texts, ElementsAre(u"apple", u"banana", u"Éclair", u"Pear"));
}

TEST_F(uiNotification, EditableComboTypingSendsEditChangeAndLeavesTheSelection) {
  OpenDialog();
  ASSERT_EQ(run.Select(kNameCombo, u"Two"), ui::Status::Ok());
  dialog->TakeLog();
  ASSERT_EQ(run.Type(kNameCombo, u"x"), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("edit-change 13"));
  // The typed letter replaced the picked "Two" instead of following it, and the text no longer
  // belongs to an item, so the selection is -1.
  EXPECT_EQ(Control<ui::ComboBox>(kNameCombo).Text(), u"x");
  EXPECT_EQ(Control<ui::ComboBox>(kNameCombo).selection(), -1);
}

TEST_F(uiNotification, EditableComboTextSelectedByCodeIsReplacedByTyping) {
  OpenDialog();
  Code([&] {
    auto& names = Control<ui::ComboBox>(kNameCombo);
    names.SetText(u"[new]");
    names.SelectAllText();
  });
  // The first letter replaces the selected "[new]" and the second is added after it.
  ASSERT_EQ(run.Type(kNameCombo, u"ab"), ui::Status::Ok());
  EXPECT_EQ(Control<ui::ComboBox>(kNameCombo).Text(), u"ab");
}

TEST_F(uiNotification, ListBoxSelectionByCodeIsSilentByUserNotifies) {
  OpenDialog();
  Code([&] { Control<ui::ListBox>(kLetterList).SetSelection(1); });
  EXPECT_THAT(dialog->TakeLog(), IsEmpty());
  ASSERT_EQ(run.Focus(kLetterList), ui::Status::Ok());
  dialog->TakeLog();
  ASSERT_EQ(run.SelectIndex(kLetterList, 2), ui::Status::Ok());
  // Selecting the same item twice notifies once.
  ASSERT_EQ(run.SelectIndex(kLetterList, 2), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("sel-change 14"));
}

TEST_F(uiNotification, TickingByCodeIsSilentAUsersClickTicksThenNotifies) {
  OpenDialog();
  Code([&] {
    dialog->Check(kCheck, true);
    dialog->CheckRadioButton(kIncomeRadio, kExpenseRadio, kIncomeRadio);
  });
  EXPECT_THAT(dialog->TakeLog(), IsEmpty());

  // The handler reads the box while the click is being handled. It finds "cleared", since code had
  // ticked it before: the state changes first, then the command is sent.
  dialog->on_command[kCheck] = [this] {
    dialog->log.push_back(dialog->IsChecked(kCheck) ? "ticked" : "cleared");
  };
  ASSERT_EQ(run.Click(kCheck), ui::Status::Ok());
  ASSERT_EQ(run.Click(kExpenseRadio), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(),
              ElementsAre("kill-focus 10", "set-focus 15", "command 15", "cleared", "kill-focus 15",
                          "set-focus 17", "command 17"));
  // Clicking one radio button clears the other in its group without a notification for it.
  EXPECT_FALSE(dialog->IsChecked(kIncomeRadio));
  EXPECT_TRUE(dialog->IsChecked(kExpenseRadio));
}

TEST_F(uiNotification, DatePickerSetByCodeIsSilentAUsersPickKeepsTheTimeOfDay) {
  OpenDialog();
  Code([&] { Control<ui::DatePicker>(kDate).SetValue({2024, 3, 1, 15, 30}); });
  EXPECT_THAT(dialog->TakeLog(), IsEmpty());
  ASSERT_EQ(run.Date(kDate, {2024, 3, 31}), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("kill-focus 10", "set-focus 18", "drop-down 18",
                                             "date-change 18", "close-up 18"));
  // The user picks a day, so the 1st at 15:30 becomes the 31st at 15:30.
  EXPECT_EQ(Control<ui::DatePicker>(kDate).value(), (ui::DateTime{2024, 3, 31, 15, 30}));
  EXPECT_EQ(Control<ui::DatePicker>(kDate).Text(), u"2024-03-31");
}

TEST_F(uiNotification, ListViewSendsItemChangedForCodeAndUserButHeaderAndKeysFromUserOnly) {
  OpenDialog([](RecordingDialog& shown) {
    shown.on_init = [&shown] {
      auto* list = shown.ItemAs<ui::ListView>(kRows);
      list->InsertColumn(-1, {u"", 16, ui::Align::kLeft, false});
      list->InsertColumn(-1, {u"Name", 80});
      for (const char16_t* name : {u"Ann", u"Bob", u"Cy"}) {
        const int row = list->InsertRow(-1, u"", 7);
        // The names go into column 1 while column 0 stays empty, so finding the row "Bob" below
        // depends on a search beyond the first column.
        list->SetCellText(row, 1, name);
      }
      // Returning false leaves the dialog without an initial focus, which is why the first user
      // step logs set-focus 21 with no kill-focus before it.
      return false;
    };
  });
  Code([&] { Control<ui::ListView>(kRows).SelectRow(0); });
  Code([&] { Control<ui::ListView>(kRows).SelectRow(2); });
  // Moving the selection sends two events, the old row losing its state before the new one gains
  // it. The first selection has no old row and sends one.
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("item-changed 21 #0 0->3", "item-changed 21 #0 3->0",
                                             "item-changed 21 #2 0->3"));

  ASSERT_EQ(run.Row(kRows, u"Bob"), ui::Status::Ok());
  ASSERT_EQ(run.Header(kRows, 0), ui::Status::Ok());
  ASSERT_EQ(run.Key(kRows, ui::Key::kDown), ui::Status::Ok());
  ASSERT_EQ(run.DoubleClick(kRows, 0), ui::Status::Ok());
  // Down reports the key before the selection moves from row 1 to row 2, and the double click
  // selects row 0 before it is reported.
  EXPECT_THAT(dialog->TakeLog(),
              ElementsAre("set-focus 21", "item-changed 21 #2 3->0", "item-changed 21 #1 0->3",
                          "column-click 21 column 0", "key-down 21 key 40",
                          "item-changed 21 #1 3->0", "item-changed 21 #2 0->3",
                          "item-changed 21 #2 3->0", "item-changed 21 #0 0->3", "dbl-click 21 #0"));
}

TEST_F(uiNotification, RefusedTabChangeKeepsTheTab) {
  OpenDialog([](RecordingDialog& shown) {
    shown.on_init = [&shown] {
      auto* tabs = shown.ItemAs<ui::TabStrip>(kTabs);
      for (const char16_t* title : {u"One", u"Two", u"Three"}) tabs->InsertTab(-1, title);
      return true;
    };
  });
  Code([&] { Control<ui::TabStrip>(kTabs).SetSelection(1); });
  EXPECT_THAT(dialog->TakeLog(), IsEmpty());

  dialog->on_notify = [](ui::Event& event) {
    // Refusal has to come at sel-changing, which is sent before the tab moves and carries the
    // index of the wanted tab.
    if (event.code == ui::Notify::kSelChanging && event.index == 2) event.refuse = true;
  };
  ASSERT_EQ(run.Tab(2), ui::Status::Ok());
  EXPECT_EQ(Control<ui::TabStrip>(kTabs).selection(), 1);
  ASSERT_EQ(run.Tab(0), ui::Status::Ok());
  ASSERT_EQ(run.Tab(0), ui::Status::Ok());
  EXPECT_EQ(Control<ui::TabStrip>(kTabs).selection(), 0);
  // The refused move to tab 2 has no sel-change after it, and the second click on tab 0 sends
  // nothing because that tab is already selected.
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("kill-focus 10", "set-focus 22", "sel-changing 22 #2",
                                             "sel-changing 22 #0", "sel-change 22"));
}

TEST_F(uiNotification, KillFocusComesBeforeSetFocusAndAHandlerMayMoveTheFocusOn) {
  OpenDialog();
  ASSERT_EQ(run.Focus(kDigitsEdit), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("kill-focus 10", "set-focus 11"));

  dialog->on_notify = [this](ui::Event& event) {
    if (event.code == ui::Notify::kKillFocus && event.id == kDigitsEdit) {
      // Moves the focus while the change to kNotes is still under way. The handler's choice wins,
      // and kNotes gets no set-focus.
      dialog->system().SetFocus(*dialog->Item(kNameEdit));
    }
  };
  ASSERT_EQ(run.Focus(kNotes), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("kill-focus 11", "set-focus 10"));
  EXPECT_EQ(dialog->system().Focus(), dialog->Item(kNameEdit));
}

TEST_F(uiNotification, DisablingTheFocusedControlTakesTheFocusAway) {
  OpenDialog();
  Code([&] { dialog->EnableItem(kNameEdit, false); });
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("kill-focus 10"));
  // The focus is not passed on to another control; nothing holds it.
  EXPECT_EQ(dialog->system().Focus(), nullptr);
}

TEST_F(uiNotification, SpinAsksFirstAndKeepsTheBuddyInStep) {
  OpenDialog([](RecordingDialog& shown) {
    shown.on_init = [&shown] {
      auto* spin = shown.ItemAs<ui::UpDown>(kSpin);
      spin->SetRange(1, 3);
      spin->SetPosition(1);
      return true;
    };
  });
  // Setting the position in code already fills in the buddy edit.
  EXPECT_EQ(Control<ui::Edit>(kCountEdit).Text(), u"1");
  ASSERT_EQ(run.Spin(kSpin, 5), ui::Status::Ok());
  EXPECT_EQ(Control<ui::Edit>(kCountEdit).Text(), u"3");
  // Of five steps up from 1, two move the value to 2 and 3. The other three still ask with
  // delta-pos, but the range stops them at 3 and the edit does not change.
  EXPECT_THAT(dialog->TakeLog(),
              ElementsAre("delta-pos 19 1+1", "change 20", "delta-pos 19 2+1", "change 20",
                          "delta-pos 19 3+1", "delta-pos 19 3+1", "delta-pos 19 3+1"));

  dialog->on_notify = [](ui::Event& event) {
    if (event.code == ui::Notify::kDeltaPos) event.refuse = true;
  };
  ASSERT_EQ(run.Spin(kSpin, -1), ui::Status::Ok());
  // The step down to 2 was refused before it took effect.
  EXPECT_EQ(Control<ui::UpDown>(kSpin).position(), 3);
}

struct KeyCase {
  const char* name;
  int focus;
  ui::Key key;
  int result;  // the dialog's end, or -2 while it stays open
  // Text expected in the notes edit, compared just when the dialog stays open.
  const char* notes;
};

// googletest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.name; }

class uiDialogKey : public UiTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(uiDialogKey, EnterAndEscape) {
  const KeyCase& c = GetParam();
  OpenDialog();
  ASSERT_EQ(run.Key(c.focus, c.key), ui::Status::Ok());
  // An open dialog has no exit code to check, so the effect of the key is read from the notes edit
  // instead.
  if (c.result == -2) {
    EXPECT_FALSE(run.ended());
    EXPECT_EQ(Control<ui::Edit>(kNotes).Text(), sys::FromUtf8(c.notes));
  } else {
    EXPECT_EQ(run.ExpectExit(c.result), ui::Status::Ok());
  }
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits or underscores. With the focus on Cancel, Enter presses Cancel and not the default
// button; in the multi-line edit it adds a line break and the dialog stays open.
INSTANTIATE_TEST_SUITE_P(
    Keys, uiDialogKey,
    ::testing::Values(
        KeyCase{"EnterPressesTheDefaultButton", kNameEdit, ui::Key::kEnter, ui::kIdOk, ""},
        KeyCase{"EnterPressesTheFocusedButton", ui::kIdCancel, ui::Key::kEnter, ui::kIdCancel, ""},
        KeyCase{"EscapeIsCancel", kNameEdit, ui::Key::kEscape, ui::kIdCancel, ""},
        KeyCase{"AMultiLineEditTakesEnter", kNotes, ui::Key::kEnter, -2, "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
