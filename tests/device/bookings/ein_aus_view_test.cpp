// The booking detail view inside the running program: the fields of the
// current booking, the notes written when they are left, and navigation.
#include "device/bookings/ein_aus_view.h"

#include <string>
#include <vector>

#include "platform/sys/clock.h"
#include "platform/ui/message_box.h"
#include "store/budget_record.h"
#include "store/lookup_tables.h"
#include "store/record_ops.h"
#include "tests/device/shell/shell_fixture.h"
#include "tests/support/scoped_env.h"

namespace bookings_test {
namespace {

using namespace res::booking_view;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::booking;

// The values of one booking as a test writes them and expects to see them. Type and account are
// not part of it; StoreBooking takes the first entry of each table.
struct Sample {
  bool expense;
  std::u16string name, folder, location, document_number, notes;
  double amount;
  int day;  // of March 2024
};

const Sample kExpense{true, u"Loyer", u"Classeur 3", u"Bureau", u"A-17", u"mars", 650.5, 1};
const Sample kIncome{false, u"Salaire", u"", u"Tiroir", u"", u"", 2100.0, 28};

// A missing booking: ids are never reused and this one is never given.
constexpr std::uint32_t kGone = 0x7fff'fff0;

// Starts the program for each test and works on its own database and state. Code wraps the direct
// access to them, while run sends commands and input as a user would.
class EinAusViewTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartProgram();
    SwitchTo(shell::kBookingRow);
    // A fatal failure here keeps the test body from running, so no test works on a different view.
    ASSERT_NE(dynamic_cast<bookings::CEinAusView*>(view()), nullptr);
  }

  store::StoreAccess Access() {
    return {app->context().database, app->context().templates, state().store_cache};
  }
  // Also used for the expected names, so the tests do not depend on which entries the tables start
  // with. An empty table makes at() throw.
  store::LookupItem FirstEntry(std::uint32_t table) {
    store::StoreAccess access = Access();
    return store::EntriesOf(access, table).at(0);
  }
  // Stores `sample` with the first type of its kind and the first account.
  std::uint32_t StoreBooking(const Sample& sample) {
    std::uint32_t id = 0;
    Code([&] {
      store::BudgetDatabase& database = app->context().database;
      // The record is created first and then loaded, filled and written back, so the id is known
      // before any field is set.
      id = store::NewRecord(database, app->context().templates, store::Kind::Booking);
      store::BudgetRecord record = Read(id);
      record.SetUInt16(field::IsExpense, sample.expense ? 1 : 0);
      const auto type = FirstEntry(sample.expense ? store::kExpenseTypesTable
                                                  : store::kIncomeTypesTable).id;
      // Only the type id that fits the kind is set; the other one is left as the new record has
      // it.
      record.SetUInt32(sample.expense ? field::ExpenseTypeId : field::IncomeTypeId, type);
      record.SetUInt32(field::AccountId, FirstEntry(store::kAccountsTable).id);
      record.SetString(field::Name, sample.name);
      record.SetString(field::Folder, sample.folder);
      record.SetString(field::Location, sample.location);
      record.SetString(field::DocumentNumber, sample.document_number);
      record.SetString(field::Notes, sample.notes);
      record.SetDouble(field::Amount, sample.amount);
      // The result is dereferenced unchecked, which holds as long as a sample's day exists in
      // March.
      record.SetFileTime(field::Date, *sys::ToFileTime({2024, 3, 0, sample.day, 0, 0, 0, 0}));
      database.UpdateRecord(record);
    });
    return id;
  }
  // Does not wrap itself in Code; the callers here do so, since they usually need more than the
  // one read.
  store::BudgetRecord Read(std::uint32_t id) {
    store::BudgetRecord record;
    record.LoadRecord(id, store::LoadBy::ObjectId, app->context().database, store::Kind::Booking);
    return record;
  }
  // Reads the database and not the control, so a test can tell typed text from written text.
  std::u16string StoredNotes(std::uint32_t id) {
    std::u16string notes;
    Code([&] { notes = Read(id).GetString(field::Notes); });
    return notes;
  }
  // Changes the notes behind the view's back, as another part of the program could.
  void SetStoredNotes(std::uint32_t id, std::u16string notes) {
    Code([&] {
      store::BudgetRecord record = Read(id);
      record.SetString(field::Notes, notes);
      app->context().database.UpdateRecord(record);
    });
  }
  // Replaces the list that the record commands move through. The tests send a First or Last
  // command afterwards to have a booking shown.
  void SetBookings(std::vector<std::uint32_t> ids) {
    Code([&] { state().booking_id_list = ids; });
  }
  // Every field but the label, and whether the notes are enabled.
  void ExpectShown(const std::vector<std::pair<int, std::u16string>>& texts, bool notes_enabled) {
    for (const auto& [control, text] : texts)
      EXPECT_EQ(run.ExpectText(control, text), Status::Ok()) << "control " << control;
    EXPECT_EQ(run.Expect(IDC_NOTES, notes_enabled ? Cond::kEnabled : Cond::kDisabled),
              Status::Ok());
  }
  void ExpectEmpty() {
    ExpectShown({{IDC_NAME, u""}, {IDC_CATEGORY, u""}, {IDC_FOLDER, u""}, {IDC_LOCATION, u""},
                 {IDC_ACCOUNT, u""}, {IDC_DATE, u""}, {IDC_AMOUNT, u""},
                 {IDC_DOCUMENT_NUMBER, u""}, {IDC_SUBJECT, u""}, {IDC_NOTES, u""}},
                false);
  }

