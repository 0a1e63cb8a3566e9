/*
 * Moves form values into planned payment records and stores them. AddPlannedPayment starts from a
 * template record and UpdatePlannedPayment from the stored one, and both let ApplyPlannedFields
 * overwrite only what is marked. Records are read through LoadPlannedPayment, whose result has to
 * be tested for object id 0 before use.
 */
#include "device/planned/planned_writer.h"

#include "device/bookings/booking_writer.h"

namespace planned {
namespace {

namespace field = store::planned_payment;

}  // namespace

bool PlannedMarks::Any() const {
  return name || document_number || amount || account || category || object;
}

void ApplyPlannedFields(store::BudgetRecord& record, const PlannedFields& fields,
                        const PlannedMarks& marks) {
  if (marks.name) record.SetString(field::Name, fields.name);
  if (marks.object) record.SetUInt32(field::ObjectId, fields.object);
  if (marks.document_number) record.SetString(field::DocumentNumber, fields.document_number);
  if (marks.amount) record.SetDouble(field::Amount, fields.amount);
  if (marks.due_date) record.SetFileTime(field::DueDate, fields.due_date);
  if (marks.account) record.SetUInt32(field::AccountId, fields.account);
  if (marks.category) {
    // With kind marked, an income of category 7 sets IsExpense to 0 and IncomeTypeId to 7 and
    // leaves ExpenseTypeId as it was. A marked kind without a marked category writes nothing.
    const bool income = marks.kind && fields.income;
    if (marks.kind) record.SetUInt16(field::IsExpense, income ? 0 : 1);
    record.SetUInt32(income ? field::IncomeTypeId : field::ExpenseTypeId, fields.category);
  }
}

store::CEOID AddPlannedPayment(store::BudgetDatabase& database,
                               const store::RecordTemplates& templates,
                               const PlannedFields& fields, const PlannedMarks& marks) {
  store::BudgetRecord record = store::BudgetRecord::New(templates, store::Kind::PlannedPayment);
  ApplyPlannedFields(record, fields, marks);
  return database.AddRecord(record);
}

bool UpdatePlannedPayment(store::BudgetDatabase& database, store::CEOID id,
                          const PlannedFields& fields, const PlannedMarks& marks) {
  // Read afresh, so that unmarked fields are written back with their stored values.
  store::BudgetRecord record = LoadPlannedPayment(database, id);
  if (record.ObjectId() == 0) return false;
  ApplyPlannedFields(record, fields, marks);
  return database.UpdateRecord(record);
}

store::BudgetRecord LoadPlannedPayment(store::BudgetDatabase& database, store::CEOID id) {
  store::BudgetRecord record;
  record.LoadRecord(id, store::LoadBy::ObjectId, database, store::Kind::PlannedPayment);
  return record;
}

std::vector<std::u16string> PlannedNames(store::BudgetDatabase& database) {
  return bookings::DistinctTexts(database, store::Kind::PlannedPayment, field::Name);
}

}  // namespace planned
