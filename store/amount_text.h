// The program-wide rules for amounts as text: reading (a comma reads as a
// point), writing with two decimals and the character check of amount fields;
// and the trimming that entry texts share.
#pragma once

#include <string>
#include <string_view>

namespace store {

// Commas become points, then the longest leading number is read (leading
// blanks skipped); 0.0 when the text holds none.
double ParseAmount(std::u16string_view text);
// Two decimals, a point, no thousands separator: 12.5 -> "12.50".
std::u16string FormatAmount(double value);
// True when the text holds only digits and at most one separator ("," or
// "."); an empty text passes.
bool CheckAmountText(std::u16string_view text);

// The text without blanks and tabs at either end.
std::u16string_view TrimBlanks(std::u16string_view text);

}  // namespace store
