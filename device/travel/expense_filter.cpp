/*
 * Decides whether one travel expense passes the filter, testing account, then deductibility, then
 * type, and rejecting at the first mismatch.
 */
#include "device/travel/expense_filter.h"

#include "device/tables/lookup_combo.h"

namespace travel {

bool PassesExpenseFilter(const shell::TravelExpenseFilter& filter,
                         const store::BudgetRecord& expense) {
  namespace field = store::travel_expense;
  if (filter.account != tables::kAllEntries &&
      expense.GetUInt32(field::AccountId) != filter.account) {
    return false;
  }
  const bool deductible = expense.GetUInt16(field::IsDeductible) == 1;
  if (filter.choice == shell::DeductibleChoice::kDeductibleOnly && !deductible) return false;
  if (filter.choice == shell::DeductibleChoice::kNonDeductibleOnly && deductible) return false;
  // Type 0 is ruled out before the comparison, as it would otherwise match expenses whose stored
  // type is 0.
  return filter.expense_type == tables::kAllEntries ||
         (filter.expense_type != 0 && expense.GetUInt32(field::ExpenseTypeId) == filter.expense_type);
}

}  // namespace travel
