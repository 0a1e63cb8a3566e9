// The sortable list on the overview's list view: rows, marks, colours,
// sorting by the default compare, and copy handed to the focused list.

#include "device/shell/grid_list_ctrl.h"

#include <gmock/gmock.h>

#include "platform/ui/window_system.h"
#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Attaches a CGridListCtrl to the list view of a plain form and checks that each row's key, texts,
// mark and colour stay together through sorting, deleting and copying. SetUp inserts three
// unsorted rows with keys 7, 5 and 9; tests reorder them by header clicks or Sort and read the
// order with Keys(). Work on the grid runs inside Code(). The sort direction is not the grid's
// own: it lives in the shared state, which the grid refers to. Column 0 is the leading column, so
// a row's first text is in column 1.
constexpr std::uint32_t kRed = 0x0000FF;

// Form 135 without the overview's own class, so the test's list is the only
// one on its list view.
std::unique_ptr<shell::CFormViewEx> MakePlainForm(shell::ShellContext& context, int row) {
  return std::make_unique<shell::CFormViewEx>(context, row);
}

class shellGridList : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    shell::ViewTable views = shell::DefaultViewTable();
    // The replacement must be in the table before StartProgram, which creates the view from it.
    views.rows[shell::kOverviewRow].create = &MakePlainForm;
    StartProgram(views);
    Code([&] {
      grid = std::make_unique<shell::CGridListCtrl>(state().sort_ascending);
      // The grid is attached before the columns and rows go in, since its rows are shown on this
      // list view.
      ASSERT_TRUE(grid->AttachTo(*view(), res::overview::IDC_LIST));
      grid->SetColumnCount(2);
      auto* list = view()->ItemAs<ui::ListView>(res::overview::IDC_LIST);
      list->InsertColumn(-1, {.heading = u"Nom", .width = 80});
      list->InsertColumn(-1, {.heading = u"Montant", .width = 60});
      grid->InsertRow(0, 7, {u"banane", u"3"}, 0, kRed);
      grid->InsertRow(1, 5, {u"Abricot", u"10"}, 1);
      grid->InsertRow(2, 9, {u"cerise", u"2"}, 7);  // mark clamped to 2
    });
  }
  void TearDown() override {
    // The grid is released while the form with its list view still exists.
    Code([&] { grid.reset(); });
  }

  // The keys in row order.
  std::vector<ui::ItemData> Keys() {
    std::vector<ui::ItemData> keys;
    Code([&] {
      for (int row = 0; row < grid->row_count(); ++row) keys.push_back(grid->Key(row));
    });
    return keys;
  }

  std::unique_ptr<shell::CGridListCtrl> grid;
};

TEST_F(shellGridList, RowsKeepTheirMarksAndTheLeadingColumnHoldsNoData) {
  EXPECT_EQ(run.ExpectCell(res::overview::IDC_LIST, 1, 1, u"Abricot"), ui::Status::Ok());
  EXPECT_EQ(run.ExpectCell(res::overview::IDC_LIST, 2, 2, u"2"), ui::Status::Ok());
  Code([&] {
    EXPECT_EQ(grid->Mark(1), 1);
    EXPECT_EQ(grid->Mark(2), 2);
    // Columns run from 0 to 2, so column 3 is out of range and reads as empty text.
    EXPECT_EQ(grid->GetText(0, 3), u"");
    const ui::ListView::Column& leading =
        view()->ItemAs<ui::ListView>(res::overview::IDC_LIST)->columns()[0];
    EXPECT_FALSE(leading.carries_data);
    EXPECT_EQ(leading.width, 16);
  });
}

TEST_F(shellGridList, HeaderClicksSortByTextAndTheLeadingColumnDoesNothing) {
  // Clicking the leading column leaves the rows as inserted, and the sorted column stays at -1,
  // meaning none yet.
  ASSERT_EQ(run.Header(res::overview::IDC_LIST, 0), ui::Status::Ok());
  EXPECT_THAT(Keys(), ElementsAre(7, 5, 9));
  Code([&] { EXPECT_EQ(grid->sorted_column(), -1); });

  ASSERT_EQ(run.Header(res::overview::IDC_LIST, 1), ui::Status::Ok());
  EXPECT_THAT(Keys(), ElementsAre(5, 7, 9));  // case-insensitive: Abricot, banane, cerise

  ASSERT_EQ(run.Header(res::overview::IDC_LIST, 2), ui::Status::Ok());
  EXPECT_THAT(Keys(), ElementsAre(5, 9, 7));  // as text: "10" < "2" < "3"

  Code([&] {
    // Changing the shared state is enough to reverse the direction. Sort(-1) reuses column 2,
    // whose texts now fall as "3", "2", "10".
    state().sort_ascending = false;
    grid->Sort(-1, true);  // the column last sorted by
  });
  EXPECT_THAT(Keys(), ElementsAre(7, 9, 5));
}

