#pragma once
// Loading the lists of the selection page once the device is connected, in
// seven steps on a progress display ("Chargement des tables...", ( n \ 7 )):
// the expense types (table 1019, with "-"), the income types (1020, with
// "-"), the accounts (1023), the hidden objects list (1052, with "-"), the
// trips; then "<Tout>" is selected in the first three.

#include "connector/app/operation_ui.h"
#include "connector/ce_db_database.h"
#include "connector/lookup_list.h"
#include "connector/lookup_table_cache.h"

namespace connector {

struct SelectionLists {
  LookupList& expense_types;  // marked with-all
  LookupList& income_types;   // marked with-all
  LookupList& accounts;       // marked with-all
  LookupList& objects;
  LookupList& trips;
};

// false as soon as a list cannot be filled completely (the device went away
// or its database failed); the progress display is closed on every path.
bool LoadLookupLists(const SelectionLists& lists, OperationUi& ui, CCeDBDatabase& db,
                     CLookupTableCache& tables);

}  // namespace connector
