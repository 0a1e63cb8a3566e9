/*
 * Drives the booking editor through scripted input and compares what it shows with what reaches
 * the store. The dialog works on three values owned by the fixture: the list of ids, the current
 * id and the changed flag. A successful posting updates them, while a refused, failed or abandoned
 * one has to leave the bookings and the flag alone. Tests that need several editors give each its
 * own automation and shut it down, so that no typed value carries over to the next.
 */
#include "device/bookings/booking_dlg.h"

#include <vector>

#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/currency.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "platform/sys/text.h"
#include "tests/device/bookings/booking_editor_fixture.h"
#include "tests/support/scoped_env.h"

namespace tables_test {
namespace {

using namespace res::booking;
using bookings::BookingMode;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::booking;

// These texts serve two purposes: they pick the row in the currency list, and EntryId finds the
// table entry by them. They have to match the stored names exactly.
constexpr char16_t kEuro[] = u"Euro (EUR)";
constexpr char16_t kDollar[] = u"Dollar américain (USD)";
constexpr sys::FileTime kToday = kEditorToday;

// The editor with the dollar at 1.10 euro besides the euro.
class BookingDlgTest : public BookingEditorTest {
 protected:
  void SetUp() override {
    BookingEditorTest::SetUp();
    // The factor counts dollars per euro, so 110 dollars become 110 / 1.10 = 100 euro. The
    // conversion test depends on this value.
    store::SaveFactor(*access, EntryId(store::kCurrenciesTable, kEuro),
                      EntryId(store::kCurrenciesTable, kDollar), 1.10);
  }

  // Opens the editor on `automation` (the fixture's run by default) and waits for it.
  void OpenEditor(BookingMode mode, std::optional<bookings::BookingPrefill> prefill = std::nullopt,
                  ui::Automation* automation = nullptr) {
    // Opening and waiting must use the same automation. With none given, the fixture's own run is
    // used for both.
    Open(mode, std::move(prefill), automation);
    ASSERT_EQ((automation ? *automation : run).ExpectDialog(res::IDD_BOOKING), Status::Ok());
  }
  // Fills a complete expense on `on`.
  void FillExpense(ui::Automation& on, std::u16string name, std::u16string amount) {
    // Sets the fields a new booking cannot do without and leaves currency, date and document
    // number as they are. An amount is therefore taken in whatever currency is selected at the
    // time.
    ASSERT_EQ(on.Set(IDC_NAME, std::move(name)), Status::Ok());
    ASSERT_EQ(on.Set(IDC_AMOUNT, std::move(amount)), Status::Ok());
    ASSERT_EQ(on.Select(IDC_CATEGORY, First(store::kExpenseTypesTable)), Status::Ok());
    ASSERT_EQ(on.Select(IDC_ACCOUNT, First(store::kAccountsTable)), Status::Ok());
  }
  // A stored expense "Loyer" of 42 on the first account, listed and current.
  store::CEOID StoreExpense() {
    // This overload hides the fixture's version that takes an account, so the base class has to be
    // named; an unqualified call with an argument would not compile.
    return BookingEditorTest::StoreExpense(First(store::kAccountsTable));
  }
};

TEST_F(BookingDlgTest, TwoPostingsInARowEachCreateABookingAtMidnight) {
  OpenEditor(BookingMode::kNewExpense);
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_NEW_BOOKING_CAPTION)), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_CURRENCY, kEuro), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_BASE_AMOUNT, Cond::kHidden), Status::Ok());
  const std::u16string kNames[] = {u"Boulangerie", u"Pharmacie"};
  const double kAmounts[] = {12.5, 7.0};
  // The comma is read as the decimal separator, so "12,5" is stored as 12.5.
  FillExpense(run, kNames[0], u"12,5");
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  // After a posting the editor stays open and goes back to the placeholder name and an empty
  // amount, ready for the next booking.
  EXPECT_EQ(run.ExpectText(IDC_NAME, chain.LoadString(res::IDS_NEW_ENTRY_NAME)), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_AMOUNT, u""), Status::Ok());
  ASSERT_EQ(ids.size(), 1u);
  FillExpense(run, kNames[1], u"7");
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());

  ASSERT_EQ(ids.size(), 2u);
  // The current booking follows the latest posting, not the first.
  EXPECT_EQ(current, ids[1]);
  EXPECT_TRUE(changed);
  for (std::size_t i = 0; i < 2; ++i) {
    const store::BudgetRecord record = Read(ids[i]);
    EXPECT_EQ(record.GetString(field::Name), kNames[i]);
    EXPECT_DOUBLE_EQ(record.GetDouble(field::Amount), kAmounts[i]);
    EXPECT_EQ(record.GetUInt16(field::IsExpense), 1);
    // A booking carries a category of its own kind only, and the id of the other kind stays 0.
    EXPECT_NE(record.GetUInt32(field::ExpenseTypeId), 0u);
    EXPECT_EQ(record.GetUInt32(field::IncomeTypeId), 0u);
    EXPECT_EQ(record.GetFileTime(field::Date), kToday);
  }
}

