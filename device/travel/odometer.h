#pragma once
// Odometer readings as the trip screens type and show them: digits only,
// kept as a 32-bit signed `DepartureKm` / `ArrivalKm`.

#include <cstdint>
#include <string>
#include <string_view>

namespace travel {

// The reading a field holds, read as "%ld" reads it: blanks skipped, then
// the digits. 0 when the text holds no number, or a negative one, or one
// too big for 32 bits: a reading never comes out negative or wrapped.
std::int32_t ReadOdometer(std::u16string_view text);
// The reading as the fields show it ("%ld").
std::u16string OdometerText(std::int32_t km);

}  // namespace travel
