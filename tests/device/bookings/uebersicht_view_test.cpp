// The overview in the whole program, driven as a user drives it: what each
// mode lists and how, sorting, filters, deleting, moving, when the list is
// loaded, the columns of either screen shape, the enabled commands, the
// "Programmes" pop-up menus and where each command leads.

#include "device/bookings/uebersicht_view.h"

#include <gmock/gmock.h>

#include <functional>

#include "device/shell/shell_context.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace res::overview;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ui::Status;
using Cond = ui::steps::Condition;
using Names = std::vector<std::u16string>;

// The colour value has red in its lowest byte, so 255 is full red without green or blue.
constexpr std::uint32_t kRed = 255;
constexpr std::uint32_t kBlack = 0;

// Midnight of a day in 2024; the 0 between month and day fills the weekday's place. The result is
// dereferenced unchecked, so month and day must form a real date.
sys::FileTime Day(int month, int day) { return *sys::ToFileTime({2024, month, 0, day, 0, 0, 0, 0}); }

// The amount is given without a sign and `expense` decides the direction: 40 with `expense` set is
// listed as -40.00. The date serves as booking date or as due date, depending on the writer.
struct Money {
  std::u16string name;
  double amount;
  bool expense;
  sys::FileTime date;
};

// Writes a record of `kind` filled by `fill`, as its editor would; its id.
std::uint32_t WriteRecord(shell::ShellContext& context, store::Kind kind,
                          const std::function<void(store::BudgetRecord&)>& fill) {
  const store::CEOID id = store::NewRecord(context.database, context.templates, kind);
  store::BudgetRecord record;
  // The record is created first and then loaded by its id, so `fill` changes just the fields it
  // names and the others keep what creation gave them.
  record.LoadRecord(id, store::LoadBy::ObjectId, context.database, kind);
  fill(record);
  // The filled values are in the local record alone until this call. It does not mark the data as
  // changed, so the list shows nothing new before a reload.
  context.database.UpdateRecord(record);
  return id;
}

// The table must have at least one entry, since front() on an empty list is undefined. The entries
// come from the seeding at program start.
std::uint32_t FirstEntry(shell::ShellContext& context, std::uint32_t table) {
  store::StoreAccess access{context.database, context.templates, context.state.store_cache};
  return store::EntriesOf(access, table).front().id;
}

// A booking with the first account and the first type of its kind.
std::uint32_t WriteBooking(shell::ShellContext& context, const Money& booking) {
  namespace field = store::booking;
  const std::uint32_t account = FirstEntry(context, store::kAccountsTable);
  const std::uint32_t type = FirstEntry(
      context, booking.expense ? store::kExpenseTypesTable : store::kIncomeTypesTable);
  return WriteRecord(context, store::Kind::Booking, [&](store::BudgetRecord& record) {
    record.SetString(field::Name, booking.name);
    record.SetDouble(field::Amount, booking.amount);
    record.SetUInt16(field::IsExpense, booking.expense ? 1 : 0);
    // One type field is set, the one that goes with the kind; the other stays as created.
    record.SetUInt32(booking.expense ? field::ExpenseTypeId : field::IncomeTypeId, type);
    record.SetUInt32(field::AccountId, account);
    record.SetFileTime(field::Date, booking.date);
  });
}

// Type and account are left as created, since the tests look at name, amount, mark and order only.
std::uint32_t WritePlanned(shell::ShellContext& context, const Money& payment) {
  namespace field = store::planned_payment;
  return WriteRecord(context, store::Kind::PlannedPayment, [&](store::BudgetRecord& record) {
    record.SetString(field::Name, payment.name);
    record.SetDouble(field::Amount, payment.amount);
    record.SetUInt16(field::IsExpense, payment.expense ? 1 : 0);
    record.SetFileTime(field::DueDate, payment.date);
  });
}

std::uint32_t WriteTrip(shell::ShellContext& context, std::u16string name, bool is_private,
                        sys::FileTime departure) {
  namespace field = store::trip;
  return WriteRecord(context, store::Kind::Trip, [&](store::BudgetRecord& record) {
    record.SetString(field::Name, name);
    // A trip holds its total as text, unlike the amounts of bookings and payments, and the list is
    // expected to show it unchanged.
    record.SetString(field::TotalExpenses, u"12.50");
    // The list shows this flag as a letter: "P" for a private trip, "A" for any other.
    record.SetUInt16(field::IsPrivate, is_private ? 1 : 0);
    record.SetFileTime(field::DepartureDate, departure);
    record.SetInt32(field::DepartureKm, 1200);
  });
}

