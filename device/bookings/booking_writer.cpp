/*
 * Turns the editor's values into a stored booking and collects the distinct texts already in use,
 * such as the names offered in the form. WriteBooking starts from a template record or from the
 * stored booking, lays the form's values over it and saves once, so fields it does not set keep
 * what the record held.
 */
#include "device/bookings/booking_writer.h"

#include <unordered_set>

#include "store/budget_record.h"
#include "store/record_cursor.h"

namespace bookings {
namespace {

namespace field = store::booking;

// The stored booking `booking`; an empty record when it is gone.
store::BudgetRecord Load(store::BudgetDatabase& database, store::CEOID booking) {
  store::BudgetRecord record;
  record.LoadRecord(booking, store::LoadBy::ObjectId, database, store::Kind::Booking);
  return record;
}

// Both type ids are written so that a change of kind leaves no old one behind. Income with
// category 7 gives IncomeTypeId 7, ExpenseTypeId 0 and IsExpense 0.
void SetKind(store::BudgetRecord& record, const BookingLists& lists) {
  record.SetUInt32(field::IncomeTypeId, lists.income ? lists.category : 0);
  record.SetUInt32(field::ExpenseTypeId, lists.income ? 0 : lists.category);
  record.SetUInt16(field::IsExpense, lists.income ? 0 : 1);
}

void SetTextIf(store::BudgetRecord& record, bool marked, store::PropertyId id,
               const std::u16string& text) {
  if (marked) record.SetString(id, text);
}

}  // namespace

// A mark left out here would make Post refuse an edit that changed only that field.
bool BookingMarks::Any() const {
  return name || folder || location || document_number || amount || notes || date || checked ||
         account || category || object;
}

// Lists, kind and date are written whatever their marks say; the other values only when marked.
// The result is the booking's id, with 0 for an edit that failed.
store::CEOID WriteBooking(store::BudgetDatabase& database, const store::RecordTemplates& templates,
                          store::CEOID booking, const BookingLists& lists,
                          const BookingTexts& texts, const BookingMarks& marks) {
  store::BudgetRecord record =
      booking == 0 ? store::BudgetRecord::New(templates, store::Kind::Booking) : Load(database, booking);
  // Stops an edit from filling and saving an empty record in place of a booking that is gone.
  if (booking != 0 && record.ObjectId() == 0) return 0;
  record.SetUInt32(field::AccountId, lists.account);
  record.SetUInt32(field::ObjectId, lists.object);
  SetKind(record, lists);
  SetTextIf(record, marks.name, field::Name, texts.name);
  SetTextIf(record, marks.folder, field::Folder, texts.folder);
  SetTextIf(record, marks.location, field::Location, texts.location);
  SetTextIf(record, marks.document_number, field::DocumentNumber, texts.document_number);
  SetTextIf(record, marks.notes, field::Notes, texts.notes);
  if (marks.checked) record.SetUInt16(field::Checked, texts.checked ? 1 : 0);
  if (marks.amount) record.SetDouble(field::Amount, texts.amount);
  record.SetFileTime(field::Date, texts.date);
  if (booking == 0) return database.AddRecord(record);
  return database.UpdateRecord(record) ? booking : 0;
}

std::vector<std::u16string> BookingNames(store::BudgetDatabase& database) {
  return DistinctTexts(database, store::Kind::Booking, field::Name);
}

std::vector<std::u16string> DistinctTexts(store::BudgetDatabase& database, store::Kind kind,
                                          store::PropertyId property) {
  std::vector<std::u16string> texts;
  std::unordered_set<std::u16string> seen;
  for (store::RecordCursor walk(database, kind); !walk.AtEnd(); walk.Advance()) {
    std::u16string text = walk.Current().GetString(property);
    // Keeps the order of first appearance: "Loyer", "", "Pain", "Loyer" gives "Loyer", "Pain". The
    // comparison is exact, so "loyer" would be a further entry. The set takes a copy, which leaves
    // the text free to be moved.
    if (!text.empty() && seen.insert(text).second) texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace bookings
