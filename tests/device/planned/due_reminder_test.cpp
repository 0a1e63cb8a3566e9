// When planned payments are due, the list of them (dialog 174) and the
// reminder settings (dialog 172).

#include "device/planned/due_reminder_dlg.h"

#include <gmock/gmock.h>

#include "device/planned/due_payments.h"
#include "device/planned/reminder_settings_dlg.h"
#include "platform/ui/list_view.h"
#include "resources/resource_ids.h"
#include "tests/device/planned/planned_fixture.h"
#include "tests/support/scoped_env.h"

namespace planned_test {
namespace {

using ui::Status;
using Cond = ui::steps::Condition;
using res::due_reminder::IDC_LIST;

// Checks from which moment a planned payment counts as due, how the list of due payments orders
// and formats them, and how the reminder switch is kept in the profile. A test stores its payments
// through the fixture, then either asks the due query directly or starts a dialog on a
// ui::Automation run. From then on the dialog waits in DoModal while the test clicks and compares
// from outside, until a button ends the run. The sort direction is a member shared with the
// dialog, so a test can read it back afterwards.
class DueReminderTest : public PlannedTest {
 protected:
  // The limit is worked out from the clock on each call, so the TALVERO_NOW in force at that
  // moment decides the result.
  std::vector<store::CEOID> DueNow() {
    std::vector<store::CEOID> due;
    for (const planned::DuePayment& payment :
         planned::DuePayments(*database, planned::DueLimit(sys::LocalNow())))
      due.push_back(payment.id);
    return due;
  }
  void OpenList(bool ascending, ui::Automation* on = nullptr) {
    direction = ascending;
    // The callable is still inside DoModal when OpenList returns, so it captures this alone:
    // direction is a member and outlives the call, the parameter does not. A failing ASSERT leaves
    // OpenList, not the test that called it.
    ASSERT_EQ((on ? *on : run).Start([this](ui::WindowSystem& system) {
      planned::CDueReminderDlg dialog(system, *database, direction,
                                      planned::DueLimit(sys::LocalNow()));
      return dialog.DoModal();
    }), Status::Ok());
    ASSERT_EQ((on ? *on : run).ExpectDialog(res::IDD_DUE_REMINDER), Status::Ok());
  }
  bool direction = true;
};

// Due from 0:00 of the due day on, whatever time of day the date holds;
// nothing is remembered, so a clock set back makes it pending again.
TEST_F(DueReminderTest, APaymentIsDueFromMidnightOfItsDay) {
  struct Case {
    const char* now;
    sys::FileTime due_date;
    bool due;
  };
  // A payment of 14:30 is already due at 00:00 of the same day, 14.5 hours ahead, while one of 2
  // March is not due at 23:59 the evening before, one minute ahead: the calendar day decides, not
  // the distance.
  const Case cases[] = {
      {"2028-03-01T00:00", At(2028, 3, 1), true},
      {"2028-03-01T23:59", At(2028, 3, 1), true},
      {"2028-03-01T00:00", At(2028, 3, 1, 14, 30), true},  // a time of day kept by the view
      {"2028-03-01T23:59", At(2028, 3, 2), false},
      {"2028-03-01T08:00", At(2027, 1, 31), true},  // fell due while the program was closed
      {"2028-02-15T08:00", At(2028, 3, 1), false},  // the clock set back
      {"2028-03-01T08:00", 0, true},               // a date never set
  };
  for (const Case& c : cases) {
    const store::CEOID id = StorePlanned({u"Loyer", 500, true, c.due_date});
    ScopedEnv now{"TALVERO_NOW", c.now};
    EXPECT_EQ(planned::AnyDue(*database, planned::DueLimit(sys::LocalNow())), c.due) << c.now;
    EXPECT_EQ(DueNow().size(), c.due ? 1u : 0u) << c.now;
    // The cases share one store; a payment left behind would be counted by DueNow() in the next
    // case.
    ASSERT_TRUE(store::DeleteRecordOfKind(*database, store::Kind::PlannedPayment, id));
  }
}

TEST_F(DueReminderTest, TheListShowsDueRowsByDateInTheSharedDirection) {
  const store::CEOID march = StorePlanned({u"Loyer", 50, true, At(2024, 3, 1)});
  const store::CEOID january = StorePlanned({u"Prime", 50, false, At(2024, 1, 10)});
  const store::CEOID same_day = StorePlanned({u"Eau", 12.5, true, At(2024, 3, 1)});
  StorePlanned({u"Futur", 9, true, At(2024, 3, 16)});  // tomorrow
  for (const bool ascending : {true, false}) {
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenList(ascending, &on);
    EXPECT_EQ(on.ExpectRows(IDC_LIST, 3), Status::Ok());
    std::vector<store::CEOID> keys;
    ASSERT_EQ(on.Perform([&](ui::WindowSystem& system, Status& verdict) {
      // An ASSERT inside the lambda returns from the lambda alone. The verdict is already Ok by
      // then, so the outer check passes and the size check on keys below is what stops the test.
      verdict = Status::Ok();
      const auto* list = dynamic_cast<const ui::ListView*>(system.TopWindow()->Item(IDC_LIST));
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->columns().size(), 4u);  // the grid's leading column, then three
      EXPECT_EQ(list->columns()[1].heading, u"Date");
      EXPECT_EQ(list->columns()[2].heading, u"Nom");
      EXPECT_EQ(list->columns()[3].heading, u"Montant");
      EXPECT_EQ(list->columns()[3].align, ui::Align::kRight);
      for (const ui::ListView::Row& row : list->rows()) keys.push_back(row.data);
    }), Status::Ok());
    EXPECT_EQ(direction, ascending);  // the dialog keeps the shared direction
    ASSERT_EQ(keys.size(), 3u);
    // The two payments of 1 March have equal dates and may come in either order, so only the place
    // of the January one is fixed: first when ascending, last when descending.
    if (ascending) {
      EXPECT_EQ(keys[0], january);
      EXPECT_THAT(keys, ::testing::UnorderedElementsAre(january, march, same_day));
    } else {
      EXPECT_EQ(keys[2], january);
    }
    const int january_row = ascending ? 0 : 2;
    EXPECT_EQ(on.ExpectCell(IDC_LIST, january_row, 1, DateText(At(2024, 1, 10))), Status::Ok());
    EXPECT_EQ(on.ExpectCell(IDC_LIST, january_row, 2, u"Prime"), Status::Ok());
    EXPECT_EQ(on.ExpectCell(IDC_LIST, january_row, 3, u"50.00"), Status::Ok());  // an income too
    ASSERT_EQ(on.Click(ui::kIdOk), Status::Ok());
    EXPECT_TRUE(on.ended());
  }
}

// A record without a due date is listed just like one whose date is 0, which makes two rows.
TEST_F(DueReminderTest, ADamagedRecordListsWithEmptyTexts) {
  StoreKindOnly(*objects, templates);  // no name, no amount, no due date
  const store::CEOID zero = StorePlanned({u"", 0, true, 0});
  OpenList(true);
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 2), Status::Ok());
  // Both rows must look alike, so it does not matter which record comes first.
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(run.ExpectCell(IDC_LIST, row, 1, u""), Status::Ok()) << row;
    EXPECT_EQ(run.ExpectCell(IDC_LIST, row, 2, u""), Status::Ok()) << row;
  }
  EXPECT_NE(zero, 0u);
}