// The list belongs to the program's thread, so the tests reach it through Code and copy out what
// they need. The expectations on the copies then run on the test's own thread.
class OverviewTest : public ShellTest {
 protected:
  // The base fixture has to be ready before the program starts. Hooks in `operations` can still be
  // set afterwards, as several tests do.
  void SetUp() override {
    ShellTest::SetUp();
    StartProgram();
  }

  shell::ShellContext& context() { return app->context(); }
  // The control is looked up anew on each call and dereferenced unchecked, so the overview has to
  // be the view shown. Call it inside Code.
  const ui::ListView& List() { return *view()->ItemAs<ui::ListView>(IDC_LIST); }

  // Writes records on the program's thread, then has the view reload (1138).
  void Write(const std::function<void(shell::ShellContext&)>& write) {
    // Writing and reloading share one call, so the view cannot be seen between them with records
    // stored but not listed.
    Code([&] {
      write(context());
      app->frame().Send(shell::kMsgReloadData);
    });
  }
  // The ids come back in the order written, not in the order of the rows. All bookings are written
  // before the single reload.
  std::vector<std::uint32_t> AddBookings(const std::vector<Money>& bookings) {
    std::vector<std::uint32_t> ids;
    Write([&](shell::ShellContext& shared) {
      for (const Money& booking : bookings) ids.push_back(WriteBooking(shared, booking));
    });
    return ids;
  }
  // One booking, one planned payment and one trip.
  void AddOneOfEachKind() {
    // With one record of each kind, each mode shows exactly one row, which gives the mode's
    // commands something to act on.
    Write([](shell::ShellContext& shared) {
      WriteBooking(shared, {u"Loyer", 40, true, Day(3, 2)});
      WritePlanned(shared, {u"Assurance", 80, true, Day(4, 1)});
      WriteTrip(shared, u"Lyon", false, Day(3, 5));
    });
  }

  // The texts of data column `column`, in row order.
  Names Column(int column) {
    // Column 0 is the narrow leading one, so names are read from column 1.
    Names texts;
    Code([&] {
      for (int row = 0; row < List().row_count(); ++row) texts.push_back(List().CellText(row, column));
    });
    return texts;
  }
  // A row's data is the id of its record, which is what the current ids in the state are compared
  // with.
  std::vector<ui::ItemData> Keys() {
    std::vector<ui::ItemData> keys;
    Code([&] {
      for (int row = 0; row < List().row_count(); ++row) keys.push_back(List().data(row));
    });
    return keys;
  }
  int SelectedRow() {
    // -2 is no possible row, so a call that never ran cannot pass for a real answer.
    int row = -2;
    Code([&] { row = List().selected_row(); });
    return row;
  }
  bool Enabled(int command) {
    bool enabled = false;
    // Asks the frame, as a menu would, so the answer combines the mode with the selected row.
    Code([&] { enabled = app->frame().CommandStatus(command).enabled(); });
    return enabled;
  }
};

