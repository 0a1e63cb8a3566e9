// The selection of the first page: which bookings, planned payments or
// travel expenses of one trip the criteria pick, as object ids in database
// order. It is computed afresh for every command from the page's controls.
//
// A booking (or planned payment) is picked when
//   1. the account is "all", or equals its account;
//   2. for an expense: the expense type is not 0 ("-") and is "all" or
//      equals its expense type; for an income the same with the income type;
//   3. its date, time of day included, lies between the starts (00:00) of
//      the "from" day and the "to" day, both ends included.
// A travel expense of the trip is picked by its deductibility.
//
// The walks show "Recherche des saisies..." (1026) without a counter and
// answer false when the device could not be walked to the end. A caller that
// needs more of the picked records than their object ids (a report) takes
// them from `picked`, called with each one as the walk read it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "connector/app/operation_ui.h"
#include "connector/ce_db_database.h"
#include "connector/remote_record.h"
#include "platform/sys/clock.h"
#include "store/schema.h"

namespace connector::archive {

struct SelectionCriteria {
  std::uint32_t account = 0;      // kAllItemData: every account
  std::uint32_t expenseType = 0;  // 0: no expense at all; kAllItemData: every type
  std::uint32_t incomeType = 0;   // likewise for incomes
  sys::FileTime from = 0;         // any time of the first day
  sys::FileTime to = 0;           // any time of the last day
};

enum class Deductibility { kAll, kDeductible, kNotDeductible };

// What the criteria look at in one booking or planned payment.
struct RecordFacts {
  std::uint32_t account = 0;
  bool isExpense = false;
  std::uint32_t expenseType = 0;
  std::uint32_t incomeType = 0;
  sys::FileTime date = 0;
};

bool Selects(const SelectionCriteria& criteria, const RecordFacts& record);
bool SelectsExpense(Deductibility deductibility, std::uint16_t isDeductible);

// Called with each picked record; the record is valid during the call only.
using PickedRecord = std::function<void(const CRemoteRecord&)>;

// The bookings (kind `Booking`) or planned payments (`PlannedPayment`) the
// criteria pick.
bool SelectRecords(CCeDBDatabase& db, store::Kind kind, const SelectionCriteria& criteria,
                   OperationUi& ui, std::vector<rapi::CEOID>& selected,
                   const PickedRecord& picked = {});
// The travel expenses of `trip` that `deductibility` picks.
bool SelectTravelExpenses(CCeDBDatabase& db, rapi::CEOID trip, Deductibility deductibility,
                          OperationUi& ui, std::vector<rapi::CEOID>& selected,
                          const PickedRecord& picked = {});

}  // namespace connector::archive
