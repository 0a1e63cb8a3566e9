// What the lookup-table and currency operations work on: the database, the
// record templates and the run's cache of object ids. The program keeps one
// RunCache for the whole run (it starts empty at every start); nothing but
// object ids is cached between operations.
#pragma once

#include <array>

#include "store/budget_database.h"
#include "store/record_templates.h"

namespace store {

struct RunCache {
  // The `LookupTable` record of each table, in LookupTableNumbers() order; 0 = not known yet.
  std::array<CEOID, 10> table_records{};
  CEOID currency_settings = 0;  // the `CurrencySettings` record; 0 = not known yet
};

struct StoreAccess {
  BudgetDatabase& database;
  const RecordTemplates& templates;
  RunCache& cache;
};

}  // namespace store