TEST_F(OverviewTest, PostedIncomeIsBlackWithRAndExpenseRedWithMinusAndD) {
  // Stands in for the booking editor: it books at once, without a dialog, in the kind the command
  // has left in the shared state.
  operations.booking_editor = [](shell::ShellContext& shared) {
    const bool income = shared.state.booking_is_income;
    WriteBooking(shared, {income ? u"Salaire" : u"Loyer", income ? 100.0 : 40.0, !income,
                          Day(3, income ? 1 : 2)});
    // Without this flag the view would take it that nothing was posted and keep its old rows.
    shared.state.data_changed = true;
  };
  ASSERT_EQ(run.Command(res::ID_BOOKINGS_NEW_INCOME), Status::Ok());
  ASSERT_EQ(run.Command(res::ID_BOOKINGS_NEW_EXPENSE), Status::Ok());
  // The first two entries come from the program start, so seeding has finished before an editor
  // opens.
  EXPECT_THAT(operations.journal, ElementsAre("currency settings", "seed", "editor income",
                                              "editor expense"));
  struct Case {
    int row;
    std::u16string amount;
    std::u16string mark;
    std::uint32_t colour;
  };
  // The income is dated 1 March and the expense 2 March, so ascending dates put them in rows 0 and
  // 1.
  const Case cases[] = {{0, u"100.00", u"R", kBlack}, {1, u"-40.00", u"D", kRed}};
  for (const Case& c : cases) {
    EXPECT_EQ(run.ExpectCell(IDC_LIST, c.row, 2, c.amount), Status::Ok());
    EXPECT_EQ(run.ExpectCell(IDC_LIST, c.row, 7, c.mark), Status::Ok());
    EXPECT_EQ(run.ExpectCell(IDC_LIST, c.row, 9, u"Non"), Status::Ok());
    Code([&] { EXPECT_EQ(List().rows()[c.row].text_colour, c.colour) << c.row; });
  }
  Code([&] {
    store::StoreAccess access{context().database, context().templates, state().store_cache};
    // WriteBooking took the first entry of the table for its kind, so the two rows must draw their
    // type names from different tables.
    EXPECT_EQ(List().CellText(0, 5), store::EntriesOf(access, store::kIncomeTypesTable)[0].name);
    EXPECT_EQ(List().CellText(1, 5), store::EntriesOf(access, store::kExpenseTypesTable)[0].name);
    EXPECT_EQ(List().CellText(1, 6), store::EntriesOf(access, store::kAccountsTable)[0].name);
    EXPECT_EQ(state().current_booking_id, List().data(1));  // the last row
  });
}

// Tapping the current sort column turns the direction round; tapping another one changes the
// column and keeps the direction.
TEST_F(OverviewTest, DateTapReversesAndAmountSortsBySignedAmountInTheSameDirection) {
  // The signed amounts are 100, -40, 5 and -300, and the initials mix upper and lower case, so
  // that sorting by plain size or by character code would give another order.
  const std::vector<std::uint32_t> ids = AddBookings({{u"cerise", 100, false, Day(3, 1)},
                                                      {u"abricot", 40, true, Day(3, 2)},
                                                      {u"Datte", 5, false, Day(3, 3)},
                                                      {u"Banane", 300, true, Day(3, 4)}});
  EXPECT_THAT(Column(1), ElementsAre(u"cerise", u"abricot", u"Datte", u"Banane"));
  struct Step {
    int header;
    Names names;
  };
  // Sorted descending by size without the sign, the second step would start with Banane, whose
  // amount is 300. In the last step, comparing character codes would put Banane and Datte ahead of
  // abricot.
  const Step steps[] = {
      {3, {u"Banane", u"Datte", u"abricot", u"cerise"}},  // the sort column again: reversed
      {2, {u"cerise", u"Datte", u"abricot", u"Banane"}},  // still descending: 100, 5, -40, -300
      {2, {u"Banane", u"abricot", u"Datte", u"cerise"}},  // ascending: expenses first
      {1, {u"abricot", u"Banane", u"cerise", u"Datte"}},  // text, case ignored
  };
  for (const Step& step : steps) {
    ASSERT_EQ(run.Header(IDC_LIST, step.header), Status::Ok());
    EXPECT_THAT(Column(1), ElementsAreArray(step.names)) << "after column " << step.header;
  }
  EXPECT_THAT(state().booking_id_list, ElementsAreArray(ids));  // load order stays
}

// Planned payments run from the latest date down and trips from the earliest up. The row selected
// at first is the top one for payments and the bottom one for trips, in both cases the latest
// date.
TEST_F(OverviewTest, PlannedPaymentsAndTripsListInTheirOwnOrder) {
  std::vector<std::uint32_t> planned, trips;
  // Both pairs are written in the reverse of their expected order, so a list that kept the storage
  // order would fail.
  Write([&](shell::ShellContext& shared) {
    planned.push_back(WritePlanned(shared, {u"Gaz", 30, true, Day(3, 1)}));
    planned.push_back(WritePlanned(shared, {u"Prime", 200, false, Day(3, 5)}));
    trips.push_back(WriteTrip(shared, u"Nantes", true, Day(5, 2)));
    trips.push_back(WriteTrip(shared, u"Lille", false, Day(4, 9)));
  });
  ASSERT_EQ(run.Click(IDC_PLANNED), Status::Ok());
  EXPECT_THAT(Column(1), ElementsAre(u"Prime", u"Gaz"));  // due dates descending
  EXPECT_THAT(Column(2), ElementsAre(u"200.00", u"-30.00"));
  EXPECT_THAT(Column(7), ElementsAre(u"R", u"D"));
  EXPECT_EQ(SelectedRow(), 0);
  // Prime, due on 5 March, was written second but stands in the top row.
  EXPECT_EQ(state().current_planned_payment_id, planned[1]);
  Code([&] { EXPECT_EQ(List().rows()[1].text_colour, kRed); });

  ASSERT_EQ(run.Click(IDC_TRIPS), Status::Ok());
  EXPECT_THAT(Column(1), ElementsAre(u"Lille", u"Nantes"));  // departures ascending
  EXPECT_THAT(Column(2), ElementsAre(u"12.50", u"12.50"));
  EXPECT_THAT(Column(4), ElementsAre(u"A", u"P"));
  EXPECT_THAT(Column(10), ElementsAre(u"1200", u"1200"));
  EXPECT_EQ(SelectedRow(), 1);
  // Nantes, leaving on 2 May, was written first but stands in the last row.
  EXPECT_EQ(state().current_trip_id, trips[0]);
  EXPECT_EQ(run.Expect(IDC_BOOKINGS, Cond::kUnchecked), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_TRIPS, Cond::kChecked), Status::Ok());
}

