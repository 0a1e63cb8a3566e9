/*
 * Runs the cedb commands in-process against a small store and compares exit code, output and error
 * text exactly or by fragment. The fixture fills a temporary device folder with two records, and
 * each test then passes a command line through RunCedb, which captures both streams. The folder is
 * named with --device in every case that reaches a store.
 */
#include "tools/cedb/cedb_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/sys/device.h"
#include "store/budget_database.h"
#include "store/budget_record.h"
#include "tests/support/temp_dir.h"

namespace cedb {
namespace {

struct Result {
  int code;
  std::string out, err;
};

Result RunCedb(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = RunCommand(args, out, err);
  return {code, out.str(), err.str()};
}

class CedbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Both this store and the database over it are locals, so they are gone before a test body
    // makes the command open the same path again.
    auto objects = objstore::ObjectStore::Open(sys::ObjectStorePath(dir.path()), error);
    ASSERT_TRUE(objects) << error;
    store::BudgetDatabase database(objects.get(), store::kDatabaseName, 3, 0);
    ASSERT_TRUE(database.OpenOrCreate(store::kSortOnKind));
    // 2026-03-14 00:00 as the template date.
    const store::RecordTemplates templates(*sys::ToFileTime({2026, 3, 0, 14, 0, 0, 0, 0}));
    auto booking = store::BudgetRecord::New(templates, store::Kind::Booking);
    booking.SetDouble(store::booking::Amount, 12.5);
    // The accent, quotes and newline exercise the dump's quoting: the accent stays as UTF-8, the
    // others come out escaped.
    booking.SetString(store::booking::Name, u"Café \"Au coin\"\n");
    booking.SetUInt16(store::booking::IsExpense, 1);
    bookingOid = database.AddRecord(booking);
    auto table = store::BudgetRecord::New(templates, store::Kind::LookupTable);
    table.SetUInt32(store::lookup_table::TableId, 1023);
    // Added second yet dumped first: its kind is 1 and the booking's is 10, and the database sorts
    // on kind.
    tableOid = database.AddRecord(table);
  }
  testing_support::TempDir dir;
  objstore::CEOID bookingOid = 0, tableOid = 0;
};

TEST_F(CedbTest, ListShowsEveryDatabase) {
  const Result r = RunCedb({"--device", dir.path().string(), "list"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "\"Talvero\" oid=1 type=0 sorts=99:18,98:19 records=2\n");
}

TEST_F(CedbTest, DumpShowsRecordsInStoreOrderWithEveryProperty) {
  const Result r = RunCedb({"--device", dir.path().string(), "dump", "Talvero"});
  EXPECT_EQ(r.code, 0) << r.err;
  // Properties appear as stored, not by number: 212 precedes 200, and 214 comes last. Those SetUp
  // left unset show 0, an empty string or the template date.
  EXPECT_EQ(r.out,
            std::to_string(tableOid) + " 99:18=1 101:19=1023\n" + std::to_string(bookingOid) +
                " 99:18=10 212:65=12.5 200:31=\"Café \\\"Au coin\\\"\\n\" 201:19=0 202:19=0"
                " 203:19=0 204:19=0 205:31=\"\" 206:31=\"\" 207:31=\"\" 208:31=\"\" 209:31=\"\""
                " 210:31=\"\" 211:64=2026-03-14T00:00:00 213:18=1 250:31=\"\" 251:31=\"\""
                " 214:18=0\n");
}

TEST_F(CedbTest, MissingThingsAndBadUsageFailWithOneLine) {
  const std::string device = dir.path().string();
  const struct {
    std::vector<std::string> args;
    int code;
    const char* message;
  } cases[] = {
      {{"--device", device + "/none", "list"}, 1, "no device folder"},
      {{"--device", device + "/..", "list"}, 1, "has no object store"},
      {{"--device", device, "dump", "Nope"}, 1, "no database \"Nope\""},
      {{"--device", device, "dump"}, 2, "usage"},
      {{"frobnicate"}, 2, "usage"},
  };
  // The folder above the test's own exists but holds no store, which separates the second case
  // from the first.
  for (const auto& c : cases) {
    const Result r = RunCedb(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace cedb
