/*
 * Asks for confirmation and then deletes the selected records, with their trip if wanted, in one
 * transaction. The two public functions only settle the questions and what is to go, and Delete
 * does the device work for both. Nothing is deleted until every question has been answered.
 */
#include "connector/archive/selection_delete.h"

#include <algorithm>
#include <span>
#include <string>

#include "connector/app/connector_ids.h"
#include "connector/dependant_delete.h"
#include "platform/objstore/transaction_scope.h"

namespace connector::archive {
namespace {

using namespace ids;

// Records deleted per step of the progress.
constexpr std::size_t kDeleteBatch = 256;

std::u16string Number(std::size_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

bool Confirmed(OperationUi& ui, std::size_t count) {
  return ui.Message(IDS_CONFIRM_DELETE, ui::Buttons::kOkCancel, ui::Icon::kQuestion,
                    {Number(count)}) == ui::kIdOk;
}

// Deletes `records`, then `trip` with what belongs to it (0: none), in one
// transaction; told when it failed.
bool Delete(CCeDBDatabase& db, OperationUi& ui, const std::vector<rapi::CEOID>& records,
            rapi::CEOID trip) {
  ui.BeginProgress(ui.Text(IDS_DELETING), static_cast<int>(records.size()));
  objstore::TransactionScope transaction(db);
  // This flag carries the first failure through: once false, no further batch, trip delete or
  // commit is tried.
  bool deleted = transaction.ok();
  for (std::size_t at = 0; deleted && at < records.size(); at += kDeleteBatch) {
    // The last batch may be shorter: 600 records go as 256, 256 and 88, with the progress at 256,
    // 512 and 600.
    const std::size_t count = std::min(kDeleteBatch, records.size() - at);
    deleted = db.DeleteMany(std::span(records).subspan(at, count));
    ui.Step(static_cast<int>(at + count));
  }
  // The trip goes after the selected records and before the commit, so a failure there also brings
  // the records back.
  deleted = deleted && (trip == 0 || DeleteTrip(db, trip)) && transaction.Commit();
  ui.EndProgress();
  if (!deleted) ui.Message(IDS_DEVICE_ACCESS_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
  return deleted;
}

}  // namespace

bool DeleteSelection(CCeDBDatabase& db, OperationUi& ui, const std::vector<rapi::CEOID>& selected) {
  if (selected.empty() || !Confirmed(ui, selected.size())) return false;
  return Delete(db, ui, selected, 0);
}

bool DeleteTripSelection(CCeDBDatabase& db, OperationUi& ui, rapi::CEOID trip,
                         const std::vector<rapi::CEOID>& expenses, bool allExpenses) {
  // Delete takes 0 to mean that no trip is to go, so a missing trip is turned away here.
  if (trip == 0) return false;
  if (!expenses.empty() && !Confirmed(ui, expenses.size())) return false;
  // Answering No here keeps the trip but does not cancel: the expenses confirmed above are still
  // deleted.
  const bool withTrip =
      allExpenses && ui.Message(IDS_CONFIRM_TRIP_DELETE, ui::Buttons::kYesNo, ui::Icon::kQuestion) ==
                         ui::kIdYes;
  if (expenses.empty() && !withTrip) return false;
  return Delete(db, ui, expenses, withTrip ? trip : 0);
}

}  // namespace connector::archive