// Applying a filter clears the "show all" box. Ticking it lists all three bookings without
// forgetting the filter, which applies again once the box is cleared.
TEST_F(OverviewTest, BookingsFilterDecidesWhatIsListedWhileShowAllIsClear) {
  AddBookings({{u"Mars", 10, false, Day(3, 31)},
               {u"Avril", 20, false, Day(4, 1)},
               {u"Loyer", 30, true, Day(3, 15)}});
  struct Case {
    const char* what;
    // Changes a filter that is otherwise at its defaults, so a case names just the condition it is
    // about.
    std::function<void(bookings::BookingsFilter&)> set;
    Names listed;
  };
  // A type of 0 drops all bookings of that kind and leaves the other kind alone: with the income
  // type at 0, both incomes go and Loyer stays.
  const Case cases[] = {
      {"March", [](bookings::BookingsFilter& f) { f.from = Day(3, 1);
         // Mars is dated on this very day and must still be listed, while Avril, one day later,
         // must not: the upper bound is inclusive.
         f.to = Day(3, 31); },
       {u"Loyer", u"Mars"}},
      {"income type none", [](bookings::BookingsFilter& f) { f.income_type = 0; }, {u"Loyer"}},
      {"expense type none", [](bookings::BookingsFilter& f) { f.expense_type = 0; },
       {u"Mars", u"Avril"}},
  };
  for (const Case& c : cases) {
    operations.bookings_filter = [&c](bookings::BookingsFilter& filter) {
      // The filter passed in may still hold the previous case's conditions, so it is reset before
      // the new one is set.
      filter = bookings::BookingsFilter{};
      c.set(filter);
    };
    ASSERT_EQ(run.Click(IDC_FILTER), Status::Ok());
    EXPECT_EQ(run.Expect(IDC_SHOW_ALL, Cond::kUnchecked), Status::Ok()) << c.what;
    EXPECT_THAT(Column(1), ElementsAreArray(c.listed)) << c.what;
    ASSERT_EQ(run.Click(IDC_SHOW_ALL), Status::Ok());  // ticked: everything
    EXPECT_EQ(run.ExpectRows(IDC_LIST, 3), Status::Ok()) << c.what;
    ASSERT_EQ(run.Click(IDC_SHOW_ALL), Status::Ok());  // cleared: the filter again
    EXPECT_THAT(Column(1), ElementsAreArray(c.listed)) << c.what;
  }
}

