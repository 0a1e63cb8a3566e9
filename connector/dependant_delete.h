// Deleting a record of the device together with what belongs to it. Each
// answers whether the record was found and deleted, with all that belongs
// to it.
#pragma once

#include "connector/ce_db_database.h"

namespace connector {

bool DeleteBooking(CCeDBDatabase& db, rapi::CEOID oid);
bool DeletePlannedPayment(CCeDBDatabase& db, rapi::CEOID oid);
// The trip, then every travel expense whose `ParentId` is the trip;
// expenses of other trips stay.
bool DeleteTrip(CCeDBDatabase& db, rapi::CEOID oid);

}  // namespace connector
