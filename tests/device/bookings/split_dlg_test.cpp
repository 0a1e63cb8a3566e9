// Splitting the booking editor's amount over several accounts: the remainder
// rules of the split dialog and the bookings its parts become.
#include "device/bookings/split_dlg.h"

#include <algorithm>

#include "tests/device/bookings/booking_editor_fixture.h"

namespace tables_test {
namespace {

using bookings::BookingMode;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::booking;
namespace split = res::split;

// Both names must exist as entries of the accounts table, because the tests select them by their
// text and look up their ids with EntryId.
constexpr char16_t kAccountA[] = u"Caisse";
constexpr char16_t kAccountB[] = u"Dépôt1";

// A failed ASSERT inside one of these helpers returns from the helper alone and the test body runs
// on, so the first failure reported is the one to read.
class SplitDlgTest : public BookingEditorTest {
 protected:
  // A new expense of `amount` on account A, then the split dialog over it.
  void OpenSplit(std::u16string amount) {
    Open(BookingMode::kNewExpense);
    // The form is filled before the split opens, since the dialog takes its total from the amount
    // standing in the editor.
    FillForm(u"Marché", std::move(amount), First(store::kExpenseTypesTable), kAccountA);
    ASSERT_EQ(run.Click(res::booking::IDC_SPLIT), Status::Ok());
    ASSERT_EQ(run.ExpectDialog(res::IDD_SPLIT), Status::Ok());
  }
  // The amounts of the split dialog: total, remainder, next part.
  void ExpectAmounts(const std::u16string& total, const std::u16string& remainder) {
    EXPECT_EQ(run.ExpectText(split::IDC_TOTAL, total), Status::Ok());
    EXPECT_EQ(run.ExpectText(split::IDC_REMAINDER, remainder), Status::Ok());
    // The amount field is expected to propose the whole remainder for the next part: after 60 of
    // 100 is taken, 40.00 stands in both fields.
    EXPECT_EQ(run.ExpectText(split::IDC_AMOUNT, remainder), Status::Ok());
  }
  void AddPart(std::u16string account, std::u16string amount) {
    ASSERT_EQ(run.Select(split::IDC_ACCOUNT, std::move(account)), Status::Ok());
    // Set replaces the proposed remainder; without it "Ajouter" would take all that is left.
    ASSERT_EQ(run.Set(split::IDC_AMOUNT, std::move(amount)), Status::Ok());
    ASSERT_EQ(run.Click(split::IDC_ADD), Status::Ok());
  }
};

// One part is added by hand and the other comes from closing the dialog: 60 on account A, then the
// remaining 40 on account B. The fields set in the editor must reach both bookings.
TEST_F(SplitDlgTest, FermerBooksTheRemainderAsTheLastPart) {
  Open(BookingMode::kNewExpense);
  // OpenSplit is not used here because document number, object and date have to be set while the
  // editor is still in front.
  FillForm(u"Marché", u"100", First(store::kExpenseTypesTable), kAccountA);
  ASSERT_EQ(run.Set(res::booking::IDC_DOCUMENT_NUMBER, u"R-9"), Status::Ok());
  ASSERT_EQ(run.Select(res::booking::IDC_OBJECT, u"Contrat"), Status::Ok());
  ASSERT_EQ(run.Date(res::booking::IDC_DATE, {.year = 2024, .month = 3, .day = 2}), Status::Ok());
  ASSERT_EQ(run.Click(res::booking::IDC_SPLIT), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_SPLIT), Status::Ok());
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_SPLIT_EXPENSE_CAPTION)), Status::Ok());
  ExpectAmounts(u"100.00", u"100.00");
  EXPECT_EQ(run.Expect(split::IDC_REMOVE, Cond::kDisabled), Status::Ok());

  AddPart(kAccountA, u"60");
  EXPECT_EQ(run.ExpectCell(split::IDC_PARTS, 0, 1, kAccountA), Status::Ok());
  EXPECT_EQ(run.ExpectCell(split::IDC_PARTS, 0, 2, u"60.00"), Status::Ok());
  ExpectAmounts(u"100.00", u"40.00");
  // The account alone is chosen and "Ajouter" is not clicked, so the proposed 40.00 is booked on
  // account B by closing.
  ASSERT_EQ(run.Select(split::IDC_ACCOUNT, kAccountB), Status::Ok());
  ASSERT_EQ(run.Click(split::IDC_CLOSE), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  // The editor is back with the name of a new entry, which shows that the split has used up the
  // form's old content.
  EXPECT_EQ(run.ExpectText(res::booking::IDC_NAME, chain.LoadString(res::IDS_NEW_ENTRY_NAME)),
            Status::Ok());

  // This is an ASSERT because ids[1] is read next and a shorter list would be indexed out of
  // range.
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(current, ids[1]);
  EXPECT_TRUE(changed);
  const std::u16string kAccounts[] = {kAccountA, kAccountB};
  const double kAmounts[] = {60.0, 40.0};
  // File times count steps of 100 nanoseconds, so one day is 86,400 seconds times 10,000,000. The
  // 2 March set above is expected 13 days before kEditorToday, so a part stamped with the current
  // day would fail.
  constexpr sys::FileTime kDay = 24ull * 3600 * 10'000'000;
  for (std::size_t i = 0; i < 2; ++i) {
    const store::BudgetRecord part = Read(ids[i]);
    EXPECT_EQ(part.GetUInt32(field::AccountId), EntryId(store::kAccountsTable, kAccounts[i]));
    EXPECT_DOUBLE_EQ(part.GetDouble(field::Amount), kAmounts[i]);
    EXPECT_EQ(part.GetString(field::Name), u"Marché");
    EXPECT_EQ(part.GetString(field::DocumentNumber), u"R-9");
    EXPECT_EQ(part.GetFileTime(field::Date), kEditorToday - 13 * kDay);
    EXPECT_EQ(part.GetUInt32(field::ExpenseTypeId), FirstId(store::kExpenseTypesTable));
    // An expense carries an expense type only; the income type id stays 0.
    EXPECT_EQ(part.GetUInt32(field::IncomeTypeId), 0u);
    EXPECT_EQ(part.GetUInt16(field::IsExpense), 1);
    EXPECT_EQ(part.GetUInt32(field::ObjectId), EntryId(store::kObjectsTable, u"Contrat"));
    EXPECT_EQ(part.GetUInt16(field::Checked), 0);
  }
}

