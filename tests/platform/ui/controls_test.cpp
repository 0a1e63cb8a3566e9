// Controls' own behaviour, set by code: edit messages, lists, spin and bars.

#include <gmock/gmock.h>

#include "platform/sys/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_system.h"
#include "tests/platform/ui/ui_test_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;

class uiControls : public UiTest {};

TEST_F(uiControls, EditMessagesCutCopyPasteUndo) {
  OpenDialog();
  Code([&] {
    auto& name = Control<ui::Edit>(kNameEdit);
    name.SetText(u"Grocery store");
    // Text set by code leaves nothing to undo.
    EXPECT_FALSE(name.CanUndo());
    // Characters 0 to 6 are "Grocery", so the cut leaves " store" with its leading space.
    name.SetSelection(0, 7);
    name.Cut();
    EXPECT_EQ(name.Text(), u" store");
    EXPECT_EQ(dialog->system().clipboard(), u"Grocery");
    // Drops the selection and puts the caret at the end, which is why the paste lands after "
    // store".
    name.SetSelection(-1, -1);
    name.Paste();
    EXPECT_EQ(name.Text(), u" storeGrocery");
    EXPECT_TRUE(name.CanUndo());
    EXPECT_TRUE(name.modified());
    // Takes back the paste but not the cut before it.
    name.Undo();
    EXPECT_EQ(name.Text(), u" store");
  });
  // One notice each for SetText, Cut, Paste and Undo: changes made by code are reported too.
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("change 10", "change 10", "change 10", "change 10"));
}

TEST_F(uiControls, FieldsRefuseWhatTheirStyleForbids) {
  OpenDialog();
  Code([&] {
    auto& secret = Control<ui::Edit>(kSecretEdit);
    secret.SetText(u"pin");
    secret.SetSelection(0, -1);
    // A password field does not give its text to the clipboard.
    secret.Copy();
    EXPECT_EQ(dialog->system().clipboard(), u"");
    auto& count = Control<ui::Edit>(kCountEdit);
    dialog->system().SetClipboard(u"9");
    // Read-only holds for a paste made by code as well as for the typing tried below.
    count.Paste();
    EXPECT_EQ(count.Text(), u"");
  });
  EXPECT_EQ(run.Type(kCountEdit, u"1"), ui::Status::Failed("control 20 writable", "it read-only"));
  // The letter and the comma are dropped and the digits kept, so 1, 2 and 5 remain.
  ASSERT_EQ(run.Type(kDigitsEdit, u"1a2,5"), ui::Status::Ok());
  EXPECT_EQ(Control<ui::Edit>(kDigitsEdit).Text(), u"125");
  ASSERT_EQ(run.Type(kNameEdit, u"x\ny"), ui::Status::Ok());  // Enter in a one-line field is OK
  // The line break pressed the default button, which closed the dialog with OK.
  EXPECT_EQ(run.ExpectExit(ui::kIdOk), ui::Status::Ok());
}

// A paste must not bring into a digits-only field what typing cannot: an
// odometer field pasted "-1 234 km" would otherwise hold a negative reading.
TEST_F(uiControls, ADigitsOnlyFieldKeepsOnlyTheDigitsOfAPaste) {
  struct Case {
    std::u16string clipboard;
    std::u16string text;  // after pasting over the whole of "7"
  };
  // The last value is 2 to the power of 32: digits are kept as text and must not pass through a
  // 32-bit number.
  const Case kCases[] = {
      {u"-1 234 km", u"1234"},
      {u"42", u"42"},
      {u"abc", u"7"},  // no digit: nothing is pasted
      {u"4294967296", u"4294967296"},
  };
  OpenDialog();
  Code([&] {
    auto& digits = Control<ui::Edit>(kDigitsEdit);
    for (const Case& c : kCases) {
      digits.SetText(u"7");
      // With "7" selected a successful paste replaces it, so "7" surviving means that nothing was
      // pasted.
      digits.SetSelection(0, -1);
      dialog->system().SetClipboard(c.clipboard);
      digits.Paste();
      EXPECT_EQ(digits.Text(), c.text) << sys::ToUtf8(c.clipboard);
    }
  });
}

