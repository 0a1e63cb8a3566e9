#pragma once
// What the booking editor is opened with: the run's booking state it reads
// and changes (owned by the program, which outlives the editor), how it
// opens, and the values a caller posting a planned payment or a travel
// expense fills in beforehand.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/clock.h"
#include "store/schema.h"

namespace bookings {

struct BookingSession {
  std::uint32_t& current_booking_id;  // the booking edited; the last one posted
  std::vector<std::uint32_t>& booking_id_list;  // new bookings are appended
  bool& data_changed;  // set by every posting
};

// kEdit edits the session's current booking; the others create bookings.
enum class BookingMode { kNewIncome, kNewExpense, kEdit };

// Ids are lookup entries; 0 leaves that list unselected (and, for the
// currency, on the currency the form starts with).
struct BookingPrefill {
  sys::FileTime date = 0;
  std::u16string document_number;
  store::CEOID category = 0;
  store::CEOID account = 0;
  store::CEOID currency = 0;
  store::CEOID object = 0;
  std::u16string name;
  std::u16string amount_text;
  std::u16string notes;
  bool checked = false;
};

}  // namespace bookings
