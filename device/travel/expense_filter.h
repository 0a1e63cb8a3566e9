#pragma once
// The test of the travel expense filter (the run's TravelExpenseFilter),
// asked only while the filter is active: the account must be the filter's
// unless that is any; "only deductible" passes `IsDeductible` 1 alone, "only
// non-deductible" everything else; the expense type must be the filter's
// unless that is any, and no type chosen (0) passes nothing.

#include "device/shell/program_state.h"
#include "store/budget_record.h"

namespace travel {

// REQUIRES: `expense` is a `TravelExpense` record.
bool PassesExpenseFilter(const shell::TravelExpenseFilter& filter,
                         const store::BudgetRecord& expense);

}  // namespace travel