// Four ways of deleting are used in turn: the general command, the bookings command, the Delete
// key and the record command. After each deletion the selection, the current id and the id list
// must still fit together.
TEST_F(OverviewTest, DeletingSelectsTheRowBeforeAndTheLastLeavesNoCurrentBooking) {
  const std::vector<std::uint32_t> ids = AddBookings(
      {{u"A", 1, false, Day(3, 1)}, {u"B", 2, false, Day(3, 2)}, {u"C", 3, true, Day(3, 3)}});
  // Cancelling the question must leave all three rows in place.
  ASSERT_EQ(run.Command(res::ID_DELETE_ENTRY), Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 3), Status::Ok());

  ASSERT_EQ(run.Command(res::ID_BOOKINGS_DELETE), Status::Ok());  // the last row, C
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // C stood in row 2, so the selection moves to B in row 1.
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_EQ(state().current_booking_id, ids[1]);
  EXPECT_THAT(state().booking_id_list, ElementsAre(ids[0], ids[1]));

  ASSERT_EQ(run.Row(IDC_LIST, 0), Status::Ok());
  ASSERT_EQ(run.Key(IDC_LIST, ui::Key::kDelete), Status::Ok());  // A
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // A was in row 0 with no row before it, so the row that takes its place, B, becomes current.
  EXPECT_EQ(state().current_booking_id, ids[1]);

  ASSERT_EQ(run.Command(res::ID_RECORD_DELETE), Status::Ok());  // B, the only row
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // 0 stands for no current booking; a stale id would let later commands act on a deleted record.
  EXPECT_EQ(state().current_booking_id, 0u);
  EXPECT_TRUE(state().booking_id_list.empty());
  EXPECT_EQ(run.ExpectMenu(res::ID_DELETE_ENTRY, ui::steps::MenuState::kDisabled), Status::Ok());
  // Looks past the list into the store: a cursor at its end from the start means that no booking
  // record is left.
  Code([&] { EXPECT_TRUE(store::RecordCursor(context().database, store::Kind::Booking).AtEnd()); });
}

// The radio button comes first because deletion applies to the row of the mode shown.
TEST_F(OverviewTest, DeletingAPlannedPaymentOrATripDeletesItsRecord) {
  AddOneOfEachKind();
  struct Case {
    int radio;
    int command;
    store::Kind kind;
  };
  // Payments go through their own command and trips through the general one, so both ways are
  // covered.
  const Case cases[] = {
      {IDC_PLANNED, res::ID_PLANNED_DELETE, store::Kind::PlannedPayment},
      {IDC_TRIPS, res::ID_DELETE_ENTRY, store::Kind::Trip},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run.Click(c.radio), Status::Ok());
    ASSERT_EQ(run.Command(c.command), Status::Ok());
    ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(run.ExpectRows(IDC_LIST, 0), Status::Ok()) << c.radio;
    Code([&] { EXPECT_TRUE(store::RecordCursor(context().database, c.kind).AtEnd()); });
  }
  EXPECT_EQ(state().current_planned_payment_id, 0u);
  EXPECT_EQ(state().current_trip_id, 0u);
}

// Starts on row 2, since the last row is selected after loading.
TEST_F(OverviewTest, MovesSelectRowsAndMakeThemCurrentButNotBeyondTheEnds) {
  AddBookings({{u"A", 1, false, Day(3, 1)}, {u"B", 2, false, Day(3, 2)}, {u"C", 3, true, Day(3, 3)}});
  struct Case {
    int command;
    int row;
  };
  // The steps build on each other. Next on the last row stays at 2 and Previous on the first stays
  // at 0; the remaining moves go to the row named.
  const Case cases[] = {
      {res::ID_RECORD_NEXT, 2},     {res::ID_RECORD_FIRST, 0}, {res::ID_RECORD_PREVIOUS, 0},
      {res::ID_RECORD_NEXT, 1},     {res::ID_RECORD_LAST, 2},  {res::ID_RECORD_PREVIOUS, 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run.Command(c.command), Status::Ok());
    EXPECT_EQ(SelectedRow(), c.row) << c.command;
    // The id has to follow the selection, because the commands work on the current booking.
    EXPECT_EQ(state().current_booking_id, Keys()[c.row]) << c.command;
  }
}

// The stored booking acts as a probe: it turns up in the list only once the view really reads the
// store again.
TEST_F(OverviewTest, ListIsLoadedOnlyWhenDataChanged) {
  // Written straight through Code, without the reload that Write sends.
  Code([&] { WriteBooking(context(), {u"Loyer", 40, true, Day(3, 2)}); });  // DataChanged clear
  SwitchTo(shell::kOverviewRow);  // the tab shown already
  ASSERT_EQ(run.Click(IDC_BOOKINGS), Status::Ok());  // the mode shown already
  // The default editor hook writes nothing and leaves the flag clear, so coming back from it is no
  // reason to load.
  ASSERT_EQ(run.Click(IDC_NEW), Status::Ok());  // an editor that posts nothing
  EXPECT_EQ(operations.journal.back(), "editor expense");
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 0), Status::Ok());

  // The message loads regardless of the flag, and the flag must be clear afterwards.
  Code([&] { app->frame().Send(shell::kMsgReloadData); });
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 1), Status::Ok());
  EXPECT_FALSE(state().data_changed);
}

