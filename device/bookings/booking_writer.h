#pragma once
// Writing a booking record: its lists and kind, and the texts, amount and
// date that changed, in one write. The record is read afresh; nothing is
// written when it no longer exists. Nothing here shows anything, and nothing
// here opens a transaction: callers group a booking with what belongs to it.

#include <string>
#include <vector>

#include "platform/sys/clock.h"
#include "store/budget_database.h"
#include "store/record_templates.h"
#include "store/schema.h"

namespace bookings {

struct BookingLists {
  store::CEOID account = 0;
  store::CEOID object = 0;
  store::CEOID category = 0;  // an income type or an expense type, after `income`
  bool income = false;
};

struct BookingTexts {
  std::u16string name;
  std::u16string folder;
  std::u16string location;
  std::u16string document_number;
  std::u16string notes;
  bool checked = false;
  double amount = 0.0;  // base currency, never negative
  sys::FileTime date = 0;  // written always, as given
};

// Which fields the user changed (texts) or chose (lists).
struct BookingMarks {
  bool name = false, folder = false, location = false, document_number = false, amount = false,
       notes = false, date = false, checked = false;
  bool account = false, category = false, object = false;
  bool Any() const;
};

// Writes the stored booking `booking`, or a new one from the template when
// it is 0: account, object, category and kind (IsExpense with the other
// kind's type 0) always, the marked texts, the amount when marked, and the
// date. The booking's object id; 0 when it is gone or the write failed.
store::CEOID WriteBooking(store::BudgetDatabase& database, const store::RecordTemplates& templates,
                          store::CEOID booking, const BookingLists& lists,
                          const BookingTexts& texts, const BookingMarks& marks);

// Every non-empty booking name, each once (case counts), in store order.
std::vector<std::u16string> BookingNames(store::BudgetDatabase& database);
// The same for the text property `property` of the records of `kind`.
std::vector<std::u16string> DistinctTexts(store::BudgetDatabase& database, store::Kind kind,
                                          store::PropertyId property);

}  // namespace bookings
