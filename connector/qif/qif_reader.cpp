/*
 * Turns the bytes of a QIF file into bookings in one pass over the lines, with the dates settled
 * afterwards. Run cuts out lines and hands them to Line, which switches section or fills the open
 * record; CloseRecord turns a finished record into a pending booking, and ResolveDates picks one
 * order of day and month and builds the final bookings. A step that answers false has already
 * stored its fault through Bad, and Run then returns that fault alone. Lines and keys are kept as
 * views into the caller's bytes, which must outlive the Reader.
 */
#include "connector/qif/qif_reader.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "connector/qif/qif_amount.h"
#include "connector/qif/qif_date.h"
#include "platform/sys/text.h"

namespace connector::qif {
namespace {

constexpr std::size_t kCutAt = 60;  // characters of a refused line shown
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kUnknown = "?";

enum class Section { kTransactions, kAccount, kSkipped };

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether the bytes are UTF-8. Every byte of a multi-byte sequence is 0x80 or
// above, so each run of such bytes must be UTF-8 by itself; the ASCII between
// them is skipped quickly.
bool IsUtf8File(std::string_view bytes) {
  const auto high = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
  for (auto at = bytes.begin(); (at = std::find_if(at, bytes.end(), high)) != bytes.end();) {
    const auto end = std::find_if_not(at, bytes.end(), high);
    if (!sys::IsUtf8(std::string_view(&*at, static_cast<std::size_t>(end - at)))) return false;
    at = end;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds ASCII letters only, so the result does not depend on the locale and bytes from 0x80 up
// must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool StartsNoCase(std::string_view text, std::string_view head) {
  return text.size() >= head.size() && EqualNoCase(text.substr(0, head.size()), head);
}

// The section a "!" line (without its "!") opens; nullopt for the lines
// that change nothing.
std::optional<Section> SectionOf(std::string_view header) {
  header = Trim(header);
  // Tested before "Type:", or these lines would fall through to kSkipped and the transactions
  // after them would be lost.
  if (StartsNoCase(header, "Option:") || StartsNoCase(header, "Clear:")) return std::nullopt;
  if (EqualNoCase(header, "Account")) return Section::kAccount;
  if (!StartsNoCase(header, "Type:")) return Section::kSkipped;
  // 5 is the length of "Type:". "Type: bank " leaves "bank" after the trim and matches "Bank".
  const std::string_view type = Trim(header.substr(5));
  for (std::string_view bank : {"Bank", "Cash", "CCard", "Oth A", "Oth L"})
    if (EqualNoCase(type, bank)) return Section::kTransactions;
  return Section::kSkipped;
}

// A transaction date as read, with its line for the refusal.
struct DateLine {
  DateParts parts;
  int line;
  std::string_view text;
};

// A booking whose date waits for the file's order of day and month.
struct Pending {
  std::size_t date;  // into the dates read
  std::int64_t hundredths;
  std::uint32_t name, memo, category, account;
};

// The record being read in a transaction section.
struct Record {
  bool in_splits = false;
  // An index into dates_, optional because 0 is a valid index.
  std::optional<std::size_t> date;
  std::optional<std::int64_t> amount;  // T
  int amount_line = 0;
  std::string_view amount_text;
  int u_line = 0;  // the last U line, read only when there is no T
  std::string_view u_text;
  std::uint32_t name = 0, memo = 0, category = 0;
};

// Serves one Run: that call moves the texts and the statement out.
class Reader {
 public:
  Reader(std::string_view bytes, DayOrder both_fit) : bytes_(bytes), both_fit_(both_fit) {
    // The mark must go before lines are cut, or the first line would start with its bytes and a
    // "!" there would not be seen.
    if (bytes_.substr(0, kBom.size()) == kBom) bytes_.remove_prefix(kBom.size());
    utf8_ = IsUtf8File(bytes_);
    // Takes index 0 while the table is empty, so the zero defaults in Record and account_ mean
    // "?". It follows the encoding test because Intern decodes by utf8_.
    Intern(kUnknown);
  }

  Statement Run() {
    const std::size_t n = bytes_.size();
    std::size_t pos = 0;
    int number = 0;
    while (pos < n) {
      std::size_t end = pos;
      // Every line end is a control character: look closer only at those.
      while (end < n && (static_cast<unsigned char>(bytes_[end]) > '\r' ||
                         (bytes_[end] != '\r' && bytes_[end] != '\n' && bytes_[end] != '\0')))
        ++end;
      if (!Line(++number, bytes_.substr(pos, end - pos))) return Refused();
      // The last line had no line end, so there is nothing to step over.
      if (end >= n) break;
      const char ending = bytes_[end];
      pos = end + 1;
      // Two different characters of CR and LF end one line together; two equal ones end two, which
      // keeps the numbers right: "\n\n" is a line end and a blank line.
      if (pos < n &&
          ((ending == '\r' && bytes_[pos] == '\n') || (ending == '\n' && bytes_[pos] == '\r')))
        ++pos;
    }
    // A last record without "^" must become pending before the dates are resolved.
    if (!CloseRecord() || !ResolveDates()) return Refused();
    statement_.texts = std::move(texts_);
    return std::move(statement_);
  }

 private:
  // false when the line refuses the file.
  bool Line(int number, std::string_view line) {
    if (line.empty() || (IsBlank(line.front()) && Trim(line).empty())) return true;
    const char letter = line.front();
    const std::string_view value = line.substr(1);
    if (letter == '!') {
      // Closed before the section changes, so a record without "^" still counts and gets the
      // account in force while it was read.
      if (!CloseRecord()) return false;
      if (const auto section = SectionOf(value)) section_ = *section;
      return true;
    }
    if (letter == '^') return CloseRecord();
    if (section_ == Section::kAccount) {
      if (letter == 'N') account_ = Intern(value);
      return true;
    }
    if (section_ == Section::kSkipped) return true;
    open_ = true;
    switch (letter) {
      case 'D':
        // Leaves before parsing, so an unreadable date inside the splits does not refuse the file.
        if (record_.in_splits) return true;
        if (const auto parts = ParseDate(Widen(value))) {
          // The date joins dates_ at once and helps decide the file's order even if its record
          // later makes no booking.
          record_.date = dates_.size();
          dates_.push_back({*parts, number, line});
          return true;
        }
        return Bad(number, line);
      case 'T':
        record_.amount = ParseAmount(Widen(value));
        record_.amount_line = number;
        record_.amount_text = line;
        // Tests whether a value is present, not whether it is nonzero: an amount of 0 passes here
        // and is dropped in CloseRecord.
        return record_.amount || Bad(number, line);
      case 'U':
        // Kept unparsed: with a T in the same record, an unreadable U is never looked at.
        record_.u_line = number;
        record_.u_text = line;
        return true;
      case 'P':
        record_.name = Intern(value);
        return true;
      case 'M':
        record_.memo = Intern(value);
        return true;
      case 'L':
        // Without a slash find answers npos and the whole value is taken. "LFood/Trip" gives
        // "Food", while "L/Trip" gives an empty text, which is not "?".
        record_.category = Intern(value.substr(0, value.find('/')));
        return true;
      case 'S':
        record_.in_splits = true;
        return true;
      default:
        return true;
    }
  }

  // Ends the record being read; false when it refuses the file.
  bool CloseRecord() {
    if (!open_) return true;
    open_ = false;
    // Resets record_ before any return, so nothing leaks into the next record.
    Record record = std::exchange(record_, Record{});
    // Line numbers start at 1, so u_line 0 means there was no U line.
    if (!record.amount && record.u_line) {
      record.amount = ParseAmount(Widen(record.u_text.substr(1)));
      if (!record.amount) return Bad(record.u_line, record.u_text);
      record.amount_line = record.u_line;
      record.amount_text = record.u_text;
    }
    // Comes before the date test: a record without an amount, or with 0, needs no date.
    if (!record.amount || *record.amount == 0) return true;
    if (!record.date) return Bad(record.amount_line, record.amount_text);
    pending_.push_back(
        {*record.date, *record.amount, record.name, record.memo, record.category, account_});
    return true;
  }

  // The file's order of day and month, then every booking's date.
  bool ResolveDates() {
    std::optional<std::size_t> month_first_fails, day_first_fails;
    for (std::size_t i = 0; i < dates_.size() && !(month_first_fails && day_first_fails); ++i) {
      if (!month_first_fails && !Resolve(dates_[i].parts, false)) month_first_fails = i;
      if (!day_first_fails && !Resolve(dates_[i].parts, true)) day_first_fails = i;
    }
    if (month_first_fails && day_first_fails) {
      const DateLine& breaks = dates_[std::max(*month_first_fails, *day_first_fails)];
      return Bad(breaks.line, breaks.text);
    }
    // At most one order has failed by now. If month first failed, day first holds; if neither
    // failed, as with no dates at all, both_fit_ decides.
    const bool day_first =
        month_first_fails || (!day_first_fails && both_fit_ == DayOrder::kDayFirst);
    statement_.bookings.reserve(pending_.size());
    // Resolve can be dereferenced unchecked because the loop above tried the chosen order on all
    // dates without a failure.
    for (const Pending& p : pending_)
      statement_.bookings.push_back({*Resolve(dates_[p.date].parts, day_first), p.hundredths,
                                     p.name, p.memo, p.category, p.account});
    return true;
  }

  std::u16string Decode(std::string_view raw) const {
    return utf8_ ? sys::FromUtf8(raw) : sys::FromAnsi(raw);
  }

  // A short value as UTF-16, in a buffer reused for every line.
  std::u16string_view Widen(std::string_view raw) {
    scratch_.resize(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (static_cast<unsigned char>(raw[i]) >= 0x80) return scratch_ = Decode(raw);
      scratch_[i] = static_cast<char16_t>(raw[i]);
    }
    return scratch_;
  }

  // Keys are the raw bytes, so equal bytes share one index and are decoded once. The size of
  // texts_ is taken before the push and is therefore the new text's index.
  std::uint32_t Intern(std::string_view raw) {
    const auto [it, added] = index_.try_emplace(raw, static_cast<std::uint32_t>(texts_.size()));
    if (added) texts_.push_back(Decode(raw));
    return it->second;
  }

  bool Bad(int number, std::string_view line) {
    statement_.fault.kind = Fault::Kind::kBadLine;
    statement_.fault.line = number;
    std::u16string text = Decode(line);
    std::size_t units = 0;
    // Counts a surrogate pair as one character and steps over both units, so the cut never splits
    // a pair; 60 such characters keep 120 units.
    for (std::size_t shown = 0; units < text.size() && shown < kCutAt; ++shown)
      units += (text[units] >= 0xD800 && text[units] < 0xDC00 && units + 1 < text.size()) ? 2 : 1;
    text.resize(units);
    statement_.fault.text = std::move(text);
    return false;
  }

  // Starts from an empty statement so that no texts or bookings come along with the fault.
  Statement Refused() {
    Statement refused;
    refused.fault = std::move(statement_.fault);
    return refused;
  }

  std::string_view bytes_;
  const DayOrder both_fit_;
  bool utf8_ = true;
  Section section_ = Section::kTransactions;
  std::uint32_t account_ = 0;  // "?" until an account record names one
  bool open_ = false;
  Record record_;
  std::vector<DateLine> dates_;
  std::vector<Pending> pending_;
  std::vector<std::u16string> texts_;
  std::unordered_map<std::string_view, std::uint32_t> index_;
  std::u16string scratch_;
  Statement statement_;
};

Statement Failed(Fault::Kind kind) {
  Statement statement;
  statement.fault.kind = kind;
  return statement;
}

}  // namespace

DayOrder UserDayOrder() {
  const sys::ShortDateFormat format;
  // Formats 22 November 2033, whose day and month digits cannot be confused with each other or the
  // year. "22.11.2033" puts the day first; "11/22/2033", or a month written as a word, gives month
  // first.
  const std::u16string text = format.Text({2033, 11, 0, 22, 0, 0, 0, 0});
  const auto day = text.find(u"22");
  const auto month = text.find(u"11");
  return day != std::u16string::npos && month != std::u16string::npos && day < month
             ? DayOrder::kDayFirst
             : DayOrder::kMonthFirst;
}

Statement ReadStatement(std::string_view bytes, DayOrder both_fit) {
  return Reader(bytes, both_fit).Run();
}

Statement ReadStatementFile(const std::filesystem::path& path, DayOrder both_fit) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return Failed(Fault::Kind::kCannotOpen);
  // Read at most one byte past the limit: a file that grows meanwhile is
  // refused all the same.
  std::string bytes;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxFileSize) return Failed(Fault::Kind::kTooLarge);
  // The extra byte lets a file of the stated size end in a short read, with no further round. If
  // the size is unknown, reading starts with 64 KiB.
  bytes.resize(error ? 1 << 16 : static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  for (;;) {
    got += std::fread(bytes.data() + got, 1, bytes.size() - got, file.get());
    if (got > kMaxFileSize) return Failed(Fault::Kind::kTooLarge);
    // A full buffer may mean more data, so it doubles, up to one byte past the limit. Filling that
    // last size trips the check above, which ends the loop.
    if (got < bytes.size()) break;
    bytes.resize(std::min<std::size_t>(bytes.size() * 2, kMaxFileSize + 1));
  }
  // A short read can be an error as well as the end of the file; partial bytes must not be parsed.
  if (std::ferror(file.get())) return Failed(Fault::Kind::kCannotOpen);
  bytes.resize(got);
  return ReadStatement(bytes, both_fit);
}

}  // namespace connector::qif
