// The booking editor on a database with seeded lookup tables and the euro as
// base currency, run on 2024-03-15 at 15:30, with the session it changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/bookings/booking_dlg.h"
#include "resources/resource_ids.h"
#include "platform/objstore/errors.h"
#include "store/budget_record.h"
#include "store/currency.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/device/tables/tables_fixture.h"
#include "tests/support/scoped_env.h"

namespace tables_test {

// 2024-03-15 00:00, the day the tests run on.
inline constexpr sys::FileTime kEditorToday = 133'549'344'000'000'000ull;

class BookingEditorTest : public TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    store::CreateCurrencySettings(*access);
    store::CurrencySettingsValues values;
    values.base = EntryId(store::kCurrenciesTable, u"Euro (EUR)");
    store::WriteCurrencySettings(*access, values);
  }

  // Opens the editor on `on` (the fixture's run by default).
  void Open(bookings::BookingMode mode,
            std::optional<bookings::BookingPrefill> prefill = std::nullopt,
            ui::Automation* on = nullptr) {
    ASSERT_EQ((on ? *on : run).Start([this, mode, prefill](ui::WindowSystem& system) {
      bookings::CBookingDlg dialog(system, *access, {current, ids, changed}, mode, prefill);
      return dialog.DoModal();
    }), ui::Status::Ok());
  }
  // The first entry of `table`, in store order.
  std::u16string First(std::uint32_t table) { return store::EntriesOf(*access, table)[0].name; }
  store::CEOID FirstId(std::uint32_t table) { return EntryId(table, First(table)); }
  // Fills name, amount, category and account into the open editor.
  void FillForm(std::u16string name, std::u16string amount, std::u16string category,
                std::u16string account) {
    using namespace res::booking;
    ASSERT_EQ(run.Set(IDC_NAME, std::move(name)), ui::Status::Ok());
    ASSERT_EQ(run.Set(IDC_AMOUNT, std::move(amount)), ui::Status::Ok());
    ASSERT_EQ(run.Select(IDC_CATEGORY, std::move(category)), ui::Status::Ok());
    ASSERT_EQ(run.Select(IDC_ACCOUNT, std::move(account)), ui::Status::Ok());
  }
  std::vector<store::BudgetRecord> Bookings() {
    std::vector<store::BudgetRecord> all;
    for (store::RecordCursor walk(*database, store::Kind::Booking); !walk.AtEnd(); walk.Advance())
      all.push_back(walk.Current());
    return all;
  }
  store::BudgetRecord Read(store::CEOID id) {
    store::BudgetRecord record;
    record.LoadRecord(id, store::LoadBy::ObjectId, *database, store::Kind::Booking);
    return record;
  }
  // A stored expense "Loyer" of 42 on `account`, listed and current.
  store::CEOID StoreExpense(std::u16string_view account) {
    namespace field = store::booking;
    const store::CEOID id = store::NewRecord(*database, templates, store::Kind::Booking);
    store::BudgetRecord record = Read(id);
    record.SetString(field::Name, u"Loyer");
    record.SetDouble(field::Amount, 42.0);
    record.SetUInt16(field::IsExpense, 1);
    record.SetUInt32(field::ExpenseTypeId, FirstId(store::kExpenseTypesTable));
    record.SetUInt32(field::AccountId, EntryId(store::kAccountsTable, account));
    database->UpdateRecord(record);
    ids.push_back(id);
    current = id;
    return id;
  }

  ScopedEnv now{"TALVERO_NOW", "2024-03-15T15:30"};
  std::uint32_t current = 0;
  std::vector<std::uint32_t> ids;
  bool changed = false;
};

}  // namespace tables_test
