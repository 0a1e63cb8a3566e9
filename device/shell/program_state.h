#pragma once
// What the handheld program keeps for one run and its parts share: the
// current records, the navigation lists, the new-record and changed flags and
// the sort direction of the sortable lists, and the cached record ids of the
// lookup tables and the currency settings. It starts empty at every run; the
// application owns the one instance and hands it to whoever needs it.

#include <cstdint>
#include <vector>

#include "store/store_access.h"

namespace shell {

// Which travel expenses a trip's list shows while its filter is active: the
// account (0xFFFFFFFF, "<Tout>", is any), the deductible choice and the
// expense type (0xFFFFFFFF is any; 0, no choice, lets nothing pass).
enum class DeductibleChoice : std::uint8_t { kAll, kDeductibleOnly, kNonDeductibleOnly };
struct TravelExpenseFilter {
  bool active = false;
  bool set_up = false;  // the filter dialog ran once
  std::uint32_t account = 0xFFFFFFFF;
  DeductibleChoice choice = DeductibleChoice::kAll;
  std::uint32_t expense_type = 0xFFFFFFFF;
};

struct ProgramState {
  int current_tab = 0;  // the view table row of the tab last chosen
  std::uint32_t current_booking_id = 0;  // 0 = none, as for every id below
  std::uint32_t current_planned_payment_id = 0;
  std::uint32_t current_trip_id = 0;
  std::uint32_t current_travel_expense_id = 0;
  // The bookings in the order the overview loaded them; sorting a list does
  // not reorder it.
  std::vector<std::uint32_t> booking_id_list;
  std::vector<std::uint32_t> planned_payment_id_list;  // likewise
  std::vector<std::uint32_t> trip_id_list;
  std::vector<std::uint32_t> travel_expense_id_list;  // the current trip's, as listed
  TravelExpenseFilter travel_expense_filter;
  bool new_record_mode = true;  // the next editor creates a record
  bool booking_is_income = false;
  bool planned_is_income = false;
  bool data_changed = false;  // set by every write; lists reload only then
  bool sort_ascending = true;  // shared by every sortable list
  store::RunCache store_cache;  // lookup-table and currency settings record ids
};

}  // namespace shell
