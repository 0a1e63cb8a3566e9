// Transferring from the booking editor: the booking is posted, then its
// counterpart of the opposite kind is booked on the other account.
#include "device/bookings/transfer_dlg.h"

#include "tests/device/bookings/booking_editor_fixture.h"

namespace tables_test {
namespace {

using bookings::BookingMode;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::booking;
namespace transfer = res::transfer;

// The accounts are picked by these texts and looked up by them in the accounts table, so both must
// be entries there.
constexpr char16_t kAccountA[] = u"Caisse";
constexpr char16_t kAccountB[] = u"Dépôt1";

// Clicking the transfer button posts the first booking at once, so it is already listed in ids
// while the transfer dialog is open.
class TransferDlgTest : public BookingEditorTest {
 protected:
  // Posts a new booking of 50 on account A from the editor and opens the transfer.
  void Transfer(BookingMode mode) {
    Open(mode);
    // The type must come from the table of the booking's own kind, as incomes and expenses have
    // separate type tables.
    const std::uint32_t types =
        mode == BookingMode::kNewIncome ? store::kIncomeTypesTable : store::kExpenseTypesTable;
    FillForm(u"Virement", u"50", First(types), kAccountA);
    ASSERT_EQ(run.Set(res::booking::IDC_DOCUMENT_NUMBER, u"T-1"), Status::Ok());
    // A day other than kEditorToday, so that a counterpart dated today can be told from one that
    // copies the date.
    ASSERT_EQ(run.Date(res::booking::IDC_DATE, {.year = 2024, .month = 3, .day = 10}),
              Status::Ok());
    ASSERT_EQ(run.Click(res::booking::IDC_TRANSFER), Status::Ok());
    ASSERT_EQ(run.ExpectDialog(res::IDD_TRANSFER), Status::Ok());
  }
};

// Money leaves account A as an expense and arrives on account B as an income. The kind and the
// source are fixed by the posted booking; the target and the category are left to the user.
TEST_F(TransferDlgTest, AnExpenseGetsAnIncomeIntoTheTargetAccount) {
  Transfer(BookingMode::kNewExpense);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(run.Expect(transfer::IDC_INCOME, Cond::kChecked), Status::Ok());
  EXPECT_EQ(run.Expect(transfer::IDC_INCOME, Cond::kDisabled), Status::Ok());
  EXPECT_EQ(run.ExpectText(transfer::IDC_AMOUNT, u"50.00"), Status::Ok());
  EXPECT_EQ(run.ExpectText(transfer::IDC_NAME, u"Virement"), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(transfer::IDC_SOURCE_ACCOUNT, kAccountA), Status::Ok());
  EXPECT_EQ(run.Expect(transfer::IDC_SOURCE_ACCOUNT, Cond::kDisabled), Status::Ok());
  // The category starts empty because the type chosen for the expense belongs to the other table.
  EXPECT_EQ(run.ExpectSelected(transfer::IDC_CATEGORY, u""), Status::Ok());

  // The same account on both sides is refused when chosen and when booked.
  ASSERT_EQ(run.Select(transfer::IDC_TARGET_ACCOUNT, kAccountA), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_SAME_ACCOUNTS), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // The category is filled in first, so that the equal accounts are the only reason left for the
  // refusal.
  ASSERT_EQ(run.Select(transfer::IDC_CATEGORY, First(store::kIncomeTypesTable)), Status::Ok());
  ASSERT_EQ(run.Click(transfer::IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_SAME_ACCOUNTS), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // Just the expense posted from the editor; the refused attempt added nothing.
  EXPECT_EQ(ids.size(), 1u);

  ASSERT_EQ(run.Select(transfer::IDC_TARGET_ACCOUNT, kAccountB), Status::Ok());
  ASSERT_EQ(run.Click(transfer::IDC_POST), Status::Ok());
  // Booking the counterpart ends the editor along with the transfer dialog.
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), ui::kIdOk);

  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(current, ids[1]);
  const store::BudgetRecord expense = Read(ids[0]);
  const store::BudgetRecord income = Read(ids[1]);
  EXPECT_EQ(expense.GetUInt16(field::IsExpense), 1);
  EXPECT_EQ(income.GetUInt16(field::IsExpense), 0);
  // Both amounts are positive; the direction lies in IsExpense, 1 for the first booking and 0 for
  // the second.
  EXPECT_DOUBLE_EQ(income.GetDouble(field::Amount), 50.0);
  EXPECT_EQ(income.GetUInt32(field::AccountId), EntryId(store::kAccountsTable, kAccountB));
  EXPECT_EQ(income.GetUInt32(field::IncomeTypeId), FirstId(store::kIncomeTypesTable));
  EXPECT_EQ(income.GetUInt32(field::ExpenseTypeId), 0u);
  EXPECT_EQ(income.GetFileTime(field::Date), expense.GetFileTime(field::Date));
  // Without this check the comparison above would also pass if both bookings were dated today.
  EXPECT_NE(income.GetFileTime(field::Date), kEditorToday);
  EXPECT_EQ(income.GetUInt16(field::Checked), 0);
  EXPECT_EQ(income.GetString(field::Name), u"Virement");
  EXPECT_EQ(income.GetString(field::DocumentNumber), u"T-1");
}

// The mirror case: an income arrives on account A, which is therefore fixed as the target, and the
// source is left open.
TEST_F(TransferDlgTest, AnIncomeFixesTheTargetAndFermerStillEndsTheEditorWithOk) {
  Transfer(BookingMode::kNewIncome);
  EXPECT_EQ(run.Expect(transfer::IDC_EXPENSE, Cond::kChecked), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(transfer::IDC_TARGET_ACCOUNT, kAccountA), Status::Ok());
  EXPECT_EQ(run.Expect(transfer::IDC_TARGET_ACCOUNT, Cond::kDisabled), Status::Ok());
  EXPECT_EQ(run.Expect(transfer::IDC_SOURCE_ACCOUNT, Cond::kEnabled), Status::Ok());
  // The list must hold exactly the expense types, with no blank row added.
  EXPECT_EQ(run.ExpectRows(transfer::IDC_CATEGORY,
                           static_cast<int>(store::EntriesOf(*access, store::kExpenseTypesTable).size())),
            Status::Ok());
  // Closing without a counterpart keeps the income already posted, which is why the editor still
  // ends with OK.
  ASSERT_EQ(run.Click(transfer::IDC_CLOSE), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), ui::kIdOk);
  EXPECT_EQ(Bookings().size(), 1u);
}

