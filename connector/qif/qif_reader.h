#pragma once
// Reading a QIF file into the bookings it makes: the whole file is checked
// before anything is answered, so a file comes in whole or not at all.
//
// - Encoding per file: UTF-8 when every byte is (a leading BOM dropped),
//   else Windows-1252; texts come out as UTF-16.
// - Lines end at CR LF, LF CR, a lone CR, a lone LF or a NUL; blank lines are
//   skipped; the end of the file closes a last record that lacks its "^".
// - Sections ("!" lines, compared without case or surrounding blanks):
//   "!Type:" Bank, Cash, CCard, Oth A and Oth L hold transactions, as do
//   records before any "!" line; in "!Account" records only N counts: it names
//   the account of the transactions that follow (until then "?"); every
//   other section ("!Type:Cat", "!Type:Invst", ...) is skipped whole;
//   "!Option:" and "!Clear:" lines change nothing.
// - A transaction: D date, T amount (U when there is no T), P name, M memo,
//   L category without its "/class"; split lines (S, E, $) and a D after an
//   S line belong to the splits and are ignored, as is every other letter.
//   What a record lacks is "?". A zero amount makes no booking.
// - Day and month: decided once per file from every transaction date: the
//   order that fits them all; when both do, `both_fit`.
// A line that cannot be read (an amount, a date, a date that breaks the
// file's order, an amount without a date) refuses the file: its number
// (from 1) and its text, letter included, cut at 60 characters.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/clock.h"

namespace connector::qif {

// Larger files are refused unread.
inline constexpr std::uintmax_t kMaxFileSize = 256u << 20;

enum class DayOrder { kMonthFirst, kDayFirst };

// The order of the user's short date (the locale's "%x").
DayOrder UserDayOrder();

struct Booking {
  sys::FileTime date = 0;
  std::int64_t hundredths = 0;  // signed: below zero an expense; never 0
  // Indexes into Statement::texts.
  std::uint32_t name = 0;
  std::uint32_t memo = 0;
  std::uint32_t category = 0;
  std::uint32_t account = 0;
};

struct Fault {
  enum class Kind { kNone, kCannotOpen, kTooLarge, kBadLine };
  Kind kind = Kind::kNone;
  int line = 0;         // kBadLine: from 1
  std::u16string text;  // kBadLine: the line, cut at 60 characters
};

struct Statement {
  // Every text once; texts[0] is "?".
  std::vector<std::u16string> texts;
  std::vector<Booking> bookings;  // in file order
  Fault fault;

  bool ok() const { return fault.kind == Fault::Kind::kNone; }
  const std::u16string& Text(std::uint32_t index) const { return texts[index]; }
};

// The file's bytes; on a fault nothing but the fault is answered.
Statement ReadStatement(std::string_view bytes, DayOrder both_fit);
// The file at `path`: kCannotOpen, kTooLarge (over kMaxFileSize) or read.
Statement ReadStatementFile(const std::filesystem::path& path, DayOrder both_fit);

}  // namespace connector::qif
