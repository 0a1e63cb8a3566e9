#pragma once
// The trip list of the selection page: every `Trip` of the device in
// database order, its `Name` as text and its object id as item data, the
// first one selected.

#include "connector/ce_db_database.h"
#include "connector/lookup_list.h"

namespace connector {

// Empties `list` and fills it anew. false when the walk could not read
// every trip (the list then holds those read).
bool RefillTripList(LookupList& list, CCeDBDatabase& db);

}  // namespace connector
