// What the fuzzer and the replay of its regressions ask of every read: the
// answer holds together in both orders of day and month.
#pragma once

#include <string_view>

#include "connector/qif/qif_reader.h"

namespace connector::qif::testing {

inline bool ReadsConsistently(std::string_view bytes) {
  for (DayOrder order : {DayOrder::kMonthFirst, DayOrder::kDayFirst}) {
    const Statement s = ReadStatement(bytes, order);
    if (!s.ok()) {
      if (s.fault.kind != Fault::Kind::kBadLine || s.fault.line < 1 || s.fault.text.size() > 120 ||
          !s.bookings.empty())
        return false;
      continue;
    }
    if (s.texts.empty() || s.texts[0] != u"?") return false;
    for (const Booking& b : s.bookings)
      if (b.hundredths == 0 || b.name >= s.texts.size() || b.memo >= s.texts.size() ||
          b.category >= s.texts.size() || b.account >= s.texts.size())
        return false;
  }
  return true;
}

}  // namespace connector::qif::testing
