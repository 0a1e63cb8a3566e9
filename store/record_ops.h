// Creating and deleting records of each kind, as the program's features use
// them. Creation answers the new object id, 0 on failure; nothing here shows
// anything to the user.
#pragma once

#include <string_view>

#include "store/budget_database.h"
#include "store/record_templates.h"

namespace store {

// A new record of a kind without a parent (`Booking`, `PlannedPayment`,
// `CurrencySettings`, `Trip`, `BudgetLimit`, `LookupTable`), all defaults.
// 0 for a kind that has a parent.
CEOID NewRecord(BudgetDatabase& database, const RecordTemplates& templates, Kind kind);
// A new `CurrencyFactor` belonging to the base currency entry `baseCurrency`.
CEOID NewCurrencyFactor(BudgetDatabase& database, const RecordTemplates& templates,
                        CEOID baseCurrency);
// A new `TravelExpense` of the trip `trip`, all defaults; 0 when `trip` is
// no stored `Trip` (an expense of no trip would never be listed).
CEOID NewTravelExpense(BudgetDatabase& database, const RecordTemplates& templates, CEOID trip);
// A new `LookupEntry` named `text` in the table whose `LookupTable` record is `table`.
CEOID NewLookupEntry(BudgetDatabase& database, const RecordTemplates& templates, CEOID table,
                     std::u16string_view text);

// Deletes the record `oid` when it is of `kind`; false when there is none.
bool DeleteRecordOfKind(BudgetDatabase& database, Kind kind, CEOID oid);
// Deletes the trip and every `TravelExpense` whose `ParentId` is the trip,
// in one transaction: all of them, or (false) none.
bool DeleteTrip(BudgetDatabase& database, CEOID trip);
// Deletes every record of `kind` whose 32-bit unsigned `property` equals
// `value`; answers how many were deleted.
int DeleteReferencing(BudgetDatabase& database, Kind kind, PropertyId property, std::uint32_t value);

}  // namespace store