TEST_F(DueReminderTest, TheSettingsShowAndWriteReminderActive) {
  sys::ProfileStore profile(dir / "registry.ini");
  profile.SetRegistryKey(u"Quorvix\\Talvero");
  profile.SetApplicationName(u"Talvero ");
  EXPECT_FALSE(planned::ReminderActive(profile));  // off without a value
  // Each run turns the box over, then closes with `button`.
  struct Case {
    int button;
    bool active_after;
  };
  // The profile carries over from case to case: off, ticked and confirmed gives on; on, unticked
  // but left with IDC_QUIT stays on; on, unticked and confirmed gives off.
  const Case cases[] = {
      {ui::kIdOk, true},
      {res::reminder_settings::IDC_QUIT, true},  // "Quitter" writes nothing
      {ui::kIdOk, false},
  };
  for (const Case& c : cases) {
    ui::Automation on(chain, std::chrono::seconds(30));
    ASSERT_EQ(on.Start([&](ui::WindowSystem& system) {
      planned::CReminderSettingsDlg dialog(system, profile);
      return dialog.DoModal();
    }), Status::Ok());
    // The box must open on what the previous run left in the profile.
    EXPECT_EQ(on.Expect(res::reminder_settings::IDC_AT_START,
                        planned::ReminderActive(profile) ? Cond::kChecked : Cond::kUnchecked),
              Status::Ok());
    EXPECT_EQ(on.Expect(res::reminder_settings::IDC_ON_SWITCH, Cond::kHidden), Status::Ok());
    ASSERT_EQ(on.Click(res::reminder_settings::IDC_AT_START), Status::Ok());
    ASSERT_EQ(on.Click(c.button), Status::Ok());
    EXPECT_TRUE(on.ended());
    EXPECT_EQ(planned::ReminderActive(profile), c.active_after);
  }
}

}  // namespace
}  // namespace planned_test