// The shape comes from comparing width with height: 320 by 240 takes the landscape widths, 240 by
// 320 the portrait ones.
TEST_F(OverviewTest, ColumnsTakeTheWidthsOfTheWindowsShapeWhenResized) {
  AddOneOfEachKind();
  struct Case {
    int radio;
    int width;
    int height;
    std::vector<int> widths;  // the leading column first
    std::u16string name;  // the mode's one row
  };
  // For bookings the portrait widths are 20 less than the landscape ones, except for the leading
  // 16. The mode is switched at the old size and then resized, so both the switch and the turn
  // have to set columns.
  const Case cases[] = {
      {IDC_BOOKINGS, 320, 240, {16, 90, 80, 80, 100, 110, 100, 60, 80, 70}, u"Loyer"},
      {IDC_BOOKINGS, 240, 320, {16, 70, 60, 60, 80, 90, 80, 40, 60, 50}, u"Loyer"},
      {IDC_PLANNED, 320, 240, {16, 95, 85, 85, 105, 115, 105, 65, 85}, u"Assurance"},
      {IDC_TRIPS, 240, 320,
       {16, 110, 80, 100, 40, 120, 80, 80, 120, 100, 80, 100, 80, 80, 80, 85, 80}, u"Lyon"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run.Click(c.radio), Status::Ok());
    ASSERT_EQ(run.Resize(c.width, c.height), Status::Ok());
    Code([&] {
      std::vector<int> widths;
      for (const ui::ListView::Column& column : List().columns()) widths.push_back(column.width);
      EXPECT_THAT(widths, ElementsAreArray(c.widths)) << c.radio << " at " << c.width;
      // The list follows the view's own size: 15 less in width and 60 less in height, with the tab
      // strip's height taken off as well in landscape.
      EXPECT_EQ(List().rect().width, view()->rect().width - 15);
      // Landscape shows the tab strip above the list.
      const int tabs = c.width > c.height ? view()->Item(res::IDC_TAB_STRIP)->rect().height : 0;
      EXPECT_EQ(List().rect().height, view()->rect().height - 60 - tabs);
    });
    // Setting the columns again must not cost the rows their texts.
    EXPECT_THAT(Column(1), ElementsAre(c.name)) << "the row keeps its texts";
  }
}

