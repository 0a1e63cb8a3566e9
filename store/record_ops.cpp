/*
 * Creates records from their kind's template and deletes them singly, by reference or as a trip
 * with its expenses. A record created under a parent passes through AddChild, which sets the
 * parent before the record is stored. Deletions either load the record first to check its kind or
 * gather the ids before the first one goes.
 */
#include "store/record_ops.h"

#include <vector>

#include "platform/objstore/transaction_scope.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"
#include "store/trip_deletion.h"

namespace store {
namespace {

CEOID AddChild(BudgetDatabase& database, BudgetRecord& record, CEOID parent) {
  record.SetParentId(parent);
  return database.AddRecord(record);
}

// The records of `kind` whose `property` is `value`. Collected before any is
// deleted: the walk and the deletions share the database's one position.
std::vector<CEOID> Referencing(BudgetDatabase& database, Kind kind, PropertyId property,
                               std::uint32_t value) {
  std::vector<CEOID> matches;
  for (RecordCursor cursor(database, kind); !cursor.AtEnd(); cursor.Advance())
    if (cursor.Current().GetUInt32(property) == value) matches.push_back(cursor.Current().ObjectId());
  return matches;
}

}  // namespace

CEOID NewRecord(BudgetDatabase& database, const RecordTemplates& templates, Kind kind) {
  // Such a record would be stored with the `ParentId` 0 of a new record and so belong to nothing.
  if (KindDefOf(kind).hasParent) return 0;
  BudgetRecord record = BudgetRecord::New(templates, kind);
  return database.AddRecord(record);
}

CEOID NewCurrencyFactor(BudgetDatabase& database, const RecordTemplates& templates,
                        CEOID baseCurrency) {
  BudgetRecord record = BudgetRecord::New(templates, Kind::CurrencyFactor);
  return AddChild(database, record, baseCurrency);
}

CEOID NewTravelExpense(BudgetDatabase& database, const RecordTemplates& templates, CEOID trip) {
  BudgetRecord parent;
  if (trip == 0 || !parent.LoadRecord(trip, LoadBy::ObjectId, database, Kind::Trip)) return 0;
  BudgetRecord record = BudgetRecord::New(templates, Kind::TravelExpense);
  return AddChild(database, record, trip);
}

CEOID NewLookupEntry(BudgetDatabase& database, const RecordTemplates& templates, CEOID table,
                     std::u16string_view text) {
  BudgetRecord record = BudgetRecord::New(templates, Kind::LookupEntry);
  record.SetString(lookup_entry::EntryName, text);
  return AddChild(database, record, table);
}

bool DeleteRecordOfKind(BudgetDatabase& database, Kind kind, CEOID oid) {
  BudgetRecord record;
  // The load has to succeed for this kind before anything is deleted, so an id of another kind
  // leaves the store as it was.
  return record.LoadRecord(oid, LoadBy::ObjectId, database, kind) &&
         record.DeleteRecord(kind, database);
}

bool DeleteTrip(BudgetDatabase& database, CEOID trip) {
  objstore::TransactionScope transaction(database);
  // The && chain fixes the order: Commit runs only after the trip and its expenses were deleted,
  // and a failed step skips it. The walk is handed over not yet begun.
  return transaction.ok() &&
         DeleteTripAndExpenses(
             KindWalk<LocalKindSource>(LocalKindSource(database, Kind::TravelExpense), trip), trip,
             [&database](CEOID oid, Kind kind) { return DeleteRecordOfKind(database, kind, oid); }) &&
         transaction.Commit();
}

int DeleteReferencing(BudgetDatabase& database, Kind kind, PropertyId property, std::uint32_t value) {
  int deleted = 0;
  for (CEOID oid : Referencing(database, kind, property, value))
    deleted += database.DeleteRecord(oid) ? 1 : 0;
  return deleted;
}

}  // namespace store
