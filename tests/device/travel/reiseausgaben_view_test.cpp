// The landscape trips view in the whole program, driven as a user drives it:
// the trips it lists, writing only what changed, allowances, new, delete,
// navigation and the expense list.

#include "device/travel/reiseausgaben_view.h"

#include <gmock/gmock.h>

#include <tuple>

#include "device/shell/shell_context.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace res::trips_view;
using ::testing::Contains;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::trip;

// Runs the trips screen inside the whole program, with `run` playing the user. Each test writes
// its trips first and switches to the trips row afterwards. Records are written and read back
// through `Code`, on the program's thread, while the screen stays open.
class TripsViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartProgram();
  }
  // The running program's own context, so the records written here go through the same database
  // and templates as the screen.
  shell::ShellContext& context() { return app->context(); }
  // Writes trips on the program's thread; their ids.
  std::vector<store::CEOID> WriteTrips(const std::vector<std::u16string>& names) {
    std::vector<store::CEOID> ids;
    // The lambda fills `ids` by reference, so `WriteTrips` relies on `Code` returning only once
    // the lambda has run.
    Code([&] {
      for (const std::u16string& name : names) {
        store::BudgetRecord trip = store::BudgetRecord::New(context().templates, store::Kind::Trip);
        trip.SetString(field::Name, name);
        // The two amounts differ in their decimal sign on purpose: the first test expects both
        // back as written, 12.50 in the list and 0,70 in the allowance box.
        trip.SetString(field::TotalExpenses, u"12.50");
        trip.SetString(field::MileageAllowance, u"0,70");
        trip.SetInt32(field::DepartureKm, 48'210);
        ids.push_back(context().database.AddRecord(trip));
      }
    });
    return ids;
  }
  store::BudgetRecord Read(store::CEOID id, store::Kind kind = store::Kind::Trip) {
    store::BudgetRecord record;
    // What LoadRecord reports is not looked at. After a delete the caller checks that the record's
    // ObjectId() is false instead.
    Code([&] { record.LoadRecord(id, store::LoadBy::ObjectId, context().database, kind); });
    return record;
  }
};

TEST_F(TripsViewTest, TheViewShowsTheCurrentTripAndWritesOnlyWhatChanged) {
  const auto ids = WriteTrips({u"Lyon", u"Genève"});
  SwitchTo(shell::kTripsRow);
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 2), Status::Ok());
  EXPECT_EQ(run.ExpectCell(IDC_LIST, 1, 2, u"12.50"), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_DAILY_ALLOWANCE, 0), Status::Ok());  // table 1036 has no entries
  // Of the two trips the one written last is current at the start, so the fields below must show
  // Genève and not Lyon.
  EXPECT_EQ(state().current_trip_id, ids[1]);
  EXPECT_EQ(run.ExpectText(IDC_NAME, u"Genève"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_DEPARTURE_KM, u"48210"), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_MILEAGE_ALLOWANCE, u"0,70"), Status::Ok());
  // Filling the fields from the record must not count as an edit; Apply stays disabled until
  // something is typed.
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kDisabled), Status::Ok());

  Code([&] {  // another screen writes the name meanwhile: an unmarked field is not written back
    store::BudgetRecord trip;
    trip.LoadRecord(ids[1], store::LoadBy::ObjectId, context().database, store::Kind::Trip);
    trip.SetString(field::Name, u"Genève (salon)");
    context().database.UpdateRecord(trip);
  });
  // The hyphen is dropped when the field is read: 48-655 must be stored as the number 48655.
  ASSERT_EQ(run.Type(IDC_ARRIVAL_KM, u"48-655"), Status::Ok());
  ASSERT_EQ(run.Date(IDC_ARRIVAL_DATE, {.year = 2024, .month = 3, .day = 17, .hour = 22}),
            Status::Ok());
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kEnabled), Status::Ok());
  ASSERT_EQ(run.Click(IDC_APPLY), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kDisabled), Status::Ok());
  const store::BudgetRecord trip = Read(ids[1]);
  // The view still held the old name when Apply was clicked. Writing the whole form back would
  // have undone the other screen's change.
  EXPECT_EQ(trip.GetString(field::Name), u"Genève (salon)");
  EXPECT_EQ(trip.GetInt32(field::ArrivalKm), 48'655);
  const sys::SystemTime arrival = sys::ToSystemTime(trip.GetFileTime(field::ArrivalDate));
  // The hour, 22, is left out of the comparison, but a late arrival must still fall on the 17th
  // when it is read back.
  EXPECT_EQ(std::make_tuple(arrival.year, arrival.month, arrival.day), std::make_tuple(2024, 3, 17));
  EXPECT_TRUE(state().data_changed);

  // Moving to another trip first writes what was typed for this one.
  ASSERT_EQ(run.Set(IDC_DESTINATION, u"Salon horloger"), Status::Ok());
  ASSERT_EQ(run.Command(res::ID_RECORD_FIRST), Status::Ok());
  EXPECT_EQ(state().current_trip_id, ids[0]);
  EXPECT_EQ(run.ExpectText(IDC_NAME, u"Lyon"), Status::Ok());
  // Apply was not clicked for this text. What is entered in IDC_DESTINATION is kept in the trip's
  // Purpose field.
  EXPECT_EQ(Read(ids[1]).GetString(field::Purpose), u"Salon horloger");
}

