// The travel dialogs on a database with seeded lookup tables and the euro as
// base currency, run on 2024-03-15 at 15:30, with the run's state they share
// and the shell operations they start (the expense filter dialog answers as
// a test says).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/shell/pending_operations.h"
#include "device/shell/program_state.h"
#include "platform/sys/report_file_list.h"
#include "device/shell/shell_context.h"
#include "device/shell/view_table.h"
#include "platform/sys/profile_store.h"
#include "platform/ui/message_box.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/device/bookings/booking_editor_fixture.h"

namespace travel_test {

using tables_test::kStartDate;

// The filter dialog as a test sets it: it changes the filter and answers.
class FilterOperations : public shell::PendingOperations {
 public:
  bool RunTravelExpenseFilter(shell::ShellContext&, shell::TravelExpenseFilter& filter) override {
    ++filter_runs;
    if (!filter_answer) return false;
    filter = *filter_answer;
    return true;
  }
  std::optional<shell::TravelExpenseFilter> filter_answer;
  int filter_runs = 0;
};

struct Expense {
  std::u16string name;
  std::u16string amount;  // as stored
  bool deductible = true;
  sys::FileTime date = kStartDate;
  bool posted = false;
};

class TravelTest : public tables_test::BookingEditorTest {
 protected:
  // Runs `show` as the program, with a context on the run's window system.
  void Show(const std::function<int(shell::ShellContext&)>& show, ui::Automation* on = nullptr) {
    ASSERT_EQ((on ? *on : run).Start([this, show](ui::WindowSystem& system) {
      shell::ShellContext context{system,    state,   *database,  templates,
                                  profile,   reports, operations, views,
                                  objects.get(), dir.path()};
      return show(context);
    }), ui::Status::Ok());
  }

  // A stored trip filled by `fill`; its id.
  store::CEOID WriteTrip(const std::function<void(store::BudgetRecord&)>& fill) {
    store::BudgetRecord trip = store::BudgetRecord::New(templates, store::Kind::Trip);
    fill(trip);
    return database->AddRecord(trip);
  }
  store::CEOID WriteTrip(std::u16string name) {
    return WriteTrip([&](store::BudgetRecord& trip) { trip.SetString(store::trip::Name, name); });
  }
  store::CEOID WriteExpense(store::CEOID trip, const Expense& expense) {
    namespace field = store::travel_expense;
    store::BudgetRecord record = store::BudgetRecord::New(templates, store::Kind::TravelExpense);
    record.SetParentId(trip);
    record.SetString(field::Name, expense.name);
    record.SetString(field::Amount, expense.amount);
    record.SetUInt16(field::IsDeductible, expense.deductible ? 1 : 0);
    record.SetUInt16(field::IsPosted, expense.posted ? 1 : 0);
    record.SetFileTime(field::Date, expense.date);
    record.SetUInt32(field::AccountId, FirstId(store::kAccountsTable));
    record.SetUInt32(field::ExpenseTypeId, FirstId(store::kExpenseTypesTable));
    return database->AddRecord(record);
  }
  store::BudgetRecord ReadRecord(store::CEOID id, store::Kind kind) {
    store::BudgetRecord record;
    record.LoadRecord(id, store::LoadBy::ObjectId, *database, kind);
    return record;
  }
  std::vector<store::BudgetRecord> All(store::Kind kind, store::CEOID parent = 0) {
    std::vector<store::BudgetRecord> all;
    for (store::RecordCursor walk(*database, kind, parent); !walk.AtEnd(); walk.Advance())
      all.push_back(walk.Current());
    return all;
  }
  // Runs `code` on the program's thread of `on`.
  void CodeOn(ui::Automation& on, const std::function<void()>& code) {
    ASSERT_EQ(on.Perform([code](ui::WindowSystem&, ui::Status& verdict) {
      verdict = ui::Status::Ok();
      code();
    }), ui::Status::Ok());
  }
  // The icon of the message box now open.
  ui::Icon BoxIcon(ui::Automation& on) {
    const auto* box = dynamic_cast<const ui::MessageBox*>(on.system().TopWindow());
    return box ? box->icon() : ui::Icon::kNone;
  }

  shell::ProgramState state;
  sys::ProfileStore profile{dir / "registry.ini"};
  sys::ReportFileList reports{dir / "temp"};
  FilterOperations operations;
  shell::ViewTable views;
};

}  // namespace travel_test