  // As a member it is set before SetUp starts the program, so the program formats its dates with
  // this locale from the beginning.
  ScopedEnv locale{"LC_ALL", "C.UTF-8"};  // short dates read mm/dd/yy
};

// The expense has all texts filled and the income has several empty ones. Moving from the first to
// the second therefore also shows that no text of the previous booking stays behind.
TEST_F(EinAusViewTest, ShowsEachBookingWithTheTypeLabelOfItsKind) {
  struct Case {
    const Sample& sample;
    int label;
    const char16_t* date;
    const char16_t* amount;
  };
  const Case kCases[] = {
      {kExpense, res::IDS_LABEL_EXPENSE_TYPE, u"03/01/24", u"650.50"},
      {kIncome, res::IDS_LABEL_INCOME_TYPE, u"03/28/24", u"2100.00"},
  };
  std::vector<std::uint32_t> ids;
  for (const Case& c : kCases) ids.push_back(StoreBooking(c.sample));
  SetBookings(ids);
  std::u16string account, expense_type, income_type;
  Code([&] {
    account = FirstEntry(store::kAccountsTable).name;
    expense_type = FirstEntry(store::kExpenseTypesTable).name;
    income_type = FirstEntry(store::kIncomeTypesTable).name;
  });
  ASSERT_EQ(run.Command(res::ID_RECORD_FIRST), Status::Ok());
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.sample.name.begin(), c.sample.name.end()));
    EXPECT_EQ(run.ExpectText(IDC_CATEGORY_LABEL, run.system().LoadString(c.label)), Status::Ok());
    ExpectShown({{IDC_NAME, c.sample.name},
                 {IDC_CATEGORY, c.sample.expense ? expense_type : income_type},
                 {IDC_FOLDER, c.sample.folder},
                 {IDC_LOCATION, c.sample.location},
                 {IDC_ACCOUNT, account},
                 {IDC_DATE, c.date},
                 {IDC_AMOUNT, c.amount},
                 {IDC_DOCUMENT_NUMBER, c.sample.document_number},
                 {IDC_SUBJECT, u""},
                 {IDC_NOTES, c.sample.notes}},
                true);
    // Also sent after the last booking, where there is no next one; the command must still return
    // Ok.
    ASSERT_EQ(run.Command(res::ID_RECORD_NEXT), Status::Ok());
  }
}

// An empty list and an id that cannot be loaded must look the same. The name is checked in
// between, so the empty fields at the end come from the move to the missing booking.
TEST_F(EinAusViewTest, WithoutABookingToReadTheFieldsAreEmptyAndTheNotesDisabled) {
  ExpectEmpty();  // no current booking at the view's start
  const std::uint32_t id = StoreBooking(kExpense);
  SetBookings({id, kGone});
  ASSERT_EQ(run.Command(res::ID_RECORD_FIRST), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_NAME, kExpense.name), Status::Ok());
  ASSERT_EQ(run.Command(res::ID_RECORD_NEXT), Status::Ok());
  ExpectEmpty();
}