// A store that fails under the walk: the list says so instead of passing
// a short list for the whole one.
TEST_F(OverviewTest, AWalkTheStoreCutsShortIsReported) {
  AddBookings({{u"Loyer", 40, true, Day(3, 2)}});
  // The flag makes the next click load again, and the closed database then cuts that walk short.
  // An empty list without a message would look like a store with no payments.
  Code([&] {
    context().database.Close();
    context().state.data_changed = true;
  });
  ASSERT_EQ(run.Click(IDC_PLANNED), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
}

TEST_F(OverviewTest, CommandsAreEnabledByModeAndSelectedRow) {
  // On an empty list the commands that need a row must be off, whatever the mode.
  for (const int command : {res::ID_DELETE_ENTRY, res::ID_RECORD_DELETE, res::ID_BOOKINGS_BASE_DATA,
                            res::ID_BOOKINGS_DELETE, res::ID_RECORD_SAVE}) {
    EXPECT_FALSE(Enabled(command)) << command << " with no row";
  }
  AddOneOfEachKind();
  struct Case {
    int radio;
    std::vector<int> enabled;
    std::vector<int> disabled;
  };
  // These hold in all three modes once a row is selected. The general delete and new commands are
  // among them because they follow the mode shown.
  const std::vector<int> always = {res::ID_FILE_NEW, res::ID_RECORD_NEW, res::ID_BOOKINGS_NEW_INCOME,
                                   res::ID_PLANNED_NEW_EXPENSE, res::ID_TRIPS_NEW,
                                   res::ID_DELETE_ENTRY, res::ID_RECORD_DELETE};
  // The modes exclude one another: base data, deletion and the filter are enabled for the mode
  // shown and disabled where another mode's variant is listed. Saving stays disabled even with a
  // row selected.
  const Case cases[] = {
      {IDC_BOOKINGS,
       {res::ID_BOOKINGS_BASE_DATA, res::ID_BOOKINGS_DELETE, res::ID_BOOKINGS_FILTER},
       {res::ID_PLANNED_BASE_DATA, res::ID_PLANNED_DELETE, res::ID_PLANNED_POST,
        res::ID_TRIPS_BASE_DATA, res::ID_TRIPS_DELETE, res::ID_TRIPS_EXPENSES, res::ID_TRIPS_BUDGET,
        res::ID_PLANNED_FILTER, res::ID_TRIPS_FILTER, res::ID_RECORD_SAVE}},
      {IDC_PLANNED,
       {res::ID_PLANNED_BASE_DATA, res::ID_PLANNED_DELETE, res::ID_PLANNED_POST,
        res::ID_PLANNED_FILTER},
       {res::ID_BOOKINGS_BASE_DATA, res::ID_BOOKINGS_DELETE, res::ID_TRIPS_BASE_DATA,
        res::ID_TRIPS_EXPENSES, res::ID_BOOKINGS_FILTER, res::ID_TRIPS_FILTER}},
      {IDC_TRIPS,
       {res::ID_TRIPS_BASE_DATA, res::ID_TRIPS_DELETE, res::ID_TRIPS_EXPENSES,
        res::ID_POPUP_TRAVEL_EXPENSES, res::ID_TRIPS_BUDGET, res::ID_TRIPS_FILTER},
       {res::ID_BOOKINGS_BASE_DATA, res::ID_PLANNED_BASE_DATA, res::ID_PLANNED_POST,
        res::ID_BOOKINGS_FILTER, res::ID_PLANNED_FILTER}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run.Click(c.radio), Status::Ok());
    for (const int command : always) EXPECT_TRUE(Enabled(command)) << command << " in " << c.radio;
    for (const int command : c.enabled) EXPECT_TRUE(Enabled(command)) << command << " in " << c.radio;
    for (const int command : c.disabled) EXPECT_FALSE(Enabled(command)) << command << " in " << c.radio;
  }
}

// Each menu is checked for an entry of its own and for the absence of an entry belonging to
// another mode, so showing the wrong menu fails.
TEST_F(OverviewTest, ProgrammesPopsUpTheMenuOfTheMode) {
  AddOneOfEachKind();
  struct Case {
    int radio;
    int shown;
    int absent;
    int chosen;
    std::string journal;
  };
  // The chosen entries lead to different features, and the filter entry shared by the pop-ups must
  // open the filter of the mode shown, here that of the planned payments.
  const Case cases[] = {
      {IDC_BOOKINGS, res::ID_POPUP_MULTIMEDIA, res::ID_PLANNED_POST, res::ID_BUDGET_EXPENSE_TYPES,
       "budget expense types"},
      {IDC_PLANNED, res::ID_PLANNED_POST, res::ID_POPUP_MULTIMEDIA, res::ID_POPUP_FILTER,
       "planned filter"},
      {IDC_TRIPS, res::ID_POPUP_TRAVEL_EXPENSES, res::ID_POPUP_NEW_INCOME, res::ID_TRIPS_BUDGET,
       "budget travel"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run.Click(c.radio), Status::Ok());
    ASSERT_EQ(run.Click(IDC_PROGRAMS), Status::Ok());
    // The checks run while the pop-up is open; Choose then closes it.
    EXPECT_EQ(run.ExpectMenu(c.shown, ui::steps::MenuState::kEnabled), Status::Ok()) << c.radio;
    EXPECT_EQ(run.ExpectMenu(res::ID_DELETE_ENTRY, ui::steps::MenuState::kEnabled), Status::Ok());
    EXPECT_EQ(run.ExpectMenu(c.absent, ui::steps::MenuState::kAbsent), Status::Ok()) << c.radio;
    ASSERT_EQ(run.Choose(c.chosen), Status::Ok());
    EXPECT_EQ(operations.journal.back(), c.journal);
    EXPECT_EQ(run.ExpectNone(), Status::Ok());
  }
}

// The commands run in one program without a reset, so a case starts in the mode the one before it
// left.
TEST_F(OverviewTest, ProgrammesCommandsReachTheirFeaturesInTheirMode) {
  AddOneOfEachKind();
  struct Case {
    int command;
    std::string journal;
    int mode_radio;  // the mode shown afterwards
  };
  // The order matters. The general new command gives a planned expense after the planned commands
  // and a new trip after the trip commands. A command that names its mode switches to it, so the
  // first planned command leaves bookings and the last case returns from trips.
  const Case cases[] = {
      {res::ID_BOOKINGS_NEW_INCOME, "editor income", IDC_BOOKINGS},
      {res::ID_POPUP_NEW_EXPENSE, "editor expense", IDC_BOOKINGS},
      {IDC_OPEN, "editor edit", IDC_BOOKINGS},
      {res::ID_BOOKINGS_MULTIMEDIA, "attachments", IDC_BOOKINGS},
      {res::ID_POPUP_MULTIMEDIA, "attachments", IDC_BOOKINGS},
      {res::ID_BUDGET_ACCOUNTS, "budget accounts", IDC_BOOKINGS},
      {res::ID_BUDGET_INCOME_TYPES, "budget income types", IDC_BOOKINGS},
      {res::ID_BOOKINGS_FILTER, "bookings filter", IDC_BOOKINGS},
      {res::ID_PLANNED_NEW_INCOME, "planned income", IDC_PLANNED},
      {res::ID_POPUP_NEW_PLANNED_EXPENSE, "planned expense", IDC_PLANNED},
      {res::ID_FILE_NEW, "planned expense", IDC_PLANNED},
      {res::ID_PLANNED_BASE_DATA, "planned edit", IDC_PLANNED},
      {res::ID_PLANNED_POST, "post planned", IDC_PLANNED},
      {res::ID_PLANNED_REMINDER, "due list", IDC_PLANNED},
      {res::ID_PLANNED_FILTER, "planned filter", IDC_PLANNED},
      {res::ID_TRIPS_NEW, "trip new", IDC_TRIPS},
      {res::ID_POPUP_BASE_DATA, "trip edit", IDC_TRIPS},
      {res::ID_TRIPS_EXPENSES, "travel expenses", IDC_TRIPS},
      {res::ID_POPUP_TRAVEL_EXPENSES, "travel expenses", IDC_TRIPS},
      {res::ID_TRIPS_BUDGET, "budget travel", IDC_TRIPS},
      {res::ID_TRIPS_FILTER, "trips filter", IDC_TRIPS},
      {res::ID_RECORD_NEW, "trip new", IDC_TRIPS},
      {res::ID_BOOKINGS_NEW_EXPENSE, "editor expense", IDC_BOOKINGS},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run.Command(c.command), Status::Ok()) << c.command;
    EXPECT_EQ(operations.journal.back(), c.journal) << c.command;
    EXPECT_EQ(run.Expect(c.mode_radio, Cond::kChecked), Status::Ok()) << c.command;
    // Has to read true after editing and filter commands too, not just after those that create a
    // record.
    EXPECT_TRUE(state().new_record_mode) << c.command;
  }
  // The last case has gone back to bookings, so row 0 is a booking and the double click opens it
  // for editing.
  ASSERT_EQ(run.DoubleClick(IDC_LIST, 0), Status::Ok());
  EXPECT_EQ(operations.journal.back(), "editor edit");
}

