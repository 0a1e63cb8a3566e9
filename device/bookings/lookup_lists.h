#pragma once
// Filling the lookup lists of the booking dialogs: each list gets the entries
// of its table and nothing is selected. A screen that needs a table still
// empty tells the user with message 32831 (fill the lookup tables first).

#include <cstdint>
#include <initializer_list>
#include <string>

#include "device/tables/lookup_combo.h"
#include "store/store_access.h"

namespace bookings {

struct LookupFill {
  tables::CLookupCombo& list;
  std::uint32_t table;
};

// Fills one list, quietly; false when its table is empty.
bool FillLookupList(store::StoreAccess& access, const LookupFill& fill);
// Fills every list; when any table is empty shows 32831 once and answers false.
bool FillLookupLists(ui::WindowSystem& system, store::StoreAccess& access,
                     std::initializer_list<LookupFill> fills);

// The text of lookup entry `entry`; empty for 0 or an entry that is gone.
std::u16string EntryText(store::BudgetDatabase& database, store::CEOID entry);

}  // namespace bookings
