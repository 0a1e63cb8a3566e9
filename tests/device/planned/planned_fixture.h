// The planned payment screens on a database with seeded lookup tables, the
// euro as base currency and the dollar at 1.10 euro, run on 2024-03-15 at
// 15:30, with the run's planned payment and booking state they change.
#pragma once

#include <string>
#include <vector>

#include "device/planned/planned_payment_dlg.h"
#include "device/planned/planned_session.h"
#include "store/budget_record.h"
#include "store/currency.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/device/bookings/booking_editor_fixture.h"

namespace planned_test {

inline constexpr char16_t kEuro[] = u"Euro (EUR)";
inline constexpr char16_t kDollar[] = u"Dollar américain (USD)";

// The local wall time of that day and time.
inline sys::FileTime At(int year, int month, int day, int hour = 0, int minute = 0) {
  return *sys::ToFileTime({year, month, 0, day, hour, minute, 0, 0});
}

// The short date text the lists and pickers show.
inline std::u16string DateText(sys::FileTime date) {
  return sys::ShortDateText(sys::ToSystemTime(date));
}

struct Payment {
  std::u16string name;
  double amount;
  bool expense;
  sys::FileTime due;
};

// Writes a planned payment that holds its kind and nothing else, as a
// damaged store might; its id.
inline store::CEOID StoreKindOnly(objstore::ObjectStore& objects,
                                  const store::RecordTemplates& templates) {
  objstore::CEOID database = 0;
  const objstore::DbHandle handle =
      objects.OpenDatabase(database, store::kDatabaseName, store::kKindPropid);
  const store::BudgetRecord full = store::BudgetRecord::New(templates, store::Kind::PlannedPayment);
  const objstore::PropVal kind = full.Properties().front();
  const store::CEOID id = objects.WriteRecord(handle, 0, std::span(&kind, 1));
  objects.CloseHandle(handle);
  return id;
}

class PlannedTest : public tables_test::BookingEditorTest {
 protected:
  void SetUp() override {
    BookingEditorTest::SetUp();
    store::SaveFactor(*access, EntryId(store::kCurrenciesTable, kEuro),
                      EntryId(store::kCurrenciesTable, kDollar), 1.10);
  }

  planned::PlannedSession Session() { return {planned_current, planned_ids, changed}; }
  bookings::BookingSession BookingState() { return {current, ids, changed}; }

  // Opens the editor on `on` (the fixture's run by default) and waits for it.
  void OpenEditor(planned::PlannedMode mode, ui::Automation* on = nullptr) {
    ASSERT_EQ((on ? *on : run).Start([this, mode](ui::WindowSystem& system) {
      planned::CPlannedPaymentDlg dialog(system, *access, Session(), mode);
      return dialog.DoModal();
    }), ui::Status::Ok());
  }

  store::CEOID FirstOf(std::uint32_t table) { return EntryId(table, First(table)); }

  // A planned payment with the first account and the first type of its kind.
  store::CEOID StorePlanned(const Payment& payment) {
    namespace field = store::planned_payment;
    const store::CEOID id = store::NewRecord(*database, templates, store::Kind::PlannedPayment);
    store::BudgetRecord record = ReadPlanned(id);
    record.SetString(field::Name, payment.name);
    record.SetDouble(field::Amount, payment.amount);
    record.SetUInt16(field::IsExpense, payment.expense ? 1 : 0);
    record.SetUInt32(payment.expense ? field::ExpenseTypeId : field::IncomeTypeId,
                     FirstOf(payment.expense ? store::kExpenseTypesTable : store::kIncomeTypesTable));
    record.SetUInt32(field::AccountId, FirstOf(store::kAccountsTable));
    record.SetFileTime(field::DueDate, payment.due);
    database->UpdateRecord(record);
    return id;
  }
  store::BudgetRecord ReadPlanned(store::CEOID id) {
    store::BudgetRecord record;
    record.LoadRecord(id, store::LoadBy::ObjectId, *database, store::Kind::PlannedPayment);
    return record;
  }
  std::vector<store::BudgetRecord> AllPlanned() {
    std::vector<store::BudgetRecord> all;
    for (store::RecordCursor walk(*database, store::Kind::PlannedPayment); !walk.AtEnd();
         walk.Advance())
      all.push_back(walk.Current());
    return all;
  }
  std::vector<store::BudgetRecord> AllBookings() { return BookingEditorTest::Bookings(); }

  // The replacement currency (the dollar) in force around the run's day.
  void DollarInForce() {
    store::CurrencySettingsValues values = store::ReadCurrencySettings(*access).values;
    values.replacement_active = true;
    values.replacement_from = At(2024, 1, 1);
    values.replacement_to = At(2024, 12, 31);
    values.replacement = EntryId(store::kCurrenciesTable, kDollar);
    store::WriteCurrencySettings(*access, values);
  }

  std::uint32_t planned_current = 0;
  std::vector<std::uint32_t> planned_ids;
};

}  // namespace planned_test
