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
// A conversion factor with its significant digits: up to six decimals,
// trailing zeros dropped (0.0062, 1.1, 1234.5678, 1), so that writing the
// text back keeps the factor.
std::u16string FormatFactor(double value);
// True when the text holds only digits and at most one separator ("," or
// "."); an empty text passes.
bool CheckAmountText(std::u16string_view text);

// The text without blanks and tabs at either end.
std::u16string_view TrimBlanks(std::u16string_view text);

}  // namespace store
