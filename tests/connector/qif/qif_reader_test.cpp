/*
 * Runs the QIF reader on amounts, dates, statements held in strings and a corpus of files, and
 * compares the results with values fixed in the tests. In-memory statements go through Read, files
 * through ReadStatementFile; both give a Statement whose bookings hold amounts in hundredths,
 * dates as FileTime and indexes into that statement's own texts, so a booking must be read
 * together with the Statement it came from. A refused file shows in the fault and leaves no
 * bookings. The corpus tests skip when the folder is absent. The locale test changes LC_ALL for
 * the whole process and leaves it at C.UTF-8.
 */
#include "connector/qif/qif_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "connector/qif/qif_amount.h"
#include "connector/qif/qif_date.h"
#include "platform/sys/text.h"
#include "tests/connector/qif/fuzz/qif_check.h"

namespace connector::qif {
namespace {

const std::filesystem::path kCorpus = QIF_CORPUS_DIR;

// Adds whole hundredths, so totals compare exactly. Opposite signs cancel: a sum of 0 does not
// mean an empty statement, which is why the corpus table also gives the number of bookings.
std::int64_t Sum(const Statement& statement) {
  std::int64_t sum = 0;
  for (const Booking& b : statement.bookings) sum += b.hundredths;
  return sum;
}

// Pads to four and two digits, so results compare as plain text with literals and the first seven
// characters are year and month. Ten characters and the end zero fit the buffer for a four-digit
// year.
std::string Ymd(sys::FileTime date) {
  const sys::SystemTime t = sys::ToSystemTime(date);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

// The index counts within the texts of this statement; with another statement it would name a
// different text.
std::string Utf8(const Statement& s, std::uint32_t index) { return sys::ToUtf8(s.Text(index)); }

// The order is a tie-break for files whose dates fit both ways. A date such as 25/12/2020 settles
// the order itself, whatever is passed here.
Statement Read(std::string_view bytes, DayOrder order = DayOrder::kMonthFirst) {
  return ReadStatement(bytes, order);
}

// ---- Amounts ------------------------------------------------------------

TEST(QifAmount, ReadsByRealValue) {
  struct Case {
    std::u16string_view text;
    std::optional<std::int64_t> hundredths;
  };
  // With two kinds of mark the last is the decimal one: 1.234,56 and 1,234.56 both give 123456. A
  // lone mark before three digits groups thousands, so 1.234 is 123400, while 12.5 is 1250. A
  // leading mark is accepted (.5 is 50) but a trailing one is not. The fourteen-digit number would
  // fit 64 bits even in hundredths; its refusal is a limit of the parser, not of the type.
  const Case cases[] = {
      {u"1,234.56", 123456},
      {u"1.234,56", 123456},
      {u"-9,985,912.78", -998591278},
      {u"-59", -5900},
      {u"1237.7", 123770},
      {u"+123", 12300},
      {u"12.5", 1250},
      {u"     30.00", 3000},
      {u"   -140.00", -14000},
      {u"10,000.00", 1000000},
      {u"-10,000,000.00", -1000000000},
      {u"0", 0},
      {u"1'234.50", 123450},
      {u"1 234,56", 123456},
      {u"$1,000", 100000},
      {u"\u00A3 5", 500},
      {u"\u20AC-3,5", -350},
      {u"12.34-", -1234},
      {u".5", 50},
      {u"1.234", 123400},
      {u"1\u00A0234,00", 123400},
      // Not amounts: no digits, a group not of three, stray signs or text.
      {u"", std::nullopt},
      {u"-", std::nullopt},
      {u"abc", std::nullopt},
      {u"1,23,456", std::nullopt},
      {u"12,34.5", std::nullopt},
      {u"1..5", std::nullopt},
      {u"12-3", std::nullopt},
      {u"--5", std::nullopt},
      {u"1.", std::nullopt},
      {u"1234,567.00", std::nullopt},
      {u"5 EUR", std::nullopt},
      {u"12345678901234", std::nullopt},
  };
  // Comparing the optionals keeps a refusal apart from a zero amount: "0" must give 0 and "-" must
  // give nothing.
  for (const Case& c : cases) EXPECT_EQ(ParseAmount(c.text), c.hundredths) << sys::ToUtf8(c.text);
}

// ---- Dates --------------------------------------------------------------

TEST(QifDate, ReadsEveryFormInBothOrders) {
  struct Case {
    std::u16string_view text;
    const char* month_first;  // "" when no date in that order
    const char* day_first;
  };
  // A plain two-digit year turns between 81 (2081) and 82 (1982). After an apostrophe the year
  // counts from 2000, so ' 0 is 2000. Three digits count from 1900: 099 is 1999 and 100 is 2000.
  // Forms that begin with the year give the same date in both orders.
  const Case cases[] = {
      {u"1/15/99", "1999-01-15", ""},
      {u"15/1/99", "", "1999-01-15"},
      {u"6/ 1/94", "1994-06-01", "1994-01-06"},
      {u"01/11/1982", "1982-01-11", "1982-11-01"},
      {u"1/19'20", "2020-01-19", ""},
      {u"8/31' 0", "2000-08-31", ""},
      {u"2/10'2020", "2020-02-10", "2020-10-02"},
      {u"1/ 1'00", "2000-01-01", "2000-01-01"},
      {u"12/21' 7", "2007-12-21", ""},
      {u"22.01.2007", "", "2007-01-22"},
      {u"22-01-2007", "", "2007-01-22"},
      {u"2022-09-23", "2022-09-23", "2022-09-23"},
      {u"20070122", "2007-01-22", "2007-01-22"},
      {u"03/25/099Share Withdrawal", "1999-03-25", ""},
      {u"03/25/100", "2000-03-25", ""},
      {u"1/1/81", "2081-01-01", "2081-01-01"},
      {u"1/1/82", "1982-01-01", "1982-01-01"},
      {u"29/2/2023", "", ""},
      {u"29/2/2024", "", "2024-02-29"},
      {u"31/4/2020", "", ""},
      {u"13/13/2020", "", ""},
  };
  for (const Case& c : cases) {
    const auto parts = ParseDate(c.text);
    // Parsing judges the form and leaves the calendar to Resolve: 13/13/2020 must still parse and
    // then give no date in either order. It is an ASSERT because the parts are dereferenced below.
    ASSERT_TRUE(parts) << sys::ToUtf8(c.text);
    for (bool day_first : {false, true}) {
      const auto date = Resolve(*parts, day_first);
      // The conditional yields a std::string, so the comparison with the expected const char* is
      // by content. No date turns into the empty text used in the table.
      EXPECT_EQ(date ? Ymd(*date) : "", day_first ? c.day_first : c.month_first)
          << sys::ToUtf8(c.text) << (day_first ? " day first" : " month first");
    }
  }
}

TEST(QifDate, RefusesWhatIsNoDate) {
  // These fail by form, before day order matters. Neighbours of accepted forms mark the limits:
  // 1/2'123 has three digits after an apostrophe, though 03/25/100 is read after a slash, and
  // 202001221 has one digit more than 20070122.
  for (std::u16string_view text : {u"", u"today", u"12/25", u"1/2/", u"123/1/2020", u"1/2/20201",
                                   u"2020-1", u"1/2'123", u"1:2:3", u"202001221"})
    EXPECT_FALSE(ParseDate(text)) << sys::ToUtf8(text);
}

// ---- Files --------------------------------------------------------------

TEST(QifReader, EveryLineEndEndsALine) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the length of "\0" at one. Converted from a plain literal, that view would
  // be empty and the lines would run together.
  for (std::string_view end : {"\r\n"sv, "\n\r"sv, "\r"sv, "\n"sv, "\0"sv}) {
    std::string file;
    for (std::string_view line :
         {"!Type:Bank", "D1/2/2020", "T-1.50", "PShop", "^", "D1/3/2020", "T2", "PPay"})
      file.append(line).append(end);
    file.resize(file.size() - end.size());  // the last record lacks "^" and its line end
    const Statement s = Read(file);
    ASSERT_TRUE(s.ok()) << sys::ToUtf8(s.fault.text);
    // Two bookings mean that the end of the input closes a record just as "^" does. The ASSERT
    // guards the indexes used below.
    ASSERT_EQ(s.bookings.size(), 2u);
    EXPECT_EQ(Utf8(s, s.bookings[0].name), "Shop");
    EXPECT_EQ(s.bookings[0].hundredths, -150);
    EXPECT_EQ(Ymd(s.bookings[1].date), "2020-01-03");
    EXPECT_EQ(Utf8(s, s.bookings[1].name), "Pay");
  }
}

TEST(QifReader, CountsLinesAsTheyEndForTheRefusal) {
  // CR LF and LF CR are one end each, blank lines count, a lone CR is one.
  const Statement s = Read("!Type:Bank\r\n\r\nD1/2/2020\n\rT1\r^\nD1/2/2020\nTabc\n");
  EXPECT_EQ(s.fault.kind, Fault::Kind::kBadLine);
  EXPECT_EQ(s.fault.line, 7);
  EXPECT_EQ(sys::ToUtf8(s.fault.text), "Tabc");
  EXPECT_TRUE(s.bookings.empty());
}

TEST(QifReader, RefusesTheFirstBadLineWithItsTextCut) {
  struct Case {
    std::string file;
    int line;
    std::string text;
  };
  const std::string long_memo(100, 'x');
  const Case cases[] = {
      {"D1/2/2020\nT12,34.5\n^\n", 2, "T12,34.5"},
      {"D1/2/2020\nT1\n^\nD2/30/2020\nT1\n^\n", 4, "D2/30/2020"},
      {"!Type:Bank\nT5\nPNo date\n^\n", 2, "T5"},
      {"!Type:Bank\nU5\n^\n", 2, "U5"},
      {"!Type:Bank\nD1/2/2020\nU-x\n^\n", 3, "U-x"},
      {"D1/2/2020\nTnot " + long_memo + "\n", 2, "Tnot " + long_memo.substr(0, 55)},
      // The order breaks: the first date fits month first only, the second
      // day first only; the file refuses where no order is left.
      {"D12/25/2020\nT1\n^\nD25/12/2020\nT1\n^\n", 4, "D25/12/2020"},
      {"D25/12/2020\nT1\n^\nD12/25/2020\nT1\n^\n", 4, "D12/25/2020"},
  };
  for (const Case& c : cases) {
    const Statement s = Read(c.file);
    EXPECT_EQ(s.fault.kind, Fault::Kind::kBadLine) << c.file;
    EXPECT_EQ(s.fault.line, c.line) << c.file;
    EXPECT_EQ(sys::ToUtf8(s.fault.text), c.text) << c.file;
    EXPECT_TRUE(s.bookings.empty());
  }
}

TEST(QifReader, CutsARefusedLineAtSixtyCharactersNotBytes) {
  std::string line = "T";
  for (int i = 0; i < 70; ++i) line += "\xF0\x9F\x98\x85";  // 😅, two UTF-16 units each
  const Statement s = Read("D1/2/2020\n" + line + "\n");
  ASSERT_EQ(s.fault.kind, Fault::Kind::kBadLine);
  // The T and 59 emoji make 60 characters, which is 1 + 118 = 119 UTF-16 units. Cutting at 60
  // units would split a surrogate pair, and cutting at 60 bytes would split a four-byte UTF-8
  // sequence.
  EXPECT_EQ(s.fault.text.size(), 1u + 59 * 2);
}

TEST(QifReader, DecidesTheOrderOfDayAndMonthOncePerFile) {
  struct Case {
    const char* dates;  // D lines
    DayOrder both_fit;
    const char* first;  // the first booking's date
  };
  // A later date decides for earlier ones too: in the first row 12/31 rules out day first, so
  // 01/02 becomes 2 January although the caller passed day first. A reader that fixed dates line
  // by line would get this wrong.
  const Case cases[] = {
      {"D01/02/2020\nD12/31/2020", DayOrder::kDayFirst, "2020-01-02"},    // month first fits only
      {"D01/02/2020\nD31/12/2020", DayOrder::kMonthFirst, "2020-02-01"},  // day first fits only
      {"D01/02/2020\nD03/04/2020", DayOrder::kMonthFirst, "2020-01-02"},  // both: the user's
      {"D01/02/2020\nD03/04/2020", DayOrder::kDayFirst, "2020-02-01"},
      {"D2020-01-02\nD03/04/2020", DayOrder::kDayFirst, "2020-01-02"},  // ISO is either
  };
  for (const Case& c : cases) {
    std::string file;
    // Turns each D line into a full record by adding an amount and "^". On the last line find
    // gives npos, so substr takes the rest and the empty view ends the loop.
    for (std::string_view rest = c.dates; !rest.empty();) {
      const auto end = rest.find('\n');
      file.append(rest.substr(0, end)).append("\nT1\n^\n");
      rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    }
    const Statement s = Read(file, c.both_fit);
    ASSERT_TRUE(s.ok()) << c.dates;
    EXPECT_EQ(Ymd(s.bookings[0].date), c.first) << c.dates;
  }
}

TEST(QifReader, ReadsOnlyTransactionSectionsAndAccountNames) {
  // The amounts differ by section, so a wrong booking tells where it came from. Lines in skipped
  // sections are not checked either: D99/99/99 under Cat would refuse the file in a transaction
  // section. The type is matched without regard to case or trailing spaces, as "!type:CCARD  "
  // shows.
  const Statement s = Read(
      "D1/1/2020\nT1\nPbefore any section\n^\n"
      "!Type:Cat\nNFood\nT99\nD99/99/99\n^\n"
      "!Account\nNSavings\nTBank\nB1,000.00\nD\n$5\n/31/12/2025\n^\n"
      "!type:CCARD  \nD1/2/2020\nT-2\nLFood:Lunch/Business\nMLunch\nPCafe\n^\n"
      "!Option:AutoSwitch\nD1/3/2020\nT3\n^\n"
      "!Type:Invst\nD1/4/2020\nT400\n^\n"
      "!Clear:AutoSwitch\nD1/5/2020\nT5\n^\n"
      "!Type:Oth L\nD1/6/2020\nT6\n^\n"
      "!Type:Memorized\nT-50.00\nPJoe\n^\n"
      "!Type:Oth A\nD1/7/2020\nT7\n^\n");
  ASSERT_TRUE(s.ok()) << s.fault.line;
  ASSERT_EQ(s.bookings.size(), 5u);
  // "?" stands in until an account section has named one; bookings after that section carry its
  // name.
  EXPECT_EQ(Utf8(s, s.bookings[0].account), "?");
  EXPECT_EQ(Utf8(s, s.bookings[0].name), "before any section");
  const Booking& cafe = s.bookings[1];
  EXPECT_EQ(Utf8(s, cafe.account), "Savings");
  // The category stops at the slash, so "/Business" is dropped, while the colon and the part after
  // it stay.
  EXPECT_EQ(Utf8(s, cafe.category), "Food:Lunch");
  EXPECT_EQ(Utf8(s, cafe.memo), "Lunch");
  EXPECT_EQ(Utf8(s, cafe.name), "Cafe");
  EXPECT_EQ(cafe.hundredths, -200);
  // Option and Clear change no section: the 3 stays, the 5 is skipped with
  // the investments.
  EXPECT_EQ(s.bookings[2].hundredths, 300);
  // Leaving the investments needs a new transaction type. The 6 after "Oth L" is booked, and so is
  // the 7 after the memorized list, whose own -50.00 is not.
  EXPECT_EQ(s.bookings[3].hundredths, 600);
  EXPECT_EQ(s.bookings[4].hundredths, 700);
}

TEST(QifReader, TakesTheBookingsAmountNotItsSplits) {
  // Once an S line has begun a split, D9/9/2099 does not replace the date and $-5.00 is not the
  // amount, but a T line still counts. U serves when T is lacking (-7), and T wins when both are
  // there (2, not 1).
  const Statement s = Read(
      "!Type:Bank\nD1/2/2020\nSFood\n$-5.00\nD9/9/2099\nEhalf\nT-10\n^\n"
      "D1/3/2020\nU-7\n^\nD1/4/2020\nU1\nT2\n^\nD1/5/2020\nT0.00\nPZero\n^\nT0\n^\n");
  ASSERT_TRUE(s.ok()) << s.fault.line;
  // Five records give three bookings because zero amounts make none. The final T0 has no date and
  // still causes no refusal, unlike a non-zero amount without a date.
  ASSERT_EQ(s.bookings.size(), 3u);
  EXPECT_EQ(s.bookings[0].hundredths, -1000);
  EXPECT_EQ(Ymd(s.bookings[0].date), "2020-01-02");
  EXPECT_EQ(s.bookings[1].hundredths, -700);
  EXPECT_EQ(s.bookings[2].hundredths, 200);
}

TEST(QifReader, ChoosesTheEncodingPerFile) {
  struct Case {
    std::string bytes;
    std::u16string name;
  };
  // The byte order mark must be dropped, or the first line would not start with "!". In the second
  // row D6 followed by L is not valid UTF-8, so the bytes 80 and 99 read as the euro and trademark
  // signs of Windows-1252.
  const Case cases[] = {
      {"\xEF\xBB\xBF!Type:Bank\nD1/2/2020\nT1\nPK\xC3\x96LN \xF0\x9F\x98\x85\n^\n", u"KÖLN 😅"},
      {"!Type:Bank\nD1/2/2020\nT1\nPK\xD6LN \x80\x99\n^\n", u"KÖLN €™"},
      // One byte that is no UTF-8 makes the whole file Windows-1252.
      {"D1/2/2020\nT1\nP\xC3\x96\n^\nD1/2/2020\nT1\nP\xD6\n^\n", u"Ã–"},
  };
  for (const Case& c : cases) {
    const Statement s = Read(c.bytes);
    ASSERT_TRUE(s.ok());
    // In the last row this first name is valid UTF-8 on its own and would read as Ö; the lone D6
    // in the second record changes how it is decoded.
    EXPECT_EQ(s.Text(s.bookings[0].name), c.name);
  }
}

TEST(QifReader, SharesEachTextOnce) {
  const Statement s = Read("D1/2/2020\nT1\nMa\nLa\n^\nD1/2/2020\nT1\nMa\nLb\n^\n");
  ASSERT_TRUE(s.ok());
  // Equal indexes prove one stored copy, which comparing the strings would not. The sharing holds
  // across bookings and, in the next check, across fields.
  EXPECT_EQ(s.bookings[0].memo, s.bookings[1].memo);
  EXPECT_EQ(s.bookings[0].memo, s.bookings[0].category);
  EXPECT_EQ(s.texts.size(), 3u);  // "?", "a", "b"
}

TEST(QifReader, RefusesMissingAndOversizedFiles) {
  EXPECT_EQ(ReadStatementFile("/nonexistent/file.qif", DayOrder::kMonthFirst).fault.kind,
            Fault::Kind::kCannotOpen);
  const auto path = std::filesystem::temp_directory_path() / "talvero_qif_oversized.qif";
  {
    // The inner block closes the stream, so its bytes are on disk before the resizing below.
    // Binary mode keeps the line ends at one byte, for a length of 10 + 3 + 2 = 15.
    std::ofstream out(path, std::ios::binary);
    out << "D1/2/2020\nT1\n^\n";
  }
  std::filesystem::resize_file(path, kMaxFileSize + 1);  // sparse: no disk used
  EXPECT_EQ(ReadStatementFile(path, DayOrder::kMonthFirst).fault.kind, Fault::Kind::kTooLarge);
  // Cuts back to exactly the 15 bytes written above. That the file now reads shows that its size,
  // not its content, caused the refusal.
  std::filesystem::resize_file(path, 15);
  EXPECT_EQ(ReadStatementFile(path, DayOrder::kMonthFirst).bookings.size(), 1u);
  std::filesystem::remove(path);
}

// ---- The corpus of real files -------------------------------------------

TEST(QifCorpus, EveryFileReadsToItsBookingsAndSum) {
  if (!std::filesystem::exists(kCorpus)) GTEST_SKIP() << "no corpus at " << kCorpus;
  struct Case {
    const char* file;
    std::size_t bookings;
    std::int64_t sum;  // hundredths
  };
  // Rows with 0 bookings are files that read without a fault but hold nothing to book. The sums
  // are net: for nasty.qif, 1000000 - 1000000000 + 12300 + 198211 + 198211 = -998591278.
  const Case cases[] = {
      {"csv2ofx/default.qif", 8, 46500000},
      {"csv2ofx/ubs-ch-fr.qif", 3, 3000},
      {"gnucash/ambiguous_dates_sample.qif", 3, 88050},
      {"gnucash/canada.qif", 4, 187366},
      {"gnucash/web.qif", 7, -49995},
      {"jgnash/bank1.qif", 6, -16674},
      {"kmymoney/bug-337405.qif", 1, 10000},
      {"moneyguru/accountless_with_splits.qif", 2, -98105},
      {"moneyguru/autoswitch.qif", 35, -184274},
      {"moneyguru/chr13_line_sep.qif", 1, 1703659},
      {"moneyguru/ddmmyyyy_with_dots.qif", 1, 4232},
      {"moneyguru/transfer_splits.qif", 3, 0},
      {"moneyguru/yyyymmdd_without_sep.qif", 1, 4232},
      {"qif2json/memorizedList.qif", 0, 0},
      {"qif2json/normalTransactions.qif", 3, -93500},
      {"qif2json/utf8.qif", 1, -37900},
      {"qif2json/windows-1252.qif", 1, -37900},
      {"qifparse/file.qif", 3, -2350},
      {"quiffen/test.qif", 5, -3550},
      {"quiffen/test_category_override.qif", 4, 207744},
      {"quiffen/test_split.qif", 1, -1000},
      {"quiffen/test_transaction_before_account_definition_1.qif", 2, -19796},
      {"quiffen/test_unknown_account_type.qif", 0, 0},
      {"ruby-qif/3_records_ddmmyyyy.qif", 3, 0},
      {"ruby-qif/3_records_mmddyy.qif", 3, 0},
      {"ruby-qif/splits.qif", 2, -92500},
      {"rust-qif-parser/amex.qif", 7, -5840},
      {"rust-qif-parser/nasty.qif", 5, -998591278},
      {"rust-qif-parser/wikipedia_investments.qif", 0, 0},
      {"stan/PB_KAZ_KtoNr_9999999999_06-04-2017_1200-expected.qif", 11, 246023},
  };
  // Holds paths built from kCorpus, as the directory walk below builds its own, so the two compare
  // equal without being made canonical.
  std::set<std::filesystem::path> listed;
  for (const Case& c : cases) {
    listed.insert(kCorpus / c.file);
    // Count and sum must not depend on the tie-break order. Dates may, in a file that fits both,
    // and so are not compared here.
    for (DayOrder order : {DayOrder::kMonthFirst, DayOrder::kDayFirst}) {
      const Statement s = ReadStatementFile(kCorpus / c.file, order);
      EXPECT_TRUE(s.ok()) << c.file << " line " << s.fault.line << ": "
                          << sys::ToUtf8(s.fault.text);
      EXPECT_EQ(s.bookings.size(), c.bookings) << c.file;
      EXPECT_EQ(Sum(s), c.sum) << c.file;
    }
  }
  // A file added to the corpus needs its row.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kCorpus))
    if (entry.path().extension() == ".qif") EXPECT_TRUE(listed.count(entry.path())) << entry.path();
}

// A null name or account means it is not checked. The date has no such way out and must be given.
struct Expected {
  const char* date;
  std::int64_t hundredths;
  const char* name;
  const char* account;
};

void ExpectBookings(const char* file, std::initializer_list<Expected> expected,
                    DayOrder order = DayOrder::kMonthFirst) {
  const Statement s = ReadStatementFile(kCorpus / file, order);
  // A failed ASSERT returns from this function alone, so the calling test goes on with its next
  // file.
  ASSERT_TRUE(s.ok()) << file;
  ASSERT_EQ(s.bookings.size(), expected.size()) << file;
  std::size_t i = 0;
  for (const Expected& e : expected) {
    // The increment comes before the checks, so the messages number bookings from 1.
    const Booking& b = s.bookings[i++];
    EXPECT_EQ(Ymd(b.date), e.date) << file << " #" << i;
    EXPECT_EQ(b.hundredths, e.hundredths) << file << " #" << i;
    if (e.name) EXPECT_EQ(Utf8(s, b.name), e.name) << file << " #" << i;
    if (e.account) EXPECT_EQ(Utf8(s, b.account), e.account) << file << " #" << i;
  }
}

TEST(QifCorpus, HandCheckedFiles) {
  if (!std::filesystem::exists(kCorpus)) GTEST_SKIP() << "no corpus at " << kCorpus;
  // Day first by its 27/08; T0 makes nothing; 01/11/1982 is 1 November.
  ExpectBookings("rust-qif-parser/nasty.qif",
                 {{"2018-08-27", 1000000, "Jane Doe", "?"},
                  {"2018-08-27", -1000000000, "Huge Amount \xF0\x9F\x98\x85 with UTF8", nullptr},
                  {"2018-08-28", 12300, "Plus sign on Amount", nullptr},
                  {"1982-11-01", 198211, "Number of the cheque", nullptr},
                  {"1982-11-01", 198211, nullptr, nullptr}});
  ExpectBookings("jgnash/bank1.qif", {{"2011-02-22", 3000, "PAYMENT", "?"},
                                      {"2011-03-03", -14000, "WALLY-WORLD", nullptr},
                                      {"2011-03-03", -5150, nullptr, nullptr},
                                      {"2011-03-15", -525, nullptr, nullptr},
                                      {"2011-03-15", -199, nullptr, nullptr},
                                      {"2011-03-15", 200, nullptr, nullptr}});
  // Three-digit years with text glued on: March 1999.
  ExpectBookings("gnucash/web.qif", {{"1999-03-25", -9999, "Share Withdrawal", "?"},
                                     {"1999-03-24", -9999, nullptr, nullptr},
                                     {"1999-03-22", -9999, nullptr, nullptr},
                                     {"1999-03-21", -9999, nullptr, nullptr},
                                     {"1999-03-20", -9999, nullptr, nullptr},
                                     {"1999-03-19", 9999, "Direct Deposit", nullptr},
                                     {"1999-03-18", -9999, nullptr, nullptr}});
  ExpectBookings("kmymoney/bug-337405.qif",
                 {{"2025-12-30", 10000, "Test transaction", "Test account"}});
  ExpectBookings("moneyguru/chr13_line_sep.qif",
                 {{"2007-02-27", 1703659, "RBS Cash ISA {G}", nullptr}});
  ExpectBookings("quiffen/test_split.qif", {{"2000-01-01", -1000, "A Payee", "?"}});

  const Statement stan = ReadStatementFile(
      kCorpus / "stan/PB_KAZ_KtoNr_9999999999_06-04-2017_1200-expected.qif", DayOrder::kDayFirst);
  // Guards the access to booking 2 further down.
  ASSERT_EQ(stan.bookings.size(), 11u);
  EXPECT_EQ(Sum(stan), 246023);
  for (const Booking& b : stan.bookings) {
    EXPECT_EQ(Utf8(stan, b.account), "DE31200100209999999999 PBNKDEFF");
    EXPECT_EQ(Ymd(b.date).substr(0, 7), "2020-01");
  }
  // Looks for a part of the memo, since more text may stand around it. The bytes C3 96 are Ö in
  // UTF-8.
  EXPECT_NE(Utf8(stan, stan.bookings[2].memo).find("TELEFON AG K\xC3\x96LN"), std::string::npos);
  EXPECT_EQ(Utf8(stan, stan.bookings[0].category), "Kindergeld");
}

TEST(QifCorpus, SameStatementInTwoFormsReadsTheSame) {
  if (!std::filesystem::exists(kCorpus)) GTEST_SKIP() << "no corpus at " << kCorpus;
  // The pairs differ in order of day and month, in encoding, and in how the date is written.
  const std::pair<const char*, const char*> pairs[] = {
      {"ruby-qif/3_records_mmddyy.qif", "ruby-qif/3_records_ddmmyyyy.qif"},
      {"qif2json/utf8.qif", "qif2json/windows-1252.qif"},
      {"moneyguru/ddmmyyyy_with_dots.qif", "moneyguru/yyyymmdd_without_sep.qif"},
  };
  for (const auto& [a, b] : pairs) {
    // The same order goes to both files, so a month-first and a day-first file can agree under
    // both settings when their own dates settle the order.
    for (DayOrder order : {DayOrder::kMonthFirst, DayOrder::kDayFirst}) {
      const Statement x = ReadStatementFile(kCorpus / a, order);
      const Statement y = ReadStatementFile(kCorpus / b, order);
      ASSERT_EQ(x.bookings.size(), y.bookings.size()) << a;
      for (std::size_t i = 0; i < x.bookings.size(); ++i) {
        EXPECT_EQ(x.bookings[i].date, y.bookings[i].date) << a << " #" << i;
        EXPECT_EQ(x.bookings[i].hundredths, y.bookings[i].hundredths) << a << " #" << i;
        // Compares texts, not indexes, because an index has meaning within its own statement.
        EXPECT_EQ(x.Text(x.bookings[i].name), y.Text(y.bookings[i].name)) << a << " #" << i;
      }
    }
  }
  // Agreement alone would also hold if both files were decoded to the same wrong text, so one name
  // is pinned to its exact characters.
  const Statement utf8 = ReadStatementFile(kCorpus / "qif2json/utf8.qif", DayOrder::kMonthFirst);
  EXPECT_EQ(Utf8(utf8, utf8.bookings[0].name), "SOME \xC2\xA3$\xE2\x84\xA2\xE2\x82\xAC CHARACTERS");
}

TEST(QifUserDayOrder, FollowsTheShortDateOfTheLocale) {
  struct Case {
    const char* locale;
    DayOrder order;
  };
  for (const Case& c :
       {Case{"C.UTF-8", DayOrder::kMonthFirst}, Case{"fr_FR.UTF-8", DayOrder::kDayFirst},
        Case{"en_US.UTF-8", DayOrder::kMonthFirst}, Case{"de_DE.UTF-8", DayOrder::kDayFirst}}) {
    // Asks the system whether the locale is installed. Without this, a missing locale could fail
    // the test for reasons that have nothing to do with the day order.
    locale_t probe = newlocale(LC_TIME_MASK, c.locale, nullptr);
    if (!probe) continue;  // not installed here
    freelocale(probe);
    // LC_ALL overrides LANG and the single LC_ variables; the 1 replaces a value that is already
    // set.
    setenv("LC_ALL", c.locale, 1);
    EXPECT_EQ(UserDayOrder(), c.order) << c.locale;
  }
  setenv("LC_ALL", "C.UTF-8", 1);
}

TEST(QifFuzzRegressions, EveryKeptInputReadsConsistently) {
  // The folder must exist: unlike the corpus tests this one does not skip, and directory_iterator
  // throws when it cannot open it.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(QIF_FUZZ_DIR) / "regressions")) {
    if (entry.path().extension() == ".md") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // Stream buffer iterators take the bytes as they are, zeros and white space included, where
    // formatted reading would drop some.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(testing::ReadsConsistently(bytes)) << entry.path();
  }
}

}  // namespace
}  // namespace connector::qif
