/*
 * Deletes records by object id, but only when they are of the expected kind. A trip also takes its
 * expenses along: a walk limited to that parent finds them, and DeleteOfKind serves as the
 * callback that deletes.
 */
#include "connector/dependant_delete.h"

#include "connector/kind_cursor.h"
#include "connector/remote_record.h"
#include "store/trip_deletion.h"

namespace connector {
namespace {

// Deletes the record `oid` when it is of `kind`; whether it was.
bool DeleteOfKind(CCeDBDatabase& db, rapi::CEOID oid, store::Kind kind) {
  // The read comes first so that an id that cannot be read as `kind` answers false and Delete is
  // not tried.
  CRemoteRecord record;
  return record.ReadByObjectId(oid, kind, db) && record.Delete(kind, db);
}

}  // namespace

bool DeleteBooking(CCeDBDatabase& db, rapi::CEOID oid) { return DeleteOfKind(db, oid, store::Kind::Booking); }

bool DeletePlannedPayment(CCeDBDatabase& db, rapi::CEOID oid) {
  return DeleteOfKind(db, oid, store::Kind::PlannedPayment);
}

bool DeleteTrip(CCeDBDatabase& db, rapi::CEOID oid) {
  return store::DeleteTripAndExpenses(
      store::KindWalk<RemoteKindSource>(RemoteKindSource(db, store::Kind::TravelExpense), oid), oid,
      [&db](rapi::CEOID record, store::Kind kind) { return DeleteOfKind(db, record, kind); });
}

}  // namespace connector