TEST_F(shellGridList, ExactSortPutsCapitalsFirst) {
  Code([&] { grid->Sort(1, false); });
  EXPECT_THAT(Keys(), ElementsAre(5, 7, 9));
  Code([&] {
    // Row 0 is Abricot after the first sort, so key 5 becomes "zeste" and must move to the end.
    grid->SetText(0, 1, u"zeste");
    grid->Sort(1, false);
  });
  EXPECT_THAT(Keys(), ElementsAre(7, 9, 5));  // "banane", "cerise", "zeste"
}

TEST_F(shellGridList, SortedRowsKeepKeyTextsMarkAndColour) {
  ASSERT_EQ(run.Header(res::overview::IDC_LIST, 1), ui::Status::Ok());
  Code([&] {
    // In ascending order the rows are Abricot, banane, cerise, which puts banane in row 1.
    const int banana = 1;
    EXPECT_EQ(grid->Key(banana), 7u);
    EXPECT_EQ(grid->GetText(banana, 1), u"banane");
    EXPECT_EQ(grid->GetText(banana, 2), u"3");
    EXPECT_EQ(grid->Colour(banana), kRed);
    EXPECT_EQ(grid->Mark(banana), 0);
    EXPECT_EQ(grid->Mark(0), 1);
    EXPECT_EQ(grid->Colour(0), ui::kDefaultColour);
    const auto& rows = view()->ItemAs<ui::ListView>(res::overview::IDC_LIST)->rows();
    EXPECT_EQ(rows[banana].text_colour, kRed);
    // Marks decide the background: 1 gives the light colour and 2 the dark one, and both follow
    // their rows.
    EXPECT_EQ(rows[0].background, shell::kLightMarkColour);
    EXPECT_EQ(rows[2].background, shell::kDarkMarkColour);
  });
  EXPECT_EQ(run.ExpectCell(res::overview::IDC_LIST, 1, 1, u"banane"), ui::Status::Ok());
}

TEST_F(shellGridList, RowsSharingAKeyKeepTheirOwnTexts) {
  Code([&] { grid->InsertRow(3, 7, {u"amande", u"4"}); });  // key 7 as "banane"
  ASSERT_EQ(run.Header(res::overview::IDC_LIST, 1), ui::Status::Ok());
  EXPECT_THAT(Keys(), ElementsAre(5, 7, 7, 9));
  Code([&] {
    // Both rows have key 7, so the sort must carry whole rows along and not look texts up by key,
    // or one row would show the other's.
    EXPECT_EQ(grid->GetText(1, 1), u"amande");
    EXPECT_EQ(grid->GetText(1, 2), u"4");
    EXPECT_EQ(grid->GetText(2, 1), u"banane");
    EXPECT_EQ(grid->Colour(2), kRed);
  });
}

TEST_F(shellGridList, ANewListSortsAscendingAgain) {
  Code([&] {
    state().sort_ascending = false;
    // Constructing a list sets the shared direction back to ascending, even while another list
    // uses it.
    shell::CGridListCtrl other(state().sort_ascending);
    EXPECT_TRUE(state().sort_ascending);
  });
}

TEST_F(shellGridList, DeletingTheSelectedRowSelectsTheNextOrTheLast) {
  Code([&] {
    // Row 2 is the last, so deleting it moves the selection to the new last row, key 5. Deleting
    // row 0 then shifts that row up, and it stays selected.
    grid->SelectRow(2);
    grid->DeleteRow(2);
    EXPECT_EQ(grid->SelectedKey(), 5u);
    grid->DeleteRow(0, true);
    EXPECT_EQ(grid->SelectedKey(), 5u);
    EXPECT_EQ(grid->row_count(), 1);
  });
}

TEST_F(shellGridList, CopyGoesToTheFocusedListNotToAnEdit) {
  ASSERT_EQ(run.Focus(res::overview::IDC_LIST), ui::Status::Ok());
  Code([&] {  // no row selected: the list says no
    EXPECT_FALSE(app->frame().CommandStatus(res::ID_EDIT_COPY).enabled());
  });
  ASSERT_EQ(run.Row(res::overview::IDC_LIST, 1), ui::Status::Ok());
  ASSERT_EQ(run.Command(res::ID_EDIT_COPY), ui::Status::Ok());
  // The copied text joins the cells with a tab and leaves out the leading column.
  Code([&] { EXPECT_EQ(app->frame().system().clipboard(), u"Abricot\t10"); });
}

}  // namespace
}  // namespace shell_test
