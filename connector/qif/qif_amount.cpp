/*
 * Turns an amount text into signed hundredths in integer arithmetic, so nothing is rounded. The
 * value is copied without blanks and currency signs, then loses its minus and its decimals, and
 * what remains must be digits in well-formed groups.
 */
#include "connector/qif/qif_amount.h"

#include <array>

namespace connector::qif {
namespace {

bool IsDropped(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F' || c == u'+' || c == u'$' ||
         c == u'\u00A3' || c == u'\u20AC';
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSeparator(char16_t c) { return c == u'.' || c == u',' || c == u'\''; }

// Thirteen digits times 100 stay below 10^15, which fits std::int64_t.
constexpr int kMaxWholeDigits = 13;
// More kept characters than this are no amount.
constexpr std::size_t kMaxKept = 48;

}  // namespace

std::optional<std::int64_t> ParseAmount(std::u16string_view value) {
  std::array<char16_t, kMaxKept> buffer;
  std::size_t size = 0;
  for (char16_t c : value) {
    if (IsDropped(c)) continue;
    if (size == kMaxKept) return std::nullopt;
    buffer[size++] = c;
  }
  std::u16string_view whole(buffer.data(), size);
  bool negative = false;
  if (!whole.empty() && whole.front() == u'-') {
    negative = true;
    whole.remove_prefix(1);
  } else if (!whole.empty() && whole.back() == u'-') {
    negative = true;
    whole.remove_suffix(1);
  }
  if (whole.empty()) return std::nullopt;

  // The decimals: after the last "." or ",", when one or two digits end it.
  std::int64_t hundredths = 0;
  // In 1.234,56 the last mark is the comma, so 56 is cut off and 1.234 remains. In 1,234 three
  // digits follow, so the comma stays for the group check.
  const auto last = whole.find_last_of(u".,");
  if (last != std::u16string_view::npos) {
    const auto decimals = whole.substr(last + 1);
    if (!decimals.empty() && decimals.size() <= 2 && IsDigit(decimals[0]) &&
        (decimals.size() == 1 || IsDigit(decimals[1]))) {
      // A single digit counts as tenths: the 5 of 1'234.5 gives 50.
      hundredths = (decimals[0] - u'0') * 10 + (decimals.size() == 2 ? decimals[1] - u'0' : 0);
      whole = whole.substr(0, last);
      if (whole.empty()) return negative ? -hundredths : hundredths;
    }
  }

  // The whole part: digits, in groups of three after the first separator.
  std::int64_t units = 0;
  int digits = 0;
  int group = -1;  // digits since the last separator; -1 before the first
  bool any = false;
  for (char16_t c : whole) {
    if (IsDigit(c)) {
      if (++digits > kMaxWholeDigits) return std::nullopt;
      units = units * 10 + (c - u'0');
      if (group >= 0) ++group;
      any = true;
    } else if (IsSeparator(c)) {
      // 1,23,456 fails at its second comma, where group is 2.
      if (!any || (group >= 0 && group != 3) || (group < 0 && digits > 3)) return std::nullopt;
      group = 0;
    } else {
      return std::nullopt;
    }
  }
  // No separator follows the last group, so its length is tested here: 12,3456 ends with group at
  // 4.
  if (!any || (group >= 0 && group != 3)) return std::nullopt;
  const std::int64_t amount = units * 100 + hundredths;
  return negative ? -amount : amount;
}

}  // namespace connector::qif
