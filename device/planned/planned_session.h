#pragma once
// What the planned payment screens are opened with: the run's planned
// payment state they read and change (owned by the program, which outlives
// them) and how the editor opens.

#include <cstdint>
#include <vector>

namespace planned {

struct PlannedSession {
  std::uint32_t& current_planned_payment_id;  // edited; the last one created
  std::vector<std::uint32_t>& planned_payment_id_list;  // new occurrences are appended
  bool& data_changed;  // set by every write
};

// kEdit edits the session's current planned payment; the others plan new ones.
enum class PlannedMode { kNewExpense, kNewIncome, kEdit };

}  // namespace planned
