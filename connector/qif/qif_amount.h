#pragma once
// The amount of a QIF "T" or "U" line, read by its real value. Blanks (also
// the no-break ones), "+", "$", "£" and "€" are dropped; one "-" in front or
// behind negates. The last "." or "," is the decimal separator when one or
// two digits follow it and nothing else; every other ".", "," or "'"
// separates groups of three digits. So 1,234.56, 1.234,56, 1'234.5, -59 and
// +123 read as written; 1,23,456, 1..5 or 12- 3 do not read at all.

#include <cstdint>
#include <optional>
#include <string_view>

namespace connector::qif {

// Hundredths, signed; nullopt when the value is no amount (or has more than
// thirteen digits before the decimals).
std::optional<std::int64_t> ParseAmount(std::u16string_view value);

}  // namespace connector::qif
