#include "connector/dependant_delete.h"

#include "connector/kind_cursor.h"
#include "connector/remote_record.h"

namespace connector {
namespace {

// Deletes the record `oid` when it is of `kind`; whether it was.
bool DeleteOfKind(CCeDBDatabase& db, rapi::CEOID oid, store::Kind kind) {
  CRemoteRecord record;
  if (!record.ReadByObjectId(oid, kind, db)) return false;
  record.Delete(kind, db);
  return true;
}

}  // namespace

bool DeleteBooking(CCeDBDatabase& db, rapi::CEOID oid) { return DeleteOfKind(db, oid, store::Kind::Booking); }

bool DeletePlannedPayment(CCeDBDatabase& db, rapi::CEOID oid) {
  return DeleteOfKind(db, oid, store::Kind::PlannedPayment);
}

bool DeleteTrip(CCeDBDatabase& db, rapi::CEOID oid) {
  if (!DeleteOfKind(db, oid, store::Kind::Trip)) return false;
  CKindCursor expenses(db, store::Kind::TravelExpense, oid);
  for (expenses.Begin(); !expenses.AtEnd(); expenses.Advance())
    DeleteOfKind(db, expenses.Current().ObjectId(), store::Kind::TravelExpense);
  return true;
}

}  // namespace connector