TEST_F(EinAusViewTest, TypedNotesAreWrittenOnceWhenTheFieldIsLeft) {
  const std::uint32_t id = StoreBooking(kExpense);
  SetBookings({id});
  ASSERT_EQ(run.Command(res::ID_RECORD_FIRST), Status::Ok());
  // Cleared after the booking is shown, so that the flag can only be set by the write of the
  // notes.
  Code([&] { state().data_changed = false; });
  ASSERT_EQ(run.Type(IDC_NOTES, u" et avril"), Status::Ok());
  EXPECT_EQ(StoredNotes(id), kExpense.notes);  // typing alone writes nothing
  ASSERT_EQ(run.Focus(IDC_NAME), Status::Ok());
  EXPECT_EQ(StoredNotes(id), u"mars et avril");
  EXPECT_TRUE(state().data_changed);

  // Entering and leaving again without typing writes nothing more.
  SetStoredNotes(id, u"changé ailleurs");
  Code([&] { state().data_changed = false; });
  // The view still shows the old text while the store holds another one. A write on every leave
  // would put the old text back, so this proves that only typed changes are written.
  ASSERT_EQ(run.Focus(IDC_NOTES), Status::Ok());
  ASSERT_EQ(run.Focus(IDC_NAME), Status::Ok());
  EXPECT_EQ(StoredNotes(id), u"changé ailleurs");
  EXPECT_FALSE(state().data_changed);
}

// The notes have no record left to go to when the field is left. The user gets a message, and
// after it is closed the view reads the booking again, finds nothing and shows empty fields.
TEST_F(EinAusViewTest, LeavingNotesOfABookingDeletedMeanwhileTellsAndShowsAgain) {
  const std::uint32_t id = StoreBooking(kExpense);
  SetBookings({id});
  ASSERT_EQ(run.Command(res::ID_RECORD_FIRST), Status::Ok());
  ASSERT_EQ(run.Type(IDC_NOTES, u"!"), Status::Ok());
  Code([&] {
    // Inside a lambda ASSERT_TRUE leaves only the lambda; the test goes on, but it is marked as
    // failed.
    ASSERT_TRUE(store::DeleteRecordOfKind(app->context().database, store::Kind::Booking, id));
  });
  ASSERT_EQ(run.Focus(IDC_NAME), Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  const auto* box = dynamic_cast<const ui::MessageBox*>(run.system().TopWindow());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->icon(), ui::Icon::kExclamation);
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ExpectEmpty();
}

// Each case types into the notes and then sends a command without moving the focus first, so the
// command itself has to bring about the write.
TEST_F(EinAusViewTest, NavigationShowsTheNeighbourAndNoCommandLosesTypedNotes) {
  const std::uint32_t ids[] = {StoreBooking(kExpense), StoreBooking(kIncome)};
  SetBookings({ids[0], ids[1]});
  struct Case {
    int start;  // first or last
    int move;
    std::size_t from, to;
  };
  const Case kCases[] = {
      {res::ID_RECORD_FIRST, res::ID_RECORD_NEXT, 0, 1},
      {res::ID_RECORD_LAST, res::ID_RECORD_PREVIOUS, 1, 0},
      // The editor (a journal here) is opened without a save first.
      {res::ID_RECORD_FIRST, res::ID_NEW_EXPENSE, 0, 0},
  };
  const Sample* samples[] = {&kExpense, &kIncome};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.move);
    ASSERT_EQ(run.Command(c.start), Status::Ok());
    // Read before typing, because the cases build on each other: booking 0 starts with "mars" and
    // holds "mars (vu)" when the third case adds the next " (vu)".
    const std::u16string typed = StoredNotes(ids[c.from]) + u" (vu)";
    ASSERT_EQ(run.Type(IDC_NOTES, u" (vu)"), Status::Ok());
    ASSERT_EQ(run.Command(c.move), Status::Ok());
    EXPECT_EQ(run.ExpectText(IDC_NAME, samples[c.to]->name), Status::Ok());
    EXPECT_EQ(StoredNotes(ids[c.from]), typed);
  }
  // Saving (Ctrl+S) and changing the tab keep them too.
  ASSERT_EQ(run.Type(IDC_NOTES, u"?"), Status::Ok());
  // The last case stayed on booking 0, so the question mark and the exclamation mark both go to
  // its notes.
  ASSERT_EQ(run.Command(res::ID_RECORD_SAVE), Status::Ok());
  EXPECT_EQ(StoredNotes(ids[0]), u"mars (vu) (vu)?");
  ASSERT_EQ(run.Type(IDC_NOTES, u"!"), Status::Ok());
  ASSERT_EQ(run.Tab(shell::kTablesRow), Status::Ok());
  EXPECT_EQ(StoredNotes(ids[0]), u"mars (vu) (vu)?!");
}

}  // namespace
}  // namespace bookings_test
