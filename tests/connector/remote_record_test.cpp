// Records built from the templates, written to a real device and read back.
#include "connector/remote_record.h"

#include <gtest/gtest.h>

#include "tests/connector/connector_device.h"

namespace connector {
namespace {

using store::Kind;

// The tests fill a CRemoteRecord from the templates, send it with Add through db, and look at the
// result in two ways: DirectRecords shows what the device's store holds, and ReadByObjectId shows
// what the connector makes of it.
class ConnectorRemoteRecordTest : public testing::ConnectorDevice {
 protected:
  // The base set-up comes first because db is used right after it. A failed ASSERT in SetUp keeps
  // gtest from running the test body, so the tests can count on an open database.
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  }
};

// The property ids of a record, in order.
template <class Props>
std::vector<std::uint16_t> IdsOf(const Props& props) {
  std::vector<std::uint16_t> ids;
  // A property id packs the number in its upper 16 bits and the value type in the lower 16, so the
  // shift drops the type: 0x00C8001F gives 0x00C8, which is 200.
  for (const auto& prop : props) ids.push_back(static_cast<std::uint16_t>(prop.propid >> 16));
  return ids;
}
// This overload wins over the template for connector properties, which give their number through
// Id() and have the packed id inside Value().
std::vector<std::uint16_t> IdsOf(const std::vector<CRemoteProp>& props) {
  std::vector<std::uint16_t> ids;
  for (const auto& prop : props) ids.push_back(prop.Id());
  return ids;
}

// The numbers are written out instead of being taken from the kind definitions, so a reordered
// template fails here. The order is not numeric: a booking has 212 right after 99, and a currency
// factor has 371 before 370.
TEST_F(ConnectorRemoteRecordTest, NewRecordsAreWrittenInTemplateOrder) {
  const struct {
    Kind kind;
    std::vector<std::uint16_t> ids;
  } cases[] = {
      {Kind::TravelExpense, {99, 98, 420, 421, 422, 424, 425, 426, 427, 428, 429, 430, 431}},
      {Kind::Booking, {99, 212, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 213, 250, 251, 214}},
      {Kind::LookupEntry, {99, 98, 102}},
      {Kind::CurrencyFactor, {99, 98, 371, 370}},
      {Kind::Trip, {99, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417}},
  };
  std::vector<std::vector<std::uint16_t>> written;
  for (const auto& c : cases) {
    CRemoteRecord record;
    record.Create(templates, c.kind);
    EXPECT_TRUE(record.IsNew());
    EXPECT_EQ(record.ObjectId(), 0u);
    EXPECT_EQ(IdsOf(record.Props()), c.ids);
    // Add is what turns a new record into a stored one: before it the object id is 0 and IsNew
    // holds, after it IsNew is false.
    ASSERT_TRUE(record.Add(*db));
    EXPECT_FALSE(record.IsNew());
  }
  const auto records = DirectRecords();
  ASSERT_EQ(records.size(), std::size(cases));
  // Records are matched by position, which relies on DirectRecords giving them in the order they
  // were added.
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(IdsOf(records[i]), cases[i].ids) << i;
}

TEST_F(ConnectorRemoteRecordTest, EveryKindsNewRecordHasItsWholeTemplateAndTheStartTime) {
  for (const store::KindDef& kind : store::AllKinds()) {
    CRemoteRecord record;
    record.Create(templates, kind.kind);
    // The kind property comes first, and the parent id second if the kind has a parent. A child
    // kind with three properties thus has five entries, its first own property at index 2.
    const std::size_t head = kind.hasParent ? 2 : 1;
    ASSERT_EQ(record.Props().size(), head + kind.properties.size()) << kind.name;
    EXPECT_EQ(record.HasParent(), kind.hasParent) << kind.name;
    EXPECT_EQ(record.GetUInt16(store::kKindProperty), static_cast<std::uint16_t>(kind.kind));
    for (std::size_t i = 0; i < kind.properties.size(); ++i) {
      const CRemoteProp& prop = record.Props()[head + i];
      EXPECT_EQ(prop.Value().propid, store::PropidOf(kind.properties[i])) << kind.name << " " << i;
      // Time properties start at the fixture's start time, not at zero.
      if (prop.Type() == rapi::CEVT_FILETIME) {
        EXPECT_EQ(prop.AsFileTime(), testing::kStartTime);
      }
    }
  }
}

TEST_F(ConnectorRemoteRecordTest, AnAmountIsWrittenAsTheEightByteDouble) {
  CRemoteRecord booking;
  booking.Create(templates, Kind::Booking);
  ASSERT_TRUE(booking.SetDouble(store::booking::Amount, 12.5));
  ASSERT_TRUE(booking.Add(*db));
  const auto records = DirectRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0][1].Number(), store::booking::Amount);
  // 12.5 is 0x4029000000000000 as a double, and the low byte comes first, so 0x29 and 0x40 end the
  // blob. The amount sits at index 1, directly after the kind.
  EXPECT_EQ(records[0][1].blob, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0x29, 0x40}));
}