TEST_F(BookingDlgTest, AnIncompleteFormIsRefusedAndWritesNothing) {
  struct Case {
    const char* what;
    int control;
    std::u16string text;  // set after the form was filled completely
  };
  // Each case spoils one field of a form that was complete, so the refusal can only come from that
  // field. The placeholder counts as no name, and "0,00" is a readable number but not an accepted
  // amount.
  const Case kCases[] = {
      {"placeholder name", IDC_NAME, chain.LoadString(res::IDS_NEW_ENTRY_NAME)},
      {"empty name", IDC_NAME, u""},
      {"zero amount", IDC_AMOUNT, u"0,00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenEditor(BookingMode::kNewExpense, std::nullopt, &on);
    FillExpense(on, u"Kiosque", u"3");
    ASSERT_EQ(on.Set(c.control, c.text), Status::Ok());
    ASSERT_EQ(on.Click(IDC_POST), Status::Ok());
    EXPECT_EQ(on.ExpectMessage(res::IDS_BOOKING_FIELDS_MISSING), Status::Ok());
    ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(on.ExpectDialog(res::IDD_BOOKING), Status::Ok());
    on.Shutdown();
  }
  // No account chosen.
  OpenEditor(BookingMode::kNewExpense);
  ASSERT_EQ(run.Set(IDC_NAME, u"Kiosque"), Status::Ok());
  ASSERT_EQ(run.Set(IDC_AMOUNT, u"3"), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CATEGORY, First(store::kExpenseTypesTable)), Status::Ok());
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_BOOKING_FIELDS_MISSING), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());

  // These checks cover all the refused forms above at once, including the one without an account.
  EXPECT_TRUE(Bookings().empty());
  EXPECT_TRUE(ids.empty());
  EXPECT_FALSE(changed);
}

