/*
 * Walks the records of one kind on the device and collects the object ids of those the criteria
 * pick. SelectRecords copies the relevant properties into a RecordFacts and lets Selects decide,
 * while SelectTravelExpenses walks one trip's children and asks SelectsExpense. The two deciding
 * functions use no device and no UI. Each picked record is also passed to the optional callback
 * while the cursor still stands on it.
 */
#include "connector/archive/selection.h"

#include "connector/app/connector_ids.h"
#include "connector/kind_cursor.h"
#include "connector/lookup_list.h"
#include "connector/remote_dates.h"

namespace connector::archive {
namespace {

bool Matches(std::uint32_t chosen, std::uint32_t value) {
  return chosen == kAllItemData || chosen == value;
}

// Where a kind keeps what the criteria look at.
struct FactProperties {
  store::PropertyId account, expenseType, incomeType, date;
};
// One property table per kind lets a single loop serve both. For a planned payment the date
// compared is its due date.
constexpr FactProperties kBookingFacts{store::booking::AccountId, store::booking::ExpenseTypeId,
                                       store::booking::IncomeTypeId, store::booking::Date};
constexpr FactProperties kPlannedFacts{
    store::planned_payment::AccountId, store::planned_payment::ExpenseTypeId,
    store::planned_payment::IncomeTypeId, store::planned_payment::DueDate};

}  // namespace

bool Selects(const SelectionCriteria& criteria, const RecordFacts& record) {
  if (!Matches(criteria.account, record.account)) return false;
  const std::uint32_t type = record.isExpense ? criteria.expenseType : criteria.incomeType;
  // Type 0 is refused before the comparison, because a record whose own type is 0 would otherwise
  // equal it and be picked.
  if (type == 0 || !Matches(type, record.isExpense ? record.expenseType : record.incomeType))
    return false;
  // Only the limits are cut to the day, the record keeps its time. With a "to" day of 31 March, a
  // record of 31 March 00:00 is picked and one of 31 March 09:30 is not.
  const int at = PositionInPeriod(sys::ToSystemTime(record.date),
                                  sys::ToSystemTime(DateOnly(criteria.from)),
                                  sys::ToSystemTime(DateOnly(criteria.to)));
  return at >= -1 && at <= 1;
}

bool SelectsExpense(Deductibility deductibility, std::uint16_t isDeductible) {
  switch (deductibility) {
    case Deductibility::kAll: return true;
    // Any value but 0 counts as deductible, so the two choices split the expenses with no overlap
    // and no gap.
    case Deductibility::kDeductible: return isDeductible != 0;
    case Deductibility::kNotDeductible: return isDeductible == 0;
  }
  return false;
}

bool SelectRecords(CCeDBDatabase& db, store::Kind kind, const SelectionCriteria& criteria,
                   OperationUi& ui, std::vector<rapi::CEOID>& selected,
                   const PickedRecord& picked) {
  // Earlier ids never mix with new ones. When the result is false, the list may still hold the ids
  // found before the walk broke off, so callers must check the result first.
  selected.clear();
  // Every kind other than PlannedPayment is read with the booking properties, so callers may pass
  // only these two kinds.
  const FactProperties& facts = kind == store::Kind::PlannedPayment ? kPlannedFacts : kBookingFacts;
  ui.BeginProgress(ui.Text(ids::IDS_SEARCHING), 0, false);
  CKindCursor cursor(db, kind);
  for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) {
    const CRemoteRecord& record = cursor.Current();
    const RecordFacts fact{record.GetUInt32(facts.account),
                           record.GetUInt16(store::booking::IsExpense) != 0,
                           record.GetUInt32(facts.expenseType), record.GetUInt32(facts.incomeType),
                           record.GetFileTime(facts.date)};
    if (Selects(criteria, fact)) {
      selected.push_back(record.ObjectId());
      if (picked) picked(record);
    }
    ui.Step(0);
  }
  ui.EndProgress();
  // The loop ends on a device error as well as after the last record, and only the error code
  // tells a complete selection from a partial one.
  return cursor.error() == 0;
}

bool SelectTravelExpenses(CCeDBDatabase& db, rapi::CEOID trip, Deductibility deductibility,
                          OperationUi& ui, std::vector<rapi::CEOID>& selected,
                          const PickedRecord& picked) {
  selected.clear();
  ui.BeginProgress(ui.Text(ids::IDS_SEARCHING), 0, false);
  // The trip as third argument limits the walk to its own expenses, so no parent has to be
  // compared in the loop.
  CKindCursor cursor(db, store::Kind::TravelExpense, trip);
  for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) {
    if (SelectsExpense(deductibility, cursor.Current().GetUInt16(store::travel_expense::IsDeductible))) {
      selected.push_back(cursor.Current().ObjectId());
      if (picked) picked(cursor.Current());
    }
    ui.Step(0);
  }
  ui.EndProgress();
  return cursor.error() == 0;
}

}  // namespace connector::archive
