// Posting a planned payment as a booking through the booking editor's
// prefilled mode: exactly the posted occurrence goes, once booked.

#include "device/planned/planned_posting.h"

#include <gmock/gmock.h>

#include "device/planned/due_payments.h"
#include "resources/resource_ids.h"
#include "tests/device/planned/planned_fixture.h"

namespace planned_test {
namespace {

using namespace res::booking;
using planned::Posting;
using ui::Status;
namespace field = store::booking;

// Drives planned::PostCurrentPlannedPayment through an Automation: StartPosting starts the call on
// `planned_current`, the test then clicks in the editor, and the checks look at the result, the
// stored records, the remaining ids and `changed`. The result is written only when the posting
// call returns, so a test closes the editor before it reads `posting`.
class PlannedPostingTest : public PlannedTest {
 protected:
  // Posts the current planned payment on `on`; the result lands in `posting`.
  void StartPosting(ui::Automation* on = nullptr) {
    ASSERT_EQ((on ? *on : run).Start([this](ui::WindowSystem& system) {
      posting = planned::PostCurrentPlannedPayment(system, *access, BookingState(), Session());
      return 0;
    }), Status::Ok());
  }
  std::vector<store::CEOID> DueNow() {
    std::vector<store::CEOID> due;
    for (const planned::DuePayment& payment :
         planned::DuePayments(*database, planned::DueLimit(sys::LocalNow())))
      due.push_back(payment.id);
    return due;
  }
  // A member because the lambda writes it after StartPosting has returned with the editor still
  // open.
  Posting posting = Posting::kNothing;
};

// The stored amount is in the base currency: the editor gets the base
// currency with it, also while a replacement currency is in force, and an
// income is booked as an income.
TEST_F(PlannedPostingTest, ThePostedOccurrenceIsBookedOnceAsWhatItIs) {
  DollarInForce();
  for (const bool expense : {true, false}) {
    SCOPED_TRACE(expense ? "expense" : "income");
    const store::CEOID id = StorePlanned({u"Loyer", 500, expense, At(2024, 3, 1)});
    // Same name, amount and kind, but another due date: a delete that went by anything but the id
    // or the date would take this one too.
    const store::CEOID other = StorePlanned({u"Loyer", 500, expense, At(2024, 3, 31)});
    planned_current = id;
    planned_ids = {id, other};
    // A new Automation for each pass, so that ended() speaks of this posting alone.
    ui::Automation on(chain, std::chrono::seconds(30));
    StartPosting(&on);
    ASSERT_EQ(on.ExpectDialog(res::IDD_BOOKING), Status::Ok());
    EXPECT_EQ(on.ExpectSelected(IDC_CURRENCY, kEuro), Status::Ok());
    EXPECT_EQ(on.ExpectText(IDC_AMOUNT, u"500.00"), Status::Ok());
    EXPECT_EQ(on.ExpectText(IDC_NAME, u"Loyer"), Status::Ok());
    EXPECT_EQ(on.ExpectText(IDC_DATE, u"2024-03-01"), Status::Ok());
    EXPECT_EQ(on.Expect(expense ? IDC_EXPENSE : IDC_INCOME, ui::steps::Condition::kChecked),
              Status::Ok());
    ASSERT_EQ(on.Click(IDC_POST), Status::Ok());
    ASSERT_TRUE(on.ended());
    EXPECT_EQ(posting, Posting::kPosted);

    ASSERT_EQ(AllBookings().size(), 1u);
    const store::BudgetRecord booking = AllBookings()[0];
    EXPECT_DOUBLE_EQ(booking.GetDouble(field::Amount), 500.0);
    EXPECT_EQ(booking.GetUInt16(field::IsExpense), expense ? 1 : 0);
    EXPECT_EQ(booking.GetUInt32(expense ? field::ExpenseTypeId : field::IncomeTypeId),
              FirstOf(expense ? store::kExpenseTypesTable : store::kIncomeTypesTable));
    // The booking carries the due date that the editor was prefilled with.
    EXPECT_EQ(booking.GetFileTime(field::Date), At(2024, 3, 1));
    // A read of a deleted id comes back with object id 0.
    EXPECT_EQ(ReadPlanned(id).ObjectId(), 0u);
    EXPECT_EQ(ReadPlanned(other).ObjectId(), other);  // the series' next one stays
    EXPECT_EQ(planned_ids, std::vector<std::uint32_t>{other});
    EXPECT_EQ(planned_current, 0u);
    EXPECT_TRUE(changed);
    // Both passes share one database. A booking left from the expense pass would make the size 2
    // in the income pass, and a `changed` still true would hide a posting that does not set it.
    ASSERT_TRUE(store::DeleteRecordOfKind(*database, store::Kind::Booking, booking.ObjectId()));
    ASSERT_TRUE(store::DeleteRecordOfKind(*database, store::Kind::PlannedPayment, other));
    changed = false;
  }
}

TEST_F(PlannedPostingTest, ThreeWeeklyTwoDueOnePosted) {
  const store::CEOID first = StorePlanned({u"Ménage", 40, true, At(2024, 3, 7)});
  const store::CEOID second = StorePlanned({u"Ménage", 40, true, At(2024, 3, 14)});
  StorePlanned({u"Ménage", 40, true, At(2024, 3, 21)});
  // The limit takes in 7 and 14 March and leaves out 21 March; ElementsAre also fixes the order,
  // earliest first.
  EXPECT_THAT(DueNow(), ::testing::ElementsAre(first, second));
  planned_current = first;
  StartPosting();
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  EXPECT_EQ(posting, Posting::kPosted);
  EXPECT_THAT(DueNow(), ::testing::ElementsAre(second));
  EXPECT_EQ(AllPlanned().size(), 2u);
}

TEST_F(PlannedPostingTest, AFutureOccurrenceWarnsAndFermerKeepsIt) {
  const store::CEOID id = StorePlanned({u"Assurance", 80, true, At(2024, 4, 1)});
  planned_current = id;
  StartPosting();
  EXPECT_EQ(run.ExpectMessage(res::IDS_DATE_IN_FUTURE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // OK only closes the warning; the editor stays open, and leaving it without posting gives
  // kCancelled.
  ASSERT_EQ(run.Click(IDC_CLOSE), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(posting, Posting::kCancelled);
  EXPECT_EQ(ReadPlanned(id).ObjectId(), id);
  EXPECT_TRUE(AllBookings().empty());
  EXPECT_FALSE(changed);
}

TEST_F(PlannedPostingTest, NothingToPostShowsNothing) {
  // 0 stands for no current payment, 4242 for an id under which this test has stored nothing.
  for (const store::CEOID current : {store::CEOID{0}, store::CEOID{4242}}) {
    planned_current = current;
    ui::Automation on(chain, std::chrono::seconds(30));
    StartPosting(&on);
    // No click comes before this, so an editor or message on screen would keep the run from having
    // ended.
    EXPECT_TRUE(on.ended()) << current;
    EXPECT_EQ(posting, Posting::kNothing);
  }
  EXPECT_TRUE(AllBookings().empty());
}

// Once booked, a planned payment that cannot be deleted would be booked a
// second time later: the user is told.
TEST_F(PlannedPostingTest, APlannedPaymentThatCannotBeDeletedIsReported) {
  const store::CEOID id = StorePlanned({u"Loyer", 500, true, At(2024, 3, 1)});
  planned_current = id;
  StartPosting();
  // The editor has to be open before the record goes: deleted earlier, the payment would be
  // unknown like 4242 above and the result kNothing.
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  ASSERT_TRUE(store::DeleteRecordOfKind(*database, store::Kind::PlannedPayment, id));
  ASSERT_EQ(run.Click(IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(posting, Posting::kNotDeleted);
  // The booking stays although the delete failed, and `changed` is set for it.
  EXPECT_EQ(AllBookings().size(), 1u);
  EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace planned_test
