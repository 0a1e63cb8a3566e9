// Budgets on a database with seeded lookup tables and the euro as base
// currency: bookings, trips, travel expenses and limit records written
// straight into the store, and the budget screens run with the run's state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "device/bookings/budget_sheet.h"
#include "device/shell/pending_operations.h"
#include "device/shell/program_state.h"
#include "platform/sys/report_file_list.h"
#include "device/shell/shell_context.h"
#include "device/shell/view_table.h"
#include "platform/objstore/fault_injector.h"
#include "platform/sys/profile_store.h"
#include "tests/device/bookings/booking_editor_fixture.h"

namespace budget_test {

class BudgetTest : public tables_test::BookingEditorTest {
 protected:
  // Runs `show` as the program, with a context on the run's window system.
  void Show(const std::function<int(shell::ShellContext&)>& show) {
    ASSERT_EQ(run.Start([this, show](ui::WindowSystem& system) {
      shell::ShellContext context{system, state, *database, templates,
                                  profile, reports, operations, views};
      return show(context);
    }), ui::Status::Ok());
  }

  store::CEOID Account(std::u16string_view name) { return EntryId(store::kAccountsTable, name); }
  store::CEOID ExpenseType(std::u16string_view name) {
    return EntryId(store::kExpenseTypesTable, name);
  }
  store::CEOID IncomeType(std::u16string_view name) {
    return EntryId(store::kIncomeTypesTable, name);
  }
  store::CEOID Table(std::uint32_t table) { return store::GetTableRecord(*access, table); }

  // A booking of `amount` on `account` with the type `type` (an expense type
  // for an expense, an income type for an income).
  store::CEOID Book(bool expense, double amount, store::CEOID type, store::CEOID account) {
    namespace field = store::booking;
    store::BudgetRecord record = store::BudgetRecord::New(templates, store::Kind::Booking);
    record.SetString(field::Name, u"Achat");
    record.SetDouble(field::Amount, amount);
    record.SetUInt16(field::IsExpense, expense ? 1 : 0);
    record.SetUInt32(expense ? field::ExpenseTypeId : field::IncomeTypeId, type);
    record.SetUInt32(field::AccountId, account);
    return database->AddRecord(record);
  }
  store::CEOID Spend(double amount, std::u16string_view type) {
    return Book(true, amount, ExpenseType(type), Account(u"Porte-monnaie"));
  }
  store::CEOID Trip(std::u16string name) {
    store::BudgetRecord trip = store::BudgetRecord::New(templates, store::Kind::Trip);
    trip.SetString(store::trip::Name, name);
    return database->AddRecord(trip);
  }
  store::CEOID TravelExpense(store::CEOID trip, std::u16string amount, std::u16string_view type) {
    namespace field = store::travel_expense;
    store::BudgetRecord record = store::BudgetRecord::New(templates, store::Kind::TravelExpense);
    record.SetParentId(trip);
    record.SetString(field::Amount, amount);
    record.SetUInt32(field::ExpenseTypeId, ExpenseType(type));
    return database->AddRecord(record);
  }
  // A limit record as the dialog writes it; `scope` 0 means the table's record.
  store::CEOID Limit(std::uint32_t table, store::CEOID entry, double amount,
                     store::CEOID scope = 0) {
    namespace field = store::budget_limit;
    const store::CEOID table_record = Table(table);
    store::BudgetRecord record = store::BudgetRecord::New(templates, store::Kind::BudgetLimit);
    record.SetUInt32(field::LimitScopeId, scope != 0 ? scope : table_record);
    record.SetUInt32(field::LimitTableId, table_record);
    record.SetUInt32(field::LimitEntryId, entry);
    record.SetDouble(field::LimitAmount, amount);
    return database->AddRecord(record);
  }
  std::vector<store::BudgetRecord> Limits() {
    std::vector<store::BudgetRecord> all;
    for (store::RecordCursor walk(*database, store::Kind::BudgetLimit); !walk.AtEnd();
         walk.Advance())
      all.push_back(walk.Current());
    return all;
  }
  // The line of `text` in `lines`; a default line when there is none.
  static bookings::BudgetLine LineOf(const std::vector<bookings::BudgetLine>& lines,
                                     std::u16string_view text) {
    for (const bookings::BudgetLine& line : lines)
      if (line.text == text) return line;
    return {};
  }

  shell::ProgramState state;
  sys::ProfileStore profile{dir / "registry.ini"};
  sys::ReportFileList reports{dir / "temp"};
  shell::PendingOperations operations;
  shell::ViewTable views;
  objstore::FaultInjector faults;
};

}  // namespace budget_test