// The remainder is followed through 100, 40, 0, 60 and back to 100, with the state of the controls
// checked along the way.
TEST_F(SplitDlgTest, TheRemainderBoundsEveryPart) {
  OpenSplit(u"100");
  AddPart(kAccountA, u"60");
  // Above the remainder: the remainder comes back.
  ASSERT_EQ(run.Set(split::IDC_AMOUNT, u""), Status::Ok());
  EXPECT_EQ(run.Expect(split::IDC_ADD, Cond::kDisabled), Status::Ok());
  // The message is expected straight after the typing, without a click on "Ajouter": 120 is more
  // than the 40 left.
  ASSERT_EQ(run.Type(split::IDC_AMOUNT, u"120"), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_SPLIT_ABOVE_REMAINDER), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ExpectAmounts(u"100.00", u"40.00");

  // The whole remainder taken: nothing more can be added.
  AddPart(kAccountB, u"40");
  ExpectAmounts(u"100.00", u"0.00");
  // With a remainder of 0.00 the account and the amount are locked too, not just the button.
  EXPECT_EQ(run.Expect(split::IDC_ADD, Cond::kDisabled), Status::Ok());
  EXPECT_EQ(run.Expect(split::IDC_ACCOUNT, Cond::kDisabled), Status::Ok());
  EXPECT_EQ(run.Expect(split::IDC_AMOUNT, Cond::kReadOnly), Status::Ok());

  // Removing the parts gives their amounts back.
  for (const char16_t* remainder : {u"60.00", u"100.00"}) {
    // Row 0 is selected anew each time because removal acts on the selected row and the next part
    // moves up: 0 + 60 gives 60.00, then 60 + 40 gives 100.00.
    ASSERT_EQ(run.Row(split::IDC_PARTS, 0), Status::Ok());
    ASSERT_EQ(run.Click(split::IDC_REMOVE), Status::Ok());
    ExpectAmounts(u"100.00", remainder);
    EXPECT_EQ(run.Expect(split::IDC_ADD, Cond::kEnabled), Status::Ok());
    EXPECT_EQ(run.Expect(split::IDC_AMOUNT, Cond::kWritable), Status::Ok());
  }
  EXPECT_EQ(run.ExpectRows(split::IDC_PARTS, 0), Status::Ok());
  EXPECT_EQ(run.Expect(split::IDC_REMOVE, Cond::kDisabled), Status::Ok());
}