TEST_F(TransferDlgTest, AnIncompleteFormIsRefused) {
  // In the transfer dialog: no name, no target, no category.
  Transfer(BookingMode::kNewExpense);
  // The name is carried over from the editor, so it has to be emptied; target and category were
  // not chosen at all.
  ASSERT_EQ(run.Set(transfer::IDC_NAME, u""), Status::Ok());
  ASSERT_EQ(run.Click(transfer::IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_BOOKING_FIELDS_MISSING), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_TRANSFER), Status::Ok());
  EXPECT_EQ(ids.size(), 1u);

  // In the editor: nothing is posted and no transfer opens.
  ui::Automation editor(chain, std::chrono::seconds(30));
  // The first editor is still open behind its transfer dialog, so the second one gets a driver of
  // its own.
  Open(BookingMode::kNewExpense, std::nullopt, &editor);
  // A name alone leaves amount, type and account open.
  ASSERT_EQ(editor.Set(res::booking::IDC_NAME, u"Virement"), Status::Ok());
  ASSERT_EQ(editor.Click(res::booking::IDC_TRANSFER), Status::Ok());
  EXPECT_EQ(editor.ExpectMessage(res::IDS_BOOKING_FIELDS_MISSING), Status::Ok());
  ASSERT_EQ(editor.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(editor.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  // Still the one booking from the first half of the test.
  EXPECT_EQ(ids.size(), 1u);
  editor.Shutdown();
}

// Editing and prefilled entries must not offer a transfer, whichever kind they have.
TEST_F(TransferDlgTest, TransferIsOfferedOnlyForANewEntryWithoutPrefill) {
  // Date and name are enough to count as a prefill.
  bookings::BookingPrefill prefill;
  prefill.date = kEditorToday;
  prefill.name = u"Assurance";
  struct Case {
    const char* what;
    BookingMode mode;
    std::optional<bookings::BookingPrefill> prefill;
    Cond transfer;
  };
  const Case kCases[] = {
      {"new expense", BookingMode::kNewExpense, std::nullopt, Cond::kEnabled},
      {"new income", BookingMode::kNewIncome, std::nullopt, Cond::kEnabled},
      {"edit", BookingMode::kEdit, std::nullopt, Cond::kDisabled},
      {"prefilled", BookingMode::kNewExpense, prefill, Cond::kDisabled},
  };
  // The edit case needs a stored booking to open.
  StoreExpense(kAccountA);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // A new driver per case keeps an editor left open by one case out of the next.
    ui::Automation on(chain, std::chrono::seconds(30));
    Open(c.mode, c.prefill, &on);
    EXPECT_EQ(on.Expect(res::booking::IDC_TRANSFER, c.transfer), Status::Ok());
    on.Shutdown();
  }
}

// The counter-booking cannot be written: the booking posted before the
// transfer dialog opened is not kept either.
TEST_F(TransferDlgTest, ATransferFailingAtItsCounterBookingKeepsNeither) {
  objstore::FaultInjector faults;
  // The injector is attached before the editor posts, so the expense is create number one and the
  // income number two.
  faults.FailNth(objstore::StoreCall::kCreate, 2, objstore::ERROR_DISK_FULL);
  objects->SetFaultInjector(&faults);
  Transfer(BookingMode::kNewExpense);
  ASSERT_EQ(run.Select(transfer::IDC_TARGET_ACCOUNT, kAccountB), Status::Ok());
  ASSERT_EQ(run.Select(transfer::IDC_CATEGORY, First(store::kIncomeTypesTable)), Status::Ok());
  ASSERT_EQ(run.Click(transfer::IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CREATE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // The failure leaves the transfer dialog open. Closing it would normally keep the posted
  // expense, as in the income test above, but here the error is reported once more and the editor
  // ends with Cancel.
  ASSERT_EQ(run.Close(), Status::Ok());  // the transfer dialog
  EXPECT_EQ(run.ExpectMessage(res::IDS_CREATE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), ui::kIdCancel);
  // Detached while the local injector still exists, since the store keeps a pointer to it.
  objects->SetFaultInjector(nullptr);
  // Store, id list and current id must agree that nothing was booked, or the caller would point at
  // a record that is gone.
  EXPECT_TRUE(Bookings().empty());
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(current, 0u);
}

}  // namespace
}  // namespace tables_test
