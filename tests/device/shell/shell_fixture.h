#pragma once
// Runs Orvendal's application object under automation on a fresh device
// folder, with the operations of the other features replaced by a journal.
// A module of the test's own comes first in the resource chain: it gives the
// program a window title (string 1001) unique to this process and test, and
// longer than the 62 characters the program keeps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/bookings/bookings_filter.h"
#include "device/shell/default_view_table.h"
#include "device/shell/orvendal_app.h"
#include "device/shell/orvendal_resources.h"
#include "device/shell/pending_operations.h"
#include "device/shell/program_state.h"
#include "platform/sys/device.h"
#include "platform/sys/profile_store.h"
#include "platform/ui/automation/automation.h"
#include "resources/resource_ids.h"
#include "tests/support/temp_dir.h"

namespace shell_test {

// Records each operation the shell starts; dialogs are not shown.
class JournalOperations : public shell::PendingOperations {
 public:
  bool AskPassword(shell::ShellContext& context) override {
    if (password_real) return Note("password", PendingOperations::AskPassword(context));
    return Note("password", password_ok);
  }
  void CheckExpenseBudgets(shell::ShellContext&) override { Note("expense alarm"); }
  void CheckTravelBudgets(shell::ShellContext&) override { Note("travel alarm"); }
  void RemindDuePayments(shell::ShellContext& context) override {
    Note("reminder");
    if (planned_real) PendingOperations::RemindDuePayments(context);
  }
  void RunCurrencySettings(shell::ShellContext&) override { Note("currency settings"); }
  bool SeedTables(shell::ShellContext& context) override {
    PendingOperations::SeedTables(context);
    return Note("seed", tables_filled);
  }
  void RunBookingEditor(shell::ShellContext& context) override {
    Note(!context.state.new_record_mode   ? "editor edit"
         : context.state.booking_is_income ? "editor income"
                                           : "editor expense");
    if (booking_editor) booking_editor(context);
  }
  void RunPlannedPaymentEditor(shell::ShellContext& context) override {
    Note(!context.state.new_record_mode   ? "planned edit"
         : context.state.planned_is_income ? "planned income"
                                           : "planned expense");
    if (planned_real) PendingOperations::RunPlannedPaymentEditor(context);
  }
  void RunTripEditor(shell::ShellContext& context) override {
    Note(context.state.new_record_mode ? "trip new" : "trip edit");
  }
  bool RunBookingsFilter(shell::ShellContext&, bookings::BookingsFilter& filter) override {
    if (bookings_filter) bookings_filter(filter);
    return Note("bookings filter");
  }
  bool RunPlannedFilter(shell::ShellContext&, bookings::BookingsFilter&) override {
    return Note("planned filter");
  }
  bool RunTripsFilter(shell::ShellContext&, bookings::TripsFilter&) override {
    return Note("trips filter");
  }
  void RunAttachments(shell::ShellContext& context) override {
    Note("attachments");
    if (attachments_real) PendingOperations::RunAttachments(context);
  }
  void RunBudget(shell::ShellContext&, shell::BudgetScope scope) override {
    const char* names[] = {"accounts", "income types", "expense types", "travel"};
    Note(std::string("budget ") + names[static_cast<int>(scope)]);
  }
  void RunTravelExpenses(shell::ShellContext&) override { Note("travel expenses"); }
  void PostPlannedPayment(shell::ShellContext& context) override {
    Note("post planned");
    if (planned_real) PendingOperations::PostPlannedPayment(context);
  }
  void ShowDuePayments(shell::ShellContext& context) override {
    Note("due list");
    if (planned_real) PendingOperations::ShowDuePayments(context);
  }
  // Deleting answers yes without touching the store.

  std::vector<std::string> journal;
  // What the booking editor and the bookings filter dialog do besides noting
  // themselves: a test's posting, a test's filter settings.
  std::function<void(shell::ShellContext&)> booking_editor;
  std::function<void(bookings::BookingsFilter&)> bookings_filter;
  bool password_ok = true;
  // The attachments dialog runs besides the journal.
  bool attachments_real = false;
  // The real password prompt instead of the answer password_ok.
  bool password_real = false;
  bool tables_filled = true;
  // The planned payments' own operations run besides the journal.
  bool planned_real = false;

 private:
  bool Note(std::string entry, bool answer = true) {
    journal.push_back(std::move(entry));
    return answer;
  }
};

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = "Talvero " + std::to_string(getpid()) + " " + info->name() + " ";
    long_title = std::u16string(name.begin(), name.end());
    long_title.resize(70, u'x');
    strings[0] = {res::IDS_APP_TITLE, long_title};
    resources.chain().Link(title_module);
  }
  ~ShellTest() override { run.Shutdown(); }

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources.EnsureLoaded(&error)) << error;
  }

  // Writes a profile value as the program reads it.
  void SetProfileInt(std::u16string_view entry, int value) {
    sys::ProfileStore profile(sys::RegistryPath(device.path()));
    profile.SetRegistryKey(u"Quorvix\\Talvero");
    profile.SetApplicationName(title());
    ASSERT_TRUE(profile.WriteProfileInt(u"Configuration", entry, value));
  }

  // The title the program keeps.
  std::u16string title() const { return long_title.substr(0, shell::kMaxTitleLength); }

  // Starts the program with `views` on the fixture's run.
  void StartProgram(shell::ViewTable views = shell::DefaultViewTable()) {
    StartProgramOn(run, std::move(views));
  }
  // The same on another run (one run holds one program).
  void StartProgramOn(ui::Automation& on, shell::ViewTable views) {
    const ui::Status started = on.Start([this, views](ui::WindowSystem& system) {
      shell::COrvendalApp application(system, device.path(), operations, views);
      app = &application;
      const int exit_code = application.Run(stop_signals);
      app = nullptr;
      return exit_code;
    });
    ASSERT_EQ(started, ui::Status::Ok());
  }

  // Runs `code` on the program's thread.
  void Code(const std::function<void()>& code) {
    const ui::Status status = run.Perform([code](ui::WindowSystem&, ui::Status& verdict) {
      verdict = ui::Status::Ok();
      code();
    });
    ASSERT_EQ(status, ui::Status::Ok());
  }

  shell::ProgramState& state() { return app->context().state; }
  shell::CFormViewEx* view() { return app->frame().active_form(); }

  // Shows the view of view table row `row` as a tab strip would ask.
  void SwitchTo(int row) {
    Code([&] {
      state().current_tab = row;
      app->frame().Post(shell::kMsgSwitchView, 0, row);
    });
    ASSERT_EQ(run.ExpectNone(), ui::Status::Ok());  // delivers the posted message
  }

  std::u16string long_title;
  ui::StringEntry strings[1];
  ui::ResourceModule title_module{.name = "test title", .strings = strings};
  testing_support::TempDir device;
  JournalOperations operations;
  // Given to the program when set before it starts.
  sys::StopSignals* stop_signals = nullptr;
  shell::OrvendalResources resources;
  ui::Automation run{resources.chain(), std::chrono::seconds(30)};
  shell::COrvendalApp* app = nullptr;
};

}  // namespace shell_test