// A part with a minus or a second separator is refused by "Ajouter" and by
// "Fermer": it would book a negative amount or another sum than typed.
TEST_F(SplitDlgTest, ABadPartAmountIsNeverAdded) {
  OpenSplit(u"100");
  AddPart(kAccountA, u"60");
  ASSERT_EQ(run.Select(split::IDC_ACCOUNT, kAccountB), Status::Ok());
  ASSERT_EQ(run.Set(split::IDC_AMOUNT, u"-5"), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());  // 32836 while typing
  // "Fermer" is tried as well because it books the amount field as the last part. The second
  // refusal also shows that the bad text is still in the field after the first.
  for (int button : {split::IDC_ADD, split::IDC_CLOSE}) {
    ASSERT_EQ(run.Click(button), Status::Ok());
    EXPECT_EQ(run.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
    ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(run.ExpectDialog(res::IDD_SPLIT), Status::Ok());
    EXPECT_EQ(run.ExpectRows(split::IDC_PARTS, 1), Status::Ok());
  }
  // ExpectAmounts would not fit here, as it also wants the remainder in the amount field, where
  // the refused text still stands.
  EXPECT_EQ(run.ExpectText(split::IDC_REMAINDER, u"40.00"), Status::Ok());
  // The part of 60 exists in the dialog's list alone; nothing is stored before the dialog closes
  // successfully.
  EXPECT_TRUE(Bookings().empty());
}

// With no part added, closing does not book the full 42.00 as a single part but leaves the booking
// and the form alone.
TEST_F(SplitDlgTest, FermerWithoutPartsCancelsAndChangesNothing) {
  const store::CEOID id = StoreExpense(kAccountA);
  Open(BookingMode::kEdit);
  ASSERT_EQ(run.Click(res::booking::IDC_SPLIT), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_SPLIT), Status::Ok());
  ExpectAmounts(u"42.00", u"42.00");
  ASSERT_EQ(run.Click(split::IDC_CLOSE), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  // After a real split the name of a new entry would stand here.
  EXPECT_EQ(run.ExpectText(res::booking::IDC_NAME, u"Loyer"), Status::Ok());

  ASSERT_EQ(Bookings().size(), 1u);
  EXPECT_DOUBLE_EQ(Read(id).GetDouble(field::Amount), 42.0);
  EXPECT_EQ(ids, std::vector<std::uint32_t>{id});
  EXPECT_FALSE(changed);
}

// The second part cannot be written: the first is not kept either, and the
// booking edited stays as it was.
TEST_F(SplitDlgTest, ASplitFailingAtItsSecondPartChangesNothing) {
  const store::CEOID id = StoreExpense(kAccountA);
  Open(BookingMode::kEdit);
  ASSERT_EQ(run.Click(res::booking::IDC_SPLIT), Status::Ok());
  AddPart(kAccountA, u"30");
  objstore::FaultInjector faults;
  // The edited booking is stored before the injector is attached. The part of 30 is then the first
  // create and the remainder of 12 the second, the one that fails.
  faults.FailNth(objstore::StoreCall::kCreate, 2, objstore::ERROR_DISK_FULL);
  objects->SetFaultInjector(&faults);
  ASSERT_EQ(run.Click(split::IDC_CLOSE), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CREATE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  // The editor is still in edit mode, so the user can go on with the same booking.
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_EDIT_BOOKING_CAPTION)), Status::Ok());
  // The injector is a local that the store holds by pointer, so it is detached before the test
  // body ends.
  objects->SetFaultInjector(nullptr);
  EXPECT_EQ(ids, std::vector<std::uint32_t>{id});
  EXPECT_EQ(current, id);
  EXPECT_DOUBLE_EQ(Read(id).GetDouble(field::Amount), 42.0);
  EXPECT_EQ(Bookings().size(), 1u);
}

// Both parts are new records and the edited one is deleted, rather than being cut down to the
// first part.
TEST_F(SplitDlgTest, ASplitReplacesTheEditedBooking) {
  const store::CEOID id = StoreExpense(kAccountA);
  Open(BookingMode::kEdit);
  ASSERT_EQ(run.Click(res::booking::IDC_SPLIT), Status::Ok());
  AddPart(kAccountA, u"30");
  ASSERT_EQ(run.Click(split::IDC_CLOSE), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());

  // An object id of 0 after reading means that no record was found under the old id.
  EXPECT_EQ(Read(id).ObjectId(), 0u);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0);
  EXPECT_DOUBLE_EQ(Read(ids[0]).GetDouble(field::Amount), 30.0);
  // The remainder of 42 - 30.
  EXPECT_DOUBLE_EQ(Read(ids[1]).GetDouble(field::Amount), 12.0);
  EXPECT_EQ(Read(ids[1]).GetString(field::Name), u"Loyer");

  // The form left open takes a new booking; the parts stay as they are.
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_NEW_BOOKING_CAPTION)), Status::Ok());
  // Posting now has to create a third record; an editor still in edit mode would write over an
  // existing one.
  FillForm(u"Kiosque", u"3", First(store::kExpenseTypesTable), kAccountB);
  ASSERT_EQ(run.Click(res::booking::IDC_POST), Status::Ok());
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(Bookings().size(), 3u);
  EXPECT_DOUBLE_EQ(Read(ids[1]).GetDouble(field::Amount), 12.0);
  EXPECT_EQ(Read(ids[2]).GetString(field::Name), u"Kiosque");
}

}  // namespace
}  // namespace tables_test
