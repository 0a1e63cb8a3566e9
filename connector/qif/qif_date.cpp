/*
 * Reads a date in two stages. ParseDate moves a Scanner once through the text and picks the form
 * by the number of digits in the first group, with Year widening short years; Resolve then assigns
 * day and month. Parsing tests digit counts, not ranges, so a 13 can stand in either place until
 * Resolve.
 */
#include "connector/qif/qif_date.h"

namespace connector::qif {
namespace {

class Scanner {
 public:
  explicit Scanner(std::u16string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t')) ++pos_;
  }
  // The digits here (at most `max` of them counted, more fail); their count
  // in `count`.
  std::optional<int> Number(int max, int& count) {
    SkipBlanks();
    int value = 0;
    count = 0;
    while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9') {
      // Too many digits fail the number instead of cutting it, and the callers' limit of at most
      // eight keeps `value` within int.
      if (++count > max) return std::nullopt;
      value = value * 10 + (text_[pos_++] - u'0');
    }
    if (count == 0) return std::nullopt;
    return value;
  }
  // The separator here, after blanks; 0 when none.
  char16_t Separator(bool apostrophe) {
    SkipBlanks();
    if (pos_ >= text_.size()) return 0;
    const char16_t c = text_[pos_];
    if (c == u'/' || c == u'.' || c == u'-' || (apostrophe && c == u'\'')) {
      ++pos_;
      return c;
    }
    return 0;
  }

 private:
  std::u16string_view text_;
  std::size_t pos_ = 0;
};

std::optional<int> Year(int value, int digits, bool apostrophe) {
  if (apostrophe) {
    if (digits <= 2) return 2000 + value;
    if (digits == 4) return value;
    // Three digits after an apostrophe are no year, unlike after the other separators.
    return std::nullopt;
  }
  if (digits <= 2) return value < 82 ? 2000 + value : 1900 + value;
  if (digits == 3) return 1900 + value;
  return value;
}

}  // namespace

std::optional<DateParts> ParseDate(std::u16string_view value) {
  Scanner scan(value);
  int count = 0;
  const auto head = scan.Number(8, count);
  if (!head) return std::nullopt;
  DateParts parts;
  if (count == 8) {  // YYYYMMDD
    parts.year = *head / 10000;
    // For 19940601, dividing by 100 gives 199406 and the remainder by 100 is 6.
    parts.first = *head / 100 % 100;
    parts.second = *head % 100;
    parts.year_first = true;
    return parts;
  }
  if (count == 4) {  // YYYY-MM-DD
    parts.year = *head;
    parts.year_first = true;
    int n = 0;
    if (!scan.Separator(false)) return std::nullopt;
    const auto month = scan.Number(2, n);
    if (!month || !scan.Separator(false)) return std::nullopt;
    const auto day = scan.Number(2, n);
    if (!day) return std::nullopt;
    parts.first = *month;
    parts.second = *day;
    return parts;
  }
  // A first number of three or of five to seven digits fits no form.
  if (count > 2 || !scan.Separator(false)) return std::nullopt;
  int n = 0;
  const auto second = scan.Number(2, n);
  if (!second) return std::nullopt;
  const char16_t separator = scan.Separator(true);
  if (!separator) return std::nullopt;
  const auto year_digits = scan.Number(4, n);
  if (!year_digits) return std::nullopt;
  // The digit count goes along because the value alone loses leading zeros: 099 and 99 are both 99
  // here.
  const auto year = Year(*year_digits, n, separator == u'\'');
  if (!year) return std::nullopt;
  parts.first = *head;
  parts.second = *second;
  parts.year = *year;
  return parts;
}

std::optional<sys::FileTime> Resolve(const DateParts& parts, bool day_first) {
  sys::SystemTime time{};
  time.year = parts.year;
  // 6/1/94 with day_first is 6 January; 1994-06-01 keeps 6 as the month whatever day_first says.
  const bool swap = day_first && !parts.year_first;
  time.month = swap ? parts.second : parts.first;
  time.day = swap ? parts.first : parts.second;
  return sys::ToFileTime(time);
}

}  // namespace connector::qif