TEST_F(TripsViewTest, AnAllowanceBelowZeroIsNotTaken) {
  // The negative entry goes into the table before the view opens, so that the allowance box can
  // offer it.
  Code([&] {
    store::StoreAccess access{context().database, context().templates, state().store_cache};
    store::NewLookupEntry(context().database, context().templates,
                          store::GetTableRecord(access, store::kMileageAllowancesTable), u"-0,30");
  });
  WriteTrips({u"Lyon"});
  SwitchTo(shell::kTripsRow);
  ASSERT_EQ(run.Select(IDC_MILEAGE_ALLOWANCE, u"-0,30"), Status::Ok());
  // One selection brings two boxes in turn, first for the minus sign as a bad character, then for
  // the negative amount. The second appears only after the first is answered.
  EXPECT_EQ(run.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_ALLOWANCE_NEGATIVE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // The refused choice is taken back to the trip's own allowance, and since nothing differs any
  // more, Apply stays disabled.
  EXPECT_EQ(run.ExpectSelected(IDC_MILEAGE_ALLOWANCE, u"0,70"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kDisabled), Status::Ok());
}

TEST_F(TripsViewTest, NewTripDeleteAndTheExpenseList) {
  const auto ids = WriteTrips({u"Lyon"});
  // Three expenses hang on the trip, so that the delete below has dependent records to remove.
  Code([&] {
    for (int i = 0; i < 3; ++i)
      store::NewTravelExpense(context().database, context().templates, ids[0]);
  });
  SwitchTo(shell::kTripsRow);
  ASSERT_EQ(run.Click(IDC_NEW), Status::Ok());
  // New writes the trip at once: the second row is there without a click on Apply.
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 2), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_NAME, resources.chain().LoadString(res::IDS_NEW_TRIP_NAME)), Status::Ok());
  EXPECT_NE(state().current_trip_id, ids[0]);

  ASSERT_EQ(run.Command(res::ID_RECORD_FIRST), Status::Ok());
  ASSERT_EQ(run.Click(IDC_EXPENSES), Status::Ok());
  // The list dialog itself does not open here; the test's `operations` object just notes the
  // request in its journal.
  EXPECT_THAT(operations.journal, Contains("travel expenses"));
  // Asking for the expenses must leave the current trip as it was.
  EXPECT_EQ(state().current_trip_id, ids[0]);

  ASSERT_EQ(run.Click(IDC_DELETE), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 1), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_NAME, resources.chain().LoadString(res::IDS_NEW_TRIP_NAME)), Status::Ok());
  Code([&] {
    // The cursor runs over the expenses of the whole store, so being at its end at once means that
    // all three went with the trip.
    EXPECT_EQ(store::RecordCursor(context().database, store::Kind::TravelExpense).AtEnd(), true);
  });
  EXPECT_FALSE(Read(ids[0]).ObjectId());

  // A delete the store refuses is told, and the trip stays listed.
  Code([&] { context().database.Close(); });
  // With the store closed the user is still asked first; the failure is told only after OK.
  ASSERT_EQ(run.Click(IDC_DELETE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 1), Status::Ok());
}

}  // namespace
}  // namespace shell_test
