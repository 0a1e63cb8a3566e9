#include "store/amount_text.h"

#include <cstdio>
#include <cstdlib>

#include "platform/sys/text.h"

namespace store {

double ParseAmount(std::u16string_view text) {
  std::string narrow = sys::ToUtf8(text);
  for (char& c : narrow)
    if (c == ',') c = '.';
  double value = 0.0;
  return std::sscanf(narrow.c_str(), "%lg", &value) == 1 ? value : 0.0;
}

std::u16string FormatAmount(double value) {
  char buffer[512];  // the largest double has 309 integer digits
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return sys::FromUtf8(buffer);
}

std::u16string FormatFactor(double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text = buffer;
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