// A reload reads each booking once and each entry of the four tables whose
// texts the rows show once; the table records are known from seeding.
// The table texts come from one walk over the lookup entries, whichever
// tables they belong to; no row reads anything of its own.
TEST_F(OverviewTest, ReloadReadsEachBookingAndEachLookupEntryOnce) {
  constexpr int kBookings = 30;
  std::size_t entries = 0;
  Code([&] {
    // Even numbers become expenses and odd ones incomes, so both type tables are needed. The day
    // is 1 + i % 28, which stays within March and starts again at 1 when i reaches 28.
    for (int i = 0; i < kBookings; ++i)
      WriteBooking(context(), {u"Achat", 1.0 + i, i % 2 == 0, Day(3, 1 + i % 28)});
    // The entries are counted before the measurement, so the reads of this walk are not part of
    // the difference.
    for (store::RecordCursor walk(context().database, store::Kind::LookupEntry); !walk.AtEnd();
         walk.Advance())
      ++entries;
  });
  std::uint64_t reads = 0;
  Code([&] {
    // Both counter values are taken in the same call as the reload, so no other work on the
    // program's thread falls between them.
    const std::uint64_t before = context().database.RecordsRead();
    app->frame().Send(shell::kMsgReloadData);
    reads = context().database.RecordsRead() - before;
  });
  EXPECT_EQ(run.ExpectRows(IDC_LIST, kBookings), Status::Ok());
  // The sum is 30 plus one read per lookup entry. Fetching a type or account name for each row
  // would add at least 30 more.
  EXPECT_EQ(reads, kBookings + entries);
}

}  // namespace
}  // namespace shell_test
