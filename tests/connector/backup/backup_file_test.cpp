/*
 * Pins down the bytes of a backup file and what the parser refuses. Some expected bytes are
 * spelled out by hand, so a mistake made alike in writing and reading still shows. Content of
 * every kind then goes through SerializeBackup and ParseBackup and back. Damaged files are made
 * from good ones by cutting them short or by changing one word.
 */
#include "connector/backup/backup_file.h"

#include <gtest/gtest.h>

#include "connector/backup/transfer_codec.h"
#include "tests/connector/backup/sample_content.h"

namespace connector::backup {
namespace {

using store::Kind;
using connector::testing::EveryKind;
using connector::testing::SampleBody;

// Builds expected bytes from 32-bit words, four bytes each, with the same writer the format uses.
std::string Ints(std::initializer_list<std::uint32_t> values) {
  std::string bytes;
  TransferWriter out(bytes);
  for (std::uint32_t value : values) out.Int(value);
  return bytes;
}

// Sixteen words of four bytes: the leading 65, ten table counts, then at offsets 44 to 60 the
// bookings, planned payments, settings flag, factors and trips.
TEST(BackupFile, AnEmptyDatabaseIsSixtyFourBytes) {
  const std::string bytes = SerializeBackup(BackupContent{});
  EXPECT_EQ(bytes, Ints({65, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bytes.size(), 64u);
  EXPECT_EQ(ParseBackup(bytes), BackupContent{});
}

TEST(BackupFile, ItemsAreLittleEndianAndTextsCarryTheirByteCount) {
  std::string bytes;
  TransferWriter out(bytes);
  out.Int(0x01020304);
  out.Date(0x1122334455667788);
  out.Text("");
  out.Text("ab");
  EXPECT_EQ(bytes, std::string("\x04\x03\x02\x01\x88\x77\x66\x55\x44\x33\x22\x11", 12) +
                       std::string("\0\0\0\0\2\0\0\0ab", 10));
}

TEST(BackupFile, BodiesKeepTheLayoutOfTheirKind) {
  // The travel expense goes by property id: document number (424), then name (425).
  std::vector<store::PropertyId> expense;
  for (const BodyField& field : BodyLayout(Kind::TravelExpense)) expense.push_back(field.property);
  EXPECT_EQ(expense, (std::vector<store::PropertyId>{420, 421, 422, 424, 425, 426, 427, 428, 429,
                                                     430, 431}));
  EXPECT_EQ(BodyLayout(Kind::Booking).size(), 16u);
  EXPECT_EQ(BodyLayout(Kind::PlannedPayment).size(), 13u);
  EXPECT_EQ(BodyLayout(Kind::Trip).size(), 18u);
  // The sum is 8 + 36 + 16 + 8 + 4 = 72 bytes, the least a booking can take.
  EXPECT_EQ(MinBodyBytes(Kind::Booking), 8u + 4 * 9 + 4 * 4 + 8 + 4);
}

TEST(BackupFile, EveryKindReadsBackAsWritten) {
  const BackupContent content = EveryKind();
  const std::string bytes = SerializeBackup(content);
  const auto read = ParseBackup(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, content);
  EXPECT_EQ(SerializeBackup(*read), bytes);
}

// The high half of a short's word must survive reading and writing, or the file would not come
// back byte for byte.
TEST(BackupFile, ShortsKeepTheirWholeWordInTheFile) {
  BackupContent content;
  content.currencySettings = SampleBody(Kind::CurrencySettings, 0);
  (*content.currencySettings)[1].bits = 0x00010001;  // an old file's odd high half
  const std::string bytes = SerializeBackup(content);
  EXPECT_EQ(SerializeBackup(*ParseBackup(bytes)), bytes);
}

// Tries each shorter length from 0 up, so a cut inside a number, a text or between two records is
// covered.
TEST(BackupFile, EveryCutOffFileIsRefused) {
  const std::string bytes = SerializeBackup(EveryKind());
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(ParseBackup(std::string_view(bytes).substr(0, size))) << size;
}

TEST(BackupFile, DamagedFilesAreRefused) {
  const std::string empty = SerializeBackup(BackupContent{});
  // Overwrites one word of the empty backup, leaving its length at 64 bytes.
  auto replaced = [&](std::size_t at, std::uint32_t value) {
    std::string bytes = empty;
    bytes.replace(at, 4, Ints({value}));
    return bytes;
  };
  // The counts are refused for lack of bytes: one booking at offset 44 leaves 16 bytes for a body
  // of at least 72. The count 0x7FFFFFFF is positive, so a check of the sign alone would let it
  // through.
  const struct {
    const char* what;
    std::string bytes;
  } kCases[] = {
      {"an archive", replaced(0, 66)},
      {"no leading number", ""},
      {"a negative table count", replaced(4, 0xFFFFFFFF)},
      {"a table count the bytes cannot hold", replaced(4, 3)},
      {"a negative booking count", replaced(44, 0x80000000)},
      {"a booking count the bytes cannot hold", replaced(44, 1)},
      {"a planned payment count the bytes cannot hold", replaced(48, 1)},
      {"a settings flag of 2", replaced(52, 2)},
      {"a settings flag without its settings", replaced(52, 1)},
      {"a factor count the bytes cannot hold", replaced(56, 1)},
      {"a trip count the bytes cannot hold", replaced(60, 1)},
      {"a byte after the last trip", empty + "x"},
      {"a text longer than the file", Ints({65, 1, 7, 0x7FFFFFF0}) + std::string(60, '\0')},
      {"a huge table count", replaced(4, 0x7FFFFFFF)},
  };
  for (const auto& c : kCases) EXPECT_FALSE(ParseBackup(c.bytes)) << c.what;
}

}  // namespace
}  // namespace connector::backup
