/*
 * Rebuilds the trip list from a cursor walk over the device and selects its first item.
 */
#include "connector/app/trip_list.h"

#include "connector/kind_cursor.h"

namespace connector {

bool RefillTripList(LookupList& list, CCeDBDatabase& db) {
  list.Clear();
  CKindCursor trips(db, store::Kind::Trip);
  for (trips.Begin(); !trips.AtEnd(); trips.Advance())
    list.AddItem(trips.Current().GetString(store::trip::Name), trips.Current().ObjectId());
  if (list.ItemCount() > 0) list.SelectByData(list.ItemData(0));
  // The walk can also end because of an error, so reaching the end does not prove the list
  // complete.
  return trips.error() == 0;
}

}  // namespace connector
