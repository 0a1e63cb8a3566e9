#include "connector/dependant_delete.h"

#include <vector>

#include "connector/kind_cursor.h"
#include "connector/remote_record.h"

namespace connector {
namespace {

// Deletes the record `oid` when it is of `kind`; whether it was.
bool DeleteOfKind(CCeDBDatabase& db, rapi::CEOID oid, store::Kind kind) {
  CRemoteRecord record;
  return record.ReadByObjectId(oid, kind, db) && record.Delete(kind, db);
}

}  // namespace

bool DeleteBooking(CCeDBDatabase& db, rapi::CEOID oid) { return DeleteOfKind(db, oid, store::Kind::Booking); }

bool DeletePlannedPayment(CCeDBDatabase& db, rapi::CEOID oid) {
  return DeleteOfKind(db, oid, store::Kind::PlannedPayment);
}

// The expenses are collected first: the walk and the deletions share the
// database's one position.
bool DeleteTrip(CCeDBDatabase& db, rapi::CEOID oid) {
  std::vector<rapi::CEOID> expenses;
  CKindCursor walk(db, store::Kind::TravelExpense, oid);
  for (walk.Begin(); !walk.AtEnd(); walk.Advance()) expenses.push_back(walk.Current().ObjectId());
  if (walk.error() != 0 || !DeleteOfKind(db, oid, store::Kind::Trip)) return false;
  bool all = true;
  for (rapi::CEOID expense : expenses)
    all = DeleteOfKind(db, expense, store::Kind::TravelExpense) && all;
  return all;
}

}  // namespace connector