// An amount text that fails the character check is refused again when the
// form is stored, so that no negative or misread amount is ever stored.
TEST_F(BookingDlgTest, ABadAmountTextIsRefusedAtPostingToo) {
  // The three texts fail for different reasons: a sign, two different separators in one number,
  // and a letter.
  for (const char16_t* bad : {u"-5", u"1,2.3", u"5x"}) {
    SCOPED_TRACE(sys::ToUtf8(bad));
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenEditor(BookingMode::kNewExpense, std::nullopt, &on);
    ASSERT_EQ(on.Set(IDC_NAME, u"Kiosque"), Status::Ok());
    ASSERT_EQ(on.Set(IDC_AMOUNT, bad), Status::Ok());
    // The first message comes as soon as the text is set. Answering it leaves the bad text in the
    // field, which is what the buttons below run into.
    EXPECT_EQ(on.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
    ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
    ASSERT_EQ(on.Select(IDC_CATEGORY, First(store::kExpenseTypesTable)), Status::Ok());
    ASSERT_EQ(on.Select(IDC_ACCOUNT, First(store::kAccountsTable)), Status::Ok());
    // Posting, splitting and transferring must each repeat the check, keep the dialog open and put
    // the focus back on the amount.
    for (int button : {IDC_POST, IDC_SPLIT, IDC_TRANSFER}) {
      ASSERT_EQ(on.Click(button), Status::Ok());
      EXPECT_EQ(on.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
      ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
      EXPECT_EQ(on.ExpectDialog(res::IDD_BOOKING), Status::Ok());
      // The pointer is used on the next line, so a missing focus has to end the test here.
      ASSERT_NE(on.system().Focus(), nullptr);
      EXPECT_EQ(on.system().Focus()->id(), IDC_AMOUNT);
    }
    on.Shutdown();
  }
  EXPECT_TRUE(Bookings().empty());
  EXPECT_TRUE(ids.empty());
  EXPECT_FALSE(changed);
}

TEST_F(BookingDlgTest, AmountsAreCheckedAndConvertedToTheBaseCurrency) {
  OpenEditor(BookingMode::kNewExpense);
  ASSERT_EQ(run.Type(IDC_AMOUNT, u"1x"), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());

  ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_BASE_AMOUNT, Cond::kVisible), Status::Ok());
  // The dollar is already selected, so 110 is entered as dollars and shown as 110 / 1.10 = 100.00
  // euro.
  FillExpense(run, u"Hôtel", u"110");
  EXPECT_EQ(run.ExpectText(IDC_BASE_AMOUNT, u"= 100.00 EUR"), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CURRENCY, kEuro), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_BASE_AMOUNT, Cond::kHidden), Status::Ok());
  // Changing the currency converts the amount in the field itself. The base line is hidden again
  // because the amount now is the base amount.
  EXPECT_EQ(run.ExpectText(IDC_AMOUNT, u"100.00"), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  // Going there and back has to give 110.00 again, without any rounding left over.
  EXPECT_EQ(run.ExpectText(IDC_AMOUNT, u"110.00"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());

  ASSERT_EQ(ids.size(), 1u);
  // The store keeps the amount in the base currency: 100, although 110 was in the field when it
  // was posted.
  EXPECT_DOUBLE_EQ(Read(ids[0]).GetDouble(field::Amount), 100.0);

  // A cleared amount leaves no base amount behind to come back later.
  ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  FillExpense(run, u"Taxi", u"110");
  ASSERT_EQ(run.Set(IDC_AMOUNT, u""), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_BASE_AMOUNT, u"= 0.00 EUR"), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CURRENCY, kEuro), Status::Ok());  // leaving the field writes 0.00
  EXPECT_EQ(run.ExpectText(IDC_AMOUNT, u"0.00"), Status::Ok());
  // If the 100 euro from before the clearing were still kept, the amount would come back here as
  // 110.00.
  ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_AMOUNT, u"0.00"), Status::Ok());
}

TEST_F(BookingDlgTest, TheKindDecidesTheCategoryList) {
  OpenEditor(BookingMode::kNewIncome);
  const int incomes = static_cast<int>(store::EntriesOf(*access, store::kIncomeTypesTable).size());
  const int expenses = static_cast<int>(store::EntriesOf(*access, store::kExpenseTypesTable).size());
  // The row count is what tells the two lists apart, so the test would prove nothing if both had
  // the same length.
  ASSERT_NE(incomes, expenses);
  EXPECT_EQ(run.Expect(IDC_INCOME, Cond::kChecked), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_CATEGORY, incomes), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CATEGORY, First(store::kIncomeTypesTable)), Status::Ok());
  ASSERT_EQ(run.Click(IDC_EXPENSE), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_CATEGORY, expenses), Status::Ok());
  // The category chosen for an income does not belong to the expense list, so switching the kind
  // has to drop it.
  EXPECT_EQ(run.ExpectSelected(IDC_CATEGORY, u""), Status::Ok());
}

TEST_F(BookingDlgTest, AnEditWritesOnlyWhatChanged) {
  const store::CEOID id = StoreExpense();
  OpenEditor(BookingMode::kEdit);
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_EDIT_BOOKING_CAPTION)), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_NAME, u"Loyer"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_AMOUNT, u"42.00"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_EXPENSE, Cond::kChecked), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_TRANSFER, Cond::kDisabled), Status::Ok());
  // Posting an untouched form gives a message and leaves the dialog open, with nothing written.
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_NOTHING_CHANGED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_FALSE(changed);

  // Another writer renames the booking meanwhile: the edit keeps that name.
  store::BudgetRecord renamed = Read(id);
  // The form still shows "Loyer" at this point. Writing back the whole form would undo the new
  // name, so its survival shows that only touched fields are written.
  renamed.SetString(field::Name, u"Loyer mars");
  database->UpdateRecord(renamed);
  ASSERT_EQ(run.Set(IDC_DOCUMENT_NUMBER, u"A-2"), Status::Ok());
  // Switching the kind empties the category, so one from the income list has to be chosen before
  // the form is complete again.
  ASSERT_EQ(run.Click(IDC_INCOME), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CATEGORY, First(store::kIncomeTypesTable)), Status::Ok());
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  // A successful edit closes the dialog, unlike the posting of a new booking, which keeps it open
  // for the next one.
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), ui::kIdOk);

  const store::BudgetRecord record = Read(id);
  EXPECT_EQ(record.GetString(field::DocumentNumber), u"A-2");
  EXPECT_EQ(record.GetString(field::Name), u"Loyer mars");
  EXPECT_DOUBLE_EQ(record.GetDouble(field::Amount), 42.0);
  EXPECT_EQ(record.GetUInt16(field::IsExpense), 0);
  EXPECT_EQ(record.GetUInt32(field::IncomeTypeId),
            EntryId(store::kIncomeTypesTable, First(store::kIncomeTypesTable)));
  // Changing from expense to income also has to clear the old expense category, or the record
  // would carry both.
  EXPECT_EQ(record.GetUInt32(field::ExpenseTypeId), 0u);
  EXPECT_TRUE(changed);
  EXPECT_EQ(ids, std::vector<std::uint32_t>{id});  // an edit adds nothing to the list
}

