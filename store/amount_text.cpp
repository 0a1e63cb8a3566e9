#include "store/amount_text.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>

#include "platform/sys/text.h"

namespace store {
namespace {

// Amounts are read and written with a point whatever locale the process runs
// under (the window backend takes the user's): the "C" locale's numbers.
locale_t NumbersLocale() {
  static const locale_t kC = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return kC;
}

// `value` with `decimals` decimals, as "%.*f" writes it in the "C" locale.
std::u16string Fixed(double value, int decimals) {
  char buffer[512];  // the largest double has 309 integer digits
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return error == std::errc() ? sys::FromUtf8(std::string_view(buffer, end - buffer)) : u"";
}

}  // namespace

double ParseAmount(std::u16string_view text) {
  std::string narrow = sys::ToUtf8(text);
  for (char& c : narrow)
    if (c == ',') c = '.';
  const char* start = narrow.c_str();
  char* end = nullptr;
  const double value = strtod_l(start, &end, NumbersLocale());
  return end == start ? 0.0 : value;
}

std::u16string FormatAmount(double value) { return Fixed(value, 2); }

std::u16string FormatFactor(double value) {
  std::string text = sys::ToUtf8(Fixed(value, 6));
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return sys::FromUtf8(text);
}

bool CheckAmountText(std::u16string_view text) {
  int separators = 0;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') continue;
    if ((c == u',' || c == u'.') && ++separators == 1) continue;
    return false;
  }
  return true;
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace store
