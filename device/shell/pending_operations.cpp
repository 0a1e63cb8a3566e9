#include "device/shell/pending_operations.h"

#include "device/shell/shell_context.h"
#include "platform/ui/dialog.h"
#include "resources/resource_ids.h"
#include "store/record_cursor.h"

namespace shell {
namespace {

// Shows dialog `id` from its template alone; returns how it ended.
int ShowTemplate(ShellContext& context, int id) {
  ui::Dialog dialog(context.system, id);
  return dialog.DoModal();
}

}  // namespace

// The password check comes with the password feature; the prompt's OK passes.
bool PendingOperations::AskPassword(ShellContext& context) {
  return ShowTemplate(context, res::IDD_PASSWORD) == ui::kIdOk;
}

// The budget and reminder checks come with their features; nothing is due yet.
void PendingOperations::CheckExpenseBudgets(ShellContext&) {}
void PendingOperations::CheckTravelBudgets(ShellContext&) {}
void PendingOperations::RemindDuePayments(ShellContext&) {}

bool PendingOperations::CurrencySettingsExist(ShellContext& context) {
  return !store::RecordCursor(context.database, store::Kind::CurrencySettings).AtEnd();
}

void PendingOperations::RunCurrencySettings(ShellContext& context) {
  ShowTemplate(context, res::IDD_CURRENCY_SETTINGS);
}

// The lookup tables come with their feature: the run is marked, nothing seeded.
bool PendingOperations::SeedTables(ShellContext& context) {
  context.profile.WriteProfileInt(u"Configuration", u"Initialized", 1);
  return true;
}

void PendingOperations::RunTableManager(ShellContext& context) {
  ShowTemplate(context, res::IDD_TABLE_MANAGER);
}

void PendingOperations::RunMultimediaSettings(ShellContext& context) {
  ShowTemplate(context, res::IDD_MULTIMEDIA_SETTINGS);
}

void PendingOperations::RunDatabaseAdmin(ShellContext& context) {
  ShowTemplate(context, res::IDD_DATABASE_ADMIN);
}

void PendingOperations::RunPasswordSettings(ShellContext& context) {
  ShowTemplate(context, res::IDD_PASSWORD_SETTINGS);
}

void PendingOperations::RunAlarmSettings(ShellContext& context) {
  ShowTemplate(context, res::IDD_ALARM_SETTINGS);
}

void PendingOperations::RunReminderSettings(ShellContext& context) {
  ShowTemplate(context, res::IDD_REMINDER_SETTINGS);
}

void PendingOperations::RunBookingEditor(ShellContext& context) {
  ShowTemplate(context, res::IDD_BOOKING);
}

}  // namespace shell