TEST_F(ConnectorRemoteRecordTest, RecordsFromOneTemplateDoNotShareValues) {
  CRemoteRecord first, second;
  first.Create(templates, Kind::Booking);
  second.Create(templates, Kind::Booking);
  first.SetDouble(store::booking::Amount, 99.0);
  first.SetString(store::booking::Name, "first");
  EXPECT_EQ(second.GetDouble(store::booking::Amount), 0.0);
  EXPECT_EQ(second.GetString(store::booking::Name), "");
  // The second record was made before the changes and the third after them, so together they show
  // that neither a sibling nor the template takes over the first record's values.
  CRemoteRecord third;
  third.Create(templates, Kind::Booking);
  EXPECT_EQ(third.GetDouble(store::booking::Amount), 0.0) << "the template keeps its defaults";
}

TEST_F(ConnectorRemoteRecordTest, ValuesCrossInTheAnsiCodePage) {
  CRemoteRecord booking;
  booking.Create(templates, Kind::Booking);
  const std::string ansiName = "Caf\xE9 \x80";  // "Café €" in Windows-1252
  ASSERT_TRUE(booking.SetString(store::booking::Name, ansiName));
  // The top bit is set, so a trip through a signed type or a narrower one would show in the value
  // read back.
  ASSERT_TRUE(booking.SetUInt32(store::booking::AccountId, 0xFFFFFFF0));
  ASSERT_TRUE(booking.SetUInt16(store::booking::IsExpense, 1));
  ASSERT_TRUE(booking.SetFileTime(store::booking::Date, 0x01D9'1111'2222'3333));
  ASSERT_TRUE(booking.Add(*db));

  auto records = DirectRecords();
  ASSERT_EQ(records.size(), 1u);
  // Index 2 is the name: a booking starts with 99, 212, 200.
  EXPECT_EQ(records[0][2].text, u"Caf\u00e9 \u20ac") << "the device holds the wide text";

  CRemoteRecord read;
  ASSERT_TRUE(read.ReadByObjectId(booking.ObjectId(), Kind::Booking, *db));
  EXPECT_EQ(read.GetString(store::booking::Name), ansiName);
  EXPECT_EQ(read.GetUInt32(store::booking::AccountId), 0xFFFFFFF0u);
  EXPECT_EQ(read.GetUInt16(store::booking::IsExpense), 1);
  EXPECT_EQ(read.GetFileTime(store::booking::Date), 0x01D9'1111'2222'3333u);
  EXPECT_FALSE(read.HasParent());

  // A character the code page lacks reads as '?'.
  objstore::CEOID oid = 0;
  // This write goes past the connector, since the ANSI setter has no way to express U+4E2D. Just
  // property 200 is passed, and the record can still be read as a booking afterwards.
  auto handle = Direct().OpenDatabase(oid, store::kDatabaseName, 0);
  Direct().WriteRecord(handle, booking.ObjectId(), std::vector{objstore::PropVal::String(200, u"\u4e2d")});
  Direct().CloseHandle(handle);
  // The record object holds the values of its last read, so it must read again to see the direct
  // write.
  ASSERT_TRUE(read.ReadByObjectId(booking.ObjectId(), Kind::Booking, *db));
  EXPECT_EQ(read.GetString(store::booking::Name), "?");
  // The wide text passes whole both ways.
  EXPECT_EQ(read.GetText(store::booking::Name), u"\u4e2d");
  // U+2615 is not in Windows-1252 either, which shows that SetText and GetText do not go through
  // the code page.
  ASSERT_TRUE(read.SetText(store::booking::Name, u"Th\u00e9 \u2615"));
  EXPECT_EQ(read.GetText(store::booking::Name), u"Th\u00e9 \u2615");
  // The account id exists in a booking but is a number, so text is refused.
  EXPECT_FALSE(read.SetText(store::booking::AccountId, u"x"));
}

TEST_F(ConnectorRemoteRecordTest, PropertiesTheRecordLacksAreNeitherSetNorRead) {
  CRemoteRecord table;
  table.Create(templates, Kind::LookupTable);
  // Three grounds for refusal follow: the property is not in the record, the kind has no parent,
  // and the property is there but of another type. A refused call adds nothing, so the record
  // keeps its two entries.
  EXPECT_FALSE(table.SetString(store::booking::Name, "x"));
  EXPECT_FALSE(table.SetParentId(5));
  EXPECT_FALSE(table.SetString(store::lookup_table::TableId, "not a string"));
  EXPECT_EQ(table.GetString(store::booking::Name), "");
  EXPECT_EQ(table.Props().size(), 2u);
}

TEST_F(ConnectorRemoteRecordTest, ReadingByObjectIdFindsOnlyARecordOfTheKindAsked) {
  CRemoteRecord trip, expense;
  trip.Create(templates, Kind::Trip);
  trip.SetString(store::trip::Name, "Lyon");
  ASSERT_TRUE(trip.Add(*db));
  expense.Create(templates, Kind::TravelExpense);
  // The trip must be added first, as its object id is 0 until then.
  expense.SetParentId(trip.ObjectId());
  ASSERT_TRUE(expense.Add(*db));

  CRemoteRecord read;
  EXPECT_TRUE(read.ReadByObjectId(trip.ObjectId(), Kind::Trip, *db));
  EXPECT_EQ(read.GetString(store::trip::Name), "Lyon");
  EXPECT_FALSE(read.ReadByObjectId(trip.ObjectId(), Kind::Booking, *db));
  // A failed read also empties the record, so the "Lyon" read before does not linger under a wrong
  // kind.
  EXPECT_EQ(read.ObjectId(), 0u);
  EXPECT_TRUE(read.Props().empty());
  EXPECT_FALSE(read.ReadByObjectId(expense.ObjectId() + 100, Kind::TravelExpense, *db));
  ASSERT_TRUE(read.ReadByObjectId(expense.ObjectId(), Kind::TravelExpense, *db));
  EXPECT_TRUE(read.HasParent());
  EXPECT_EQ(read.GetUInt32(store::kParentIdProperty), trip.ObjectId());

  read.Delete(Kind::Booking, *db);
  EXPECT_EQ(DirectRecords().size(), 2u) << "a delete of another kind does nothing";
  read.Delete(Kind::TravelExpense, *db);
  EXPECT_EQ(DirectRecords().size(), 1u);
}

TEST_F(ConnectorRemoteRecordTest, AnEmptyRecordIsRefusedWithNoData) {
  // Without Create the record has no properties at all, and Add refuses it before anything is
  // stored.
  CRemoteRecord empty;
  EXPECT_FALSE(empty.Add(*db));
  EXPECT_EQ(db->AddError(), rapi::ERROR_NO_DATA);
  EXPECT_TRUE(DirectRecords().empty());
}

}  // namespace
}  // namespace connector