TEST_F(BookingDlgTest, ABookingDeletedMeanwhileIsNotWritten) {
  const store::CEOID id = StoreExpense();
  OpenEditor(BookingMode::kEdit);
  ASSERT_TRUE(store::DeleteRecordOfKind(*database, store::Kind::Booking, id));
  // Without a change the posting would stop at the message that nothing changed and never reach
  // the missing record.
  ASSERT_EQ(run.Set(IDC_DOCUMENT_NUMBER, u"A-2"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  EXPECT_TRUE(Bookings().empty());
  EXPECT_FALSE(changed);
  // The first editor is closed before a second one is opened on the same booking.
  ASSERT_EQ(run.Click(IDC_CLOSE), Status::Ok());

  // Opened on it once it is gone, the form is empty and locked.
  ui::Automation again(chain, std::chrono::seconds(30));
  OpenEditor(BookingMode::kEdit, std::nullopt, &again);
  EXPECT_EQ(again.ExpectText(IDC_AMOUNT, u""), Status::Ok());
  EXPECT_EQ(again.Expect(IDC_AMOUNT, Cond::kReadOnly), Status::Ok());
  EXPECT_EQ(again.Expect(IDC_ACCOUNT, Cond::kDisabled), Status::Ok());
  EXPECT_EQ(again.Expect(IDC_DATE, Cond::kDisabled), Status::Ok());
  again.Shutdown();
}

// The store failing when the booking is created, or when its posting is
// committed: nothing is stored, nothing listed, and the form stays as typed.
TEST_F(BookingDlgTest, ABookingThatCannotBeWrittenLeavesNothingListed) {
  for (const objstore::StoreCall call : {objstore::StoreCall::kCreate, objstore::StoreCall::kCommit}) {
    SCOPED_TRACE(static_cast<int>(call));
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenEditor(BookingMode::kNewExpense, std::nullopt, &on);
    FillExpense(on, u"Kiosque", u"3");
    objstore::FaultInjector faults;
    // The first matching call after this fails. The injector is installed only once the form is
    // filled, so opening the editor and reading its lists are not affected.
    faults.FailNth(call, 1, objstore::ERROR_DISK_FULL);
    objects->SetFaultInjector(&faults);
    ASSERT_EQ(on.Click(IDC_POST), Status::Ok());
    EXPECT_EQ(on.ExpectMessage(res::IDS_CREATE_FAILED), Status::Ok());
    ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(on.ExpectDialog(res::IDD_BOOKING), Status::Ok());
    EXPECT_EQ(on.ExpectText(IDC_NAME, u"Kiosque"), Status::Ok());
    // The amount typed as "3" is shown as "3.00", but its value is kept through the failure.
    EXPECT_EQ(on.ExpectText(IDC_AMOUNT, u"3.00"), Status::Ok());
    on.Shutdown();
    // The injector is a local of this round, so it is detached before it goes out of scope;
    // otherwise the store would keep a pointer to a dead object.
    objects->SetFaultInjector(nullptr);
  }
  EXPECT_TRUE(Bookings().empty());
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(current, 0u);
  EXPECT_FALSE(changed);
}

TEST_F(BookingDlgTest, FermerWritesNothing) {
  OpenEditor(BookingMode::kNewExpense);
  FillExpense(run, u"Kiosque", u"3");
  ASSERT_EQ(run.Click(IDC_CLOSE), Status::Ok());
  ASSERT_TRUE(run.ended());
  // Closing with the button counts as cancelling, even though the form was complete and could have
  // been posted.
  EXPECT_EQ(run.exit_code(), ui::kIdCancel);
  EXPECT_TRUE(Bookings().empty());
  EXPECT_TRUE(ids.empty());
  EXPECT_FALSE(changed);
}

TEST_F(BookingDlgTest, ALaterDateSnapsBackUnlessPrefilled) {
  OpenEditor(BookingMode::kNewExpense);
  // The editor's today is 15 March 2024, so the 20th lies five days ahead and is set back.
  ASSERT_EQ(run.Date(IDC_DATE, {.year = 2024, .month = 3, .day = 20}), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_DATE, u"2024-03-15"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_CLOSE), Status::Ok());

  bookings::BookingPrefill prefill;
  // A FileTime counts steps of 100 nanoseconds, 10,000,000 to the second, so this adds
  // 4,320,000,000,000 steps, or five days. The ull suffix keeps the product in 64 bits, since it
  // would overflow an int.
  prefill.date = kToday + 5ull * 24 * 3600 * 10'000'000;
  prefill.name = u"Assurance";
  prefill.amount_text = u"80";
  prefill.document_number = u"P-7";
  prefill.category = EntryId(store::kExpenseTypesTable, First(store::kExpenseTypesTable));
  prefill.account = EntryId(store::kAccountsTable, First(store::kAccountsTable));
  prefill.notes = u"Échéance";
  ui::Automation planned(chain, std::chrono::seconds(30));
  // The editor is started directly because the message about the future date comes up first, and
  // OpenEditor would be waiting for the dialog. The prefill is captured by value, so the function
  // has its own copy.
  ASSERT_EQ(planned.Start([this, prefill](ui::WindowSystem& system) {
    bookings::CBookingDlg dialog(system, *access, {current, ids, changed},
                                 BookingMode::kNewExpense, prefill);
    return dialog.DoModal();
  }), Status::Ok());
  EXPECT_EQ(planned.ExpectMessage(res::IDS_DATE_IN_FUTURE), Status::Ok());
  ASSERT_EQ(planned.Answer(ui::kIdOk), Status::Ok());
  // The prefilled date is reported as lying in the future but kept, whereas the same date picked
  // by hand above was set back.
  EXPECT_EQ(planned.ExpectText(IDC_DATE, u"2024-03-20"), Status::Ok());
  EXPECT_EQ(planned.Expect(IDC_SPLIT, Cond::kDisabled), Status::Ok());
  ASSERT_EQ(planned.Click(IDC_POST), Status::Ok());
  ASSERT_TRUE(planned.ended());
  // With a prefill one posting ends the dialog, while a plain new booking leaves it open.
  EXPECT_EQ(planned.exit_code(), ui::kIdOk);

  ASSERT_EQ(ids.size(), 1u);
  const store::BudgetRecord record = Read(ids[0]);
  EXPECT_EQ(record.GetFileTime(field::Date), prefill.date);
  EXPECT_EQ(record.GetString(field::Notes), u"Échéance");
  EXPECT_EQ(record.GetString(field::DocumentNumber), u"P-7");
  EXPECT_DOUBLE_EQ(record.GetDouble(field::Amount), 80.0);
}

TEST_F(BookingDlgTest, NotesAreWrittenOnlyAfterAnEditInTheNotesDialog) {
  const store::CEOID id = StoreExpense();
  store::BudgetRecord stored = Read(id);
  stored.SetString(field::Notes, u"Clé chez Anna");
  database->UpdateRecord(stored);
  OpenEditor(BookingMode::kEdit);

  ASSERT_EQ(run.Click(IDC_NOTES), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_NOTES), Status::Ok());
  EXPECT_EQ(run.ExpectText(res::notes::IDC_TEXT, u"Clé chez Anna"), Status::Ok());
  // Leaving the notes with OK but without an edit does not count as a change, as the following
  // posting shows.
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_NOTHING_CHANGED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());

  ASSERT_EQ(run.Click(IDC_NOTES), Status::Ok());
  ASSERT_EQ(run.Set(res::notes::IDC_TEXT, u"Clé rendue"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), ui::kIdOk);
  // The new text reaches the store only with the posting of the booking; the notes dialog alone
  // hands it back to the editor.
  EXPECT_EQ(Read(id).GetString(field::Notes), u"Clé rendue");
}

}  // namespace
}  // namespace tables_test
