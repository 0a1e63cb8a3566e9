#pragma once
// Writing planned payment records for the editor and the planned payments
// view. A new occurrence is stored complete in one write, so a failure never
// leaves a blank occurrence (one that would fall due with no name or
// amount). Only the marked fields are set. Nothing here shows anything.

#include <string>
#include <vector>

#include "platform/sys/clock.h"
#include "store/budget_database.h"
#include "store/budget_record.h"
#include "store/record_templates.h"

namespace planned {

struct PlannedFields {
  std::u16string name;
  std::u16string document_number;
  double amount = 0.0;  // base currency, never negative
  sys::FileTime due_date = 0;
  store::CEOID account = 0;
  store::CEOID category = 0;  // an income type or an expense type, after `income`
  store::CEOID object = 0;
  bool income = false;
};

// Which fields to write. `kind` writes IsExpense with the category; without
// it the category goes into ExpenseTypeId and the kind stays.
struct PlannedMarks {
  bool name = false, document_number = false, amount = false, due_date = false, account = false,
       category = false, kind = false, object = false;
  // A field besides the due date (and the kind, which goes with the category).
  bool Any() const;
};

// Sets the marked fields on `record`, a `PlannedPayment`.
void ApplyPlannedFields(store::BudgetRecord& record, const PlannedFields& fields,
                        const PlannedMarks& marks);
// A new occurrence: the template's defaults with the marked fields; its id,
// 0 when the store refused it (then nothing was stored).
store::CEOID AddPlannedPayment(store::BudgetDatabase& database,
                               const store::RecordTemplates& templates,
                               const PlannedFields& fields, const PlannedMarks& marks);
// Writes the marked fields over the stored planned payment `id`; false,
// writing nothing, when it is gone or cannot be written.
bool UpdatePlannedPayment(store::BudgetDatabase& database, store::CEOID id,
                          const PlannedFields& fields, const PlannedMarks& marks);

// The planned payment `id`; an empty record (object id 0) when it is gone.
store::BudgetRecord LoadPlannedPayment(store::BudgetDatabase& database, store::CEOID id);

// Every non-empty planned payment name, each once (case counts), in store order.
std::vector<std::u16string> PlannedNames(store::BudgetDatabase& database);

}  // namespace planned