TEST_F(uiControls, TypingReplacesTheSelectionAProgramMade) {
  OpenDialog([](RecordingDialog& shown) {
    shown.on_init = [&shown] {
      auto* name = shown.ItemAs<ui::Edit>(kNameEdit);
      name->SetText(u"[New entry]");
      name->SetSelection(0, -1);
      shown.system().SetFocus(*name);
      return false;
    };
  });
  ASSERT_EQ(run.Type(kNameEdit, u"Rent"), ui::Status::Ok());
  ASSERT_EQ(run.Focus(kDigitsEdit), ui::Status::Ok());
  // Coming back to the field must not select its text again: "al" is added to "Rent", where a new
  // selection would leave just "al".
  ASSERT_EQ(run.Type(kNameEdit, u"al"), ui::Status::Ok());
  EXPECT_EQ(Control<ui::Edit>(kNameEdit).Text(), u"Rental");
  // The caret is at the end, so there is nothing for Delete to remove.
  ASSERT_EQ(run.Key(kNameEdit, ui::Key::kDelete), ui::Status::Ok());
  EXPECT_EQ(Control<ui::Edit>(kNameEdit).Text(), u"Rental");
}

TEST_F(uiControls, ListViewSortKeepsRowsTogether) {
  OpenDialog();
  Code([&] {
    auto& list = Control<ui::ListView>(kRows);
    list.InsertColumn(-1, {u"Name", 80});
    // Text and colour are derived from the id: 3, 1, 2 give the rows d, b, c. Sorted by id they
    // become b, c, d, and a row that lost its own colour or text would show.
    for (ui::ItemData id : {3u, 1u, 2u}) {
      const int row = list.InsertRow(-1, std::u16string(1, u'a' + id), id);
      list.SetColours(row, id, ui::kDefaultColour);
    }
    list.SelectRow(0);
    list.Sort(
        [](ui::ItemData a, ui::ItemData b) { return static_cast<int>(a) - static_cast<int>(b); });
    EXPECT_EQ(list.CellText(0, 0), u"b");
    EXPECT_EQ(list.rows()[2].text_colour, 3u);
    // The selection follows the row, not the position: id 3 was selected at 0 and is now at 2.
    EXPECT_EQ(list.selected_row(), 2);
    EXPECT_EQ(list.FindData(2), 1);
    EXPECT_EQ(list.DataColumn(1), 0);
    EXPECT_EQ(list.DataColumn(0), -1);
    list.InsertColumn(0, {u"", 16, ui::Align::kLeft, false});
    // A column inserted in front moves the existing texts one to the right.
    EXPECT_EQ(list.CellText(0, 1), u"b");
    EXPECT_EQ(list.DataColumn(0), 0);
    // Row 2 is the selected one; deleting it clears the selection instead of passing it to a
    // neighbour.
    EXPECT_TRUE(list.DeleteRow(2));
    EXPECT_EQ(list.selected_row(), -1);
  });
}

TEST_F(uiControls, RangesClampTheirPosition) {
  OpenDialog();
  Code([&] {
    auto& bar = Control<ui::ProgressBar>(kProgress);
    bar.SetRange(1, 7);
    bar.SetPosition(9);
    EXPECT_EQ(bar.position(), 7);
    // Narrowing the range also pulls in the current position, from 7 to 3.
    bar.SetRange(0, 3);
    EXPECT_EQ(bar.position(), 3);
    auto& spin = Control<ui::UpDown>(kSpin);
    spin.SetRange(1, 100);
    spin.SetPosition(-5);
    EXPECT_EQ(spin.position(), 1);
    EXPECT_EQ(spin.buddy(), dialog->Item(kCountEdit));
    auto& fruits = Control<ui::ComboBox>(kFruitList);
    fruits.SetSelection(3);
    // Removing an item before the selected one moves the selection from 3 to 2, so it stays on the
    // same item.
    EXPECT_TRUE(fruits.DeleteString(1));
    EXPECT_EQ(fruits.selection(), 2);
    // Three items are left, so position 9 is refused.
    EXPECT_EQ(fruits.InsertString(9, u"x"), -1);
    EXPECT_EQ(fruits.FindExact(u"PEAR"), 2);
    // The search ignores case, starts after the given index and does not wrap round, so the match
    // at 2 is not found again.
    EXPECT_EQ(fruits.FindExact(u"pear", 2), -1);
  });
}

}  // namespace
}  // namespace ui_test
