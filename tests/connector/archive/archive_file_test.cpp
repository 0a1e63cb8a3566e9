/*
 * Checks that archive contents survive being written and read back, and that damaged bytes are
 * refused with the right verdict. Small builders make contents of bookings or of a trip,
 * SerializeArchive turns them into bytes, and ParseArchive reads them, either untouched or after a
 * test has patched them. The patches rely on the layout: four-byte numbers, with the leading
 * number at offset 0, the type at 4, and at 8 the record count or, for a trip, its object id. The
 * last test runs a folder of kept inputs through a shared consistency check.
 */
#include "connector/archive/archive_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/connector/archive/fuzz/archive_check.h"

namespace connector::archive {
namespace {

using backup::Body;
using store::Kind;

// One default value for each field of the kind's layout, so the body has the size the writer
// expects for that kind.
Body Empty(Kind kind) { return Body(backup::BodyLayout(kind).size()); }

// Bodies are addressed by position, so the property is translated through FieldIndex. `name` has
// to belong to the same kind as `kind`.
Body Named(Kind kind, store::PropertyId name, std::string text) {
  Body body = Empty(kind);
  body[backup::FieldIndex(kind, name)].text = std::move(text);
  return body;
}

// The two records cover two risks: a text with a byte above 0x7F, and an id with its top bit set,
// 0xFFFFFFF0, which must come back as the same 32 bits.
ArchiveContent Bookings() {
  ArchiveContent content;
  content.type = ArchiveType::kBookings;
  content.records = {Named(Kind::Booking, store::booking::Name, "Th\xE9"), Empty(Kind::Booking)};
  content.records[1][backup::FieldIndex(Kind::Booking, store::booking::AccountId)].bits = 0xFFFFFFF0;
  return content;
}

// The object id 77 is 0x4D, which the round trip test looks for in the bytes.
ArchiveContent ATrip() {
  ArchiveContent content;
  content.type = ArchiveType::kTrip;
  content.tripObjectId = 77;
  content.trip = Named(Kind::Trip, store::trip::Name, "Lyon");
  content.records = {Named(Kind::TravelExpense, store::travel_expense::Name, "train")};
  return content;
}

TEST(ArchiveFile, EachTypeRoundTrips) {
  ArchiveContent planned;
  planned.type = ArchiveType::kPlannedPayments;
  planned.records = {Named(Kind::PlannedPayment, store::planned_payment::Name, "Loyer")};
  // The default content at the end stands for an archive without any records, which must be
  // readable too.
  for (const ArchiveContent& content : {Bookings(), planned, ATrip(), ArchiveContent{}}) {
    ArchiveContent read;
    ASSERT_EQ(ParseArchive(SerializeArchive(content), read), ArchiveCheck::kOk);
    EXPECT_EQ(read, content);
  }
  const std::string bytes = SerializeArchive(ATrip());
  // Three little-endian numbers: 0x42, the type 2 for a trip, and 0x4D for object id 77. The
  // length 12 is given because the literal contains zero bytes and would otherwise end at the
  // first one.
  EXPECT_EQ(bytes.substr(0, 12), std::string("\x42\0\0\0\x02\0\0\0\x4D\0\0\0", 12));
}

TEST(ArchiveFile, DamagedForeignOrUnreadableFilesAreRefused) {
  const std::string bookings = SerializeArchive(Bookings());
  std::string promising = SerializeArchive(ArchiveContent{});
  promising[8] = '\x10';  // sixteen bookings announced, none there
  std::string huge = promising;
  // Offset 11 is the highest byte of the count, so it now reads 0x7F000010, over two thousand
  // million records. The reader must refuse it against the bytes that are really there.
  huge[11] = '\x7F';
  std::string negative = promising;
  // 0x80 in the highest byte sets the sign bit, which makes the count negative when read as a
  // signed number.
  negative[11] = '\x80';
  std::string unknownType = bookings;
  // A trip has type 2, so 3 is the first value past the known ones.
  unknownType[4] = '\x03';
  std::string backup = bookings;
  backup[0] = '\x41';
  std::string undefined = SerializeArchive(Bookings());
  // The replacement has the same length as the text, so the structure stays intact and the text
  // check alone can refuse it. 0x81 has no character in Windows-1252.
  undefined.replace(undefined.find("Th\xE9"), 3, "Th\x81");
  std::string nul = SerializeArchive(Bookings());
  // The length 3 keeps the zero byte inside the string; without it the replacement would be a
  // single "T" and would shift all that follows.
  nul.replace(nul.find("Th\xE9"), 3, std::string("T\0e", 3));
  std::string tripText = SerializeArchive(ATrip());
  // 0x9D is another byte without a character in Windows-1252, placed this time in the trip's own
  // body and not in a record.
  tripText.replace(tripText.find("Lyon"), 4, "Ly\x9Dn");

  // The verdicts separate two things: kBadFormat for bytes whose structure does not add up,
  // including a single byte too many, and kBadText for a sound structure with a text that cannot
  // be read.
  const struct {
    const char* what;
    std::string bytes;
    ArchiveCheck check;
  } kCases[] = {
      {"empty", "", ArchiveCheck::kBadFormat},
      {"the leading number alone", bookings.substr(0, 4), ArchiveCheck::kBadFormat},
      {"a backup", backup, ArchiveCheck::kBadFormat},
      {"an unknown type", unknownType, ArchiveCheck::kBadFormat},
      {"cut off in the last body", bookings.substr(0, bookings.size() - 1), ArchiveCheck::kBadFormat},
      {"cut off after the count", bookings.substr(0, 12), ArchiveCheck::kBadFormat},
      {"a count the bytes cannot hold", promising, ArchiveCheck::kBadFormat},
      {"a huge count", huge, ArchiveCheck::kBadFormat},
      {"a negative count", negative, ArchiveCheck::kBadFormat},
      {"a byte left over", bookings + "x", ArchiveCheck::kBadFormat},
      {"a trip cut off in its body", SerializeArchive(ATrip()).substr(0, 30), ArchiveCheck::kBadFormat},
      {"an undefined byte", undefined, ArchiveCheck::kBadText},
      {"a NUL in a text", nul, ArchiveCheck::kBadText},
      {"an undefined byte in the trip", tripText, ArchiveCheck::kBadText},
  };
  for (const auto& c : kCases) {
    ArchiveContent content;
    EXPECT_EQ(ParseArchive(c.bytes, content), c.check) << c.what;
  }
}

TEST(ArchiveFuzzRegressions, EveryKeptInputReadsConsistently) {
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(ARCHIVE_FUZZ_DIR) / "regressions")) {
    // Notes kept beside the inputs are not archives and are skipped; other files in the folder are
    // picked up without a change here.
    if (entry.path().extension() == ".md") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(testing::ReadsConsistently(bytes)) << entry.path();
  }
}

}  // namespace
}  // namespace connector::archive
