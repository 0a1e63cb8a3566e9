// The client's calls give, call for call, what the same calls give on the
// object store itself; the read buffer, connection set-up and lost
// connections behave as the calls promise.
#include "platform/rapi/rapi_client.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/objstore/prop_codec.h"
#include "platform/rapi/ceprop_convert.h"
#include "platform/rapi/memory_channel.h"
#include "tests/platform/rapi/in_process_server.h"

namespace rapi {
namespace {

using objstore::PropVal;
using objstore::SortOrder;
using namespace std::chrono_literals;

// The property type is part of the id, so these match what PropVal::UI2(99, ...) and
// PropVal::UI4(98, ...) make in Record. The same number with another type would name another
// property and sort nothing.
constexpr CEPROPID kKind = MakePropId(99, CEVT_UI2);
constexpr CEPROPID kParent = MakePropId(98, CEVT_UI4);

// A property value as the calls take it, pointing into `prop`.
CEPROPVAL AsCeProp(const PropVal& prop) {
  // `prop` must outlive the returned value, because strings and blobs are not copied. Starting
  // from an all-zero value leaves the unused parts of the union defined.
  CEPROPVAL value{};
  value.propid = prop.propid;
  value.wFlags = prop.flags;
  switch (prop.Type()) {
    case CEVT_LPWSTR: value.val.lpwstr = const_cast<char16_t*>(prop.text.c_str()); break;
    case CEVT_BLOB:
      value.val.blob = {static_cast<DWORD>(prop.blob.size()), const_cast<std::uint8_t*>(prop.blob.data())};
      break;
    case CEVT_FILETIME: value.val.filetime = prop.number; break;
    // Both 32-bit types go through the one unsigned field, so a negative I4 is carried by its
    // bits: -5 as an unsigned 32-bit value is 0xFFFFFFFB. The type in the property id tells the
    // reader how to take it.
    case CEVT_I4: case CEVT_UI4: value.val.ulVal = prop.AsUI4(); break;
    default: value.val.uiVal = prop.AsUI2(); break;
  }
  return value;
}

// The same operations on a store, directly or through the remote API.
class Device {
 public:
  virtual ~Device() = default;
  virtual CEOID Create(const std::u16string& name, std::vector<SortOrder> orders) = 0;
  // `oid` goes in and comes out: zero opens by name and is set to the database found, while a
  // nonzero value picks the database and the name is not used. Callers therefore pass a variable
  // they can afford to have changed.
  virtual HANDLE Open(CEOID& oid, const std::u16string& name, CEPROPID sort) = 0;
  // The 64-bit value has room for signed offsets such as -1 as well as for object ids up to
  // 0xFFFFFFFF.
  virtual CEOID Seek(HANDLE db, DWORD type, std::int64_t value) = 0;
  virtual CEOID SeekValue(HANDLE db, DWORD type, const PropVal& value) = 0;
  virtual CEOID Read(HANDLE db, std::vector<PropVal>& props) = 0;
  virtual CEOID Write(HANDLE db, CEOID oid, const std::vector<PropVal>& props) = 0;
  virtual bool Delete(HANDLE db, CEOID oid) = 0;
  virtual bool Close(HANDLE db) = 0;
  // Gives the error of the latest call, so it has to be read before the next call on the same
  // device.
  virtual DWORD LastError() = 0;
};

// Runs the calls straight on a store it does not own. Its trace is the expected one, so nothing is
// adjusted or checked here on the way.
class DirectDevice : public Device {
 public:
  explicit DirectDevice(objstore::ObjectStore& store) : store_(store) {}
  CEOID Create(const std::u16string& name, std::vector<SortOrder> orders) override {
    return store_.CreateDatabase(name, 0, orders);
  }
  HANDLE Open(CEOID& oid, const std::u16string& name, CEPROPID sort) override {
    return store_.OpenDatabase(oid, name, sort);
  }
  CEOID Seek(HANDLE db, DWORD type, std::int64_t value) override {
    // The cast checks nothing, so a number outside the known seek types, such as the 0x40 in
    // RunSeries, reaches the store as it is.
    return store_.Seek(db, static_cast<objstore::SeekType>(type), value);
  }
  CEOID SeekValue(HANDLE db, DWORD type, const PropVal& value) override {
    return store_.SeekValue(db, static_cast<objstore::SeekType>(type), value);
  }
  CEOID Read(HANDLE db, std::vector<PropVal>& props) override { return store_.ReadRecord(db, props); }
  CEOID Write(HANDLE db, CEOID oid, const std::vector<PropVal>& props) override {
    return store_.WriteRecord(db, oid, props);
  }
  bool Delete(HANDLE db, CEOID oid) override { return store_.DeleteRecord(db, oid); }
  bool Close(HANDLE db) override { return store_.CloseHandle(db); }
  DWORD LastError() override { return store_.LastError(); }

 private:
  objstore::ObjectStore& store_;
};

// Turns the same calls into remote API calls and their answers back into PropVals, so that
// RunSeries cannot tell the two devices apart. One read buffer serves every read and may be moved
// or enlarged by it, so pointers into it hold only until the next read.
class RemoteDevice : public Device {
 public:
  explicit RemoteDevice(RapiClient& client) : client_(client) {}
  ~RemoteDevice() override { LocalFree(buffer_); }
  CEOID Create(const std::u16string& name, std::vector<SortOrder> orders) override {
    std::vector<SORTORDERSPEC> specs;
    for (const SortOrder& order : orders) specs.push_back({order.propid, order.flags});
    return client_.CeCreateDatabase(name.c_str(), 0, static_cast<WORD>(specs.size()), specs.data());
  }
  HANDLE Open(CEOID& oid, const std::u16string& name, CEPROPID sort) override {
    // The name is left null once an object id is given, so the id alone picks the database.
    return client_.CeOpenDatabase(&oid, oid ? nullptr : name.c_str(), sort, 0, nullptr);
  }
  CEOID Seek(HANDLE db, DWORD type, std::int64_t value) override {
    // The value is cut to its low 32 bits: -1 and the object id 0xFFFFFFFF are sent as the same
    // number, and INT32_MIN becomes 0x80000000. Only the seek type tells the other side whether to
    // read an offset or an id.
    return client_.CeSeekDatabase(db, type, static_cast<DWORD>(value), nullptr);
  }
  CEOID SeekValue(HANDLE db, DWORD type, const PropVal& value) override {
    return client_.CeSeekDatabase(db, type, AsCeProp(value), nullptr);
  }
  CEOID Read(HANDLE db, std::vector<PropVal>& props) override {
    props.clear();
    WORD count = 0;
    // A null id list asks for all properties of the record. The buffer and its size are passed by
    // address because a read may replace both.
    const CEOID oid = client_.CeReadRecordProps(db, CEDB_ALLOWREALLOC, &count, nullptr, &buffer_, &size_);
    const auto* values = reinterpret_cast<const CEPROPVAL*>(buffer_);
    // A failed read gives 0 and converts nothing, so `props` stays empty as cleared above and no
    // stale buffer content gets into the trace.
    for (WORD i = 0; oid && i < count; ++i) EXPECT_TRUE(ToPropVal(values[i], props.emplace_back()));
    return oid;
  }
  CEOID Write(HANDLE db, CEOID oid, const std::vector<PropVal>& props) override {
    std::vector<CEPROPVAL> values;
    // The values point into `props`, which the caller holds until the call returns, so nothing
    // needs copying here.
    for (const PropVal& prop : props) values.push_back(AsCeProp(prop));
    return client_.CeWriteRecordProps(db, oid, static_cast<WORD>(values.size()), values.data());
  }
  bool Delete(HANDLE db, CEOID oid) override { return client_.CeDeleteRecord(db, oid); }
  bool Close(HANDLE db) override { return client_.CeCloseHandle(db); }
  DWORD LastError() override { return client_.CeGetLastError(); }

 private:
  RapiClient& client_;
  std::uint8_t* buffer_ = nullptr;
  DWORD size_ = 0;
};

// One entry of a trace. The error is kept beside the result because a failed call often gives just
// 0, and two different failures would otherwise look alike.
struct Step {
  std::string what;
  std::uint64_t result;
  DWORD error;
  std::string props;  // the properties read, encoded
  bool operator==(const Step&) const = default;
};

std::vector<PropVal> Record(std::uint16_t kind, std::uint32_t parent, std::u16string name, double amount) {
  std::vector<PropVal> props = {PropVal::UI2(99, kind)};
  // A parent of 0 leaves the property out instead of storing a zero, so the records of a series
  // differ in how many properties they have.
  if (parent) props.push_back(PropVal::UI4(98, parent));
  props.push_back(PropVal::String(200, std::move(name)));
  props.push_back(PropVal::Blob(212, {0, 0, 0, 0, 0, 0, 0x29, static_cast<std::uint8_t>(amount)}));
  props.push_back(PropVal::FileTime(211, 0x01D9'1234'5678'9ABC));
  props.push_back(PropVal::I4(406, -5));
  return props;
}

// One fixed series of calls, covering every seek type and the failures the
// store reports; the trace of results and last errors.
std::vector<Step> RunSeries(Device& device) {
  std::vector<Step> trace;
  // The device call is an argument of `note`, so it has finished by the time the body asks for the
  // last error. A device call placed between the two would record the wrong error.
  auto note = [&](std::string what, std::uint64_t result, std::string props = {}) {
    trace.push_back({std::move(what), result, device.LastError(), std::move(props)});
  };
  const std::vector<SortOrder> orders = {{kKind, 0}, {kParent, 0}};
  CEOID oid = 0;
  note("open missing", device.Open(oid, u"Talvero", kKind));
  const CEOID db = device.Create(u"Talvero", orders);
  note("create", db);
  // The name differs from the existing one in case alone, so both sides must agree on whether case
  // counts.
  note("create twice", device.Create(u"talvero", orders));
  note("create with a sort flag", device.Create(u"Other", {{kKind, 1}}));
  note("create without a name", device.Create(u"", {}));
  oid = 0;
  const HANDLE h = device.Open(oid, u"Talvero", kKind);
  note("open by name", h);
  note("open by name sets the oid", oid);
  // Open may write to the id it is given, so it gets a copy and `db` stays usable for the next
  // open.
  CEOID byOid = db;
  // A second handle on the same database, with another order and its own position. The walks below
  // use it to mix other traffic into the work on `h`.
  const HANDLE h2 = device.Open(byOid, u"", 0);
  note("open by oid, object id order", h2);
  CEOID other = db;
  note("open on an undeclared sort", device.Open(other, u"", MakePropId(5, CEVT_UI2)));

  std::vector<CEOID> oids;
  // The kinds 10, 60, 10, 1, 10 are written out of order: sorted by kind they read 1, 10, 10, 10,
  // 60. The three records of kind 10 are oids[0], oids[2] and oids[4].
  for (const auto& record : {Record(10, 0, u"a", 1), Record(60, 7, u"b", 2), Record(10, 0, u"c", 3),
                             Record(1, 0, u"", 4), Record(10, 0, u"\u00e9t\u00e9", 5)}) {
    oids.push_back(device.Write(h, 0, record));
    note("write", oids.back());
  }
  note("write nothing", device.Write(h, 0, {}));

  std::vector<PropVal> props;
  auto read = [&](std::string what, HANDLE handle) {
    const CEOID got = device.Read(handle, props);
    note(std::move(what), got, objstore::EncodeProps(props));
  };
  const PropVal kind10 = PropVal::UI2(99, 10);
  note("first equal 10", device.SeekValue(h, CEDB_SEEK_VALUEFIRSTEQUAL, kind10));
  read("read", h);
  // One step more than there are matches: the first-equal seek found one of the three records of
  // kind 10, two steps reach the others, and the third finds none.
  for (int i = 0; i < 3; ++i) {
    note("next equal 10", device.SeekValue(h, CEDB_SEEK_VALUENEXTEQUAL, kind10));
    read("read", h);
  }
  note("next equal after the end", device.SeekValue(h, CEDB_SEEK_VALUENEXTEQUAL, kind10));
  note("first equal of an absent kind", device.SeekValue(h, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI2(99, 99)));
  // `h` is sorted by kKind, so a value of property 98 does not fit its order even though a record
  // holds that value.
  note("value seek on another property", device.SeekValue(h, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI4(98, 7)));
  note("value seek of a wrong type", device.SeekValue(h, CEDB_SEEK_BEGINNING, kind10));

  // The rows run in order and the relative ones start where the row before left off, so moving a
  // row changes what later rows test. With five records, "beginning", "current + 1", "current + 2"
  // and "current - 1" stand at places 0, 1, 3 and 2, counted from 0.
  const struct {
    const char* what;
    DWORD type;
    std::int64_t value;
  } seeks[] = {
      {"beginning", CEDB_SEEK_BEGINNING, 0},   {"beginning + 2", CEDB_SEEK_BEGINNING, 2},
      {"beginning + 100", CEDB_SEEK_BEGINNING, 100}, {"current - 1 from past the end", CEDB_SEEK_CURRENT, -1},
      {"end", CEDB_SEEK_END, 0},               {"end - 1", CEDB_SEEK_END, -1},
      {"end + 1", CEDB_SEEK_END, 1},           {"beginning", CEDB_SEEK_BEGINNING, 0},
      {"current + 1", CEDB_SEEK_CURRENT, 1},   {"current + 2", CEDB_SEEK_CURRENT, 2},
      {"current - 1", CEDB_SEEK_CURRENT, -1},  {"current 0", CEDB_SEEK_CURRENT, 0},
      {"oid", CEDB_SEEK_CEOID, oids[1]},       {"absent oid", CEDB_SEEK_CEOID, 999'999},
      {"unknown seek type", 0x40, 0},          {"current - 2^31", CEDB_SEEK_CURRENT, INT32_MIN},
      {"end - 2^31", CEDB_SEEK_END, INT32_MIN}, {"beginning + 2^31 - 1", CEDB_SEEK_BEGINNING, INT32_MAX},
      {"largest oid", CEDB_SEEK_CEOID, 0xFFFFFFFF},
  };
  for (const auto& seek : seeks) {
    note(seek.what, device.Seek(h, seek.type, seek.value));
    // The seek's own result could be right while the position is not, so a read after each seek
    // shows which record the handle really stands on.
    read(std::string("read after ") + seek.what, h);
  }

  std::vector<PropVal> change = {PropVal::String(200, u"changed"), PropVal::I4(406, 0)};
  // The flag turns the last entry, the I4 406 that Record sets to -5, into a removal; the value 0
  // beside it is not meant to be stored. The string 200 is replaced by the same write.
  change.back().flags = CEDB_PROPDELETE;
  note("write over a record", device.Write(h, oids[0], change));
  note("seek to it", device.Seek(h, CEDB_SEEK_CEOID, oids[0]));
  read("read it back", h);
  note("delete", device.Delete(h, oids[0]));
  read("read the deleted current record", h);
  note("delete again", device.Delete(h, oids[0]));
  note("write over a deleted record", device.Write(h, oids[0], change));

  // Walks, long enough to read ahead, with other calls between their steps.
  std::vector<CEOID> walked;
  for (int i = 0; i < 40; ++i) {
    // Every third record, from i = 0 on, gets kind 20, which makes 14 of them and 26 of kind 10.
    // With the two left from the first five, 28 records of kind 10 can be walked.
    walked.push_back(device.Write(h, 0, Record(i % 3 ? 10 : 20, 0, u"w", i)));
  }
  // Repeats the pair a program uses to go through matching records, a next-equal seek and then a
  // read. This is the pattern read-ahead serves, so both halves are noted at every step.
  auto walkOn = [&](const PropVal& kind, const std::string& what, int steps) {
    for (int i = 0; i < steps; ++i) {
      note(what + ": next equal", device.SeekValue(h, CEDB_SEEK_VALUENEXTEQUAL, kind));
      read(what + ": read", h);
    }
  };
  auto walk = [&](const std::string& what, int steps) { walkOn(kind10, what, steps); };
  note("walk: first equal", device.SeekValue(h, CEDB_SEEK_VALUEFIRSTEQUAL, kind10));
  walk("walk", 7);
  // A step back in a walk must count from the record the caller last reached, not from the last
  // one fetched ahead.
  note("current - 1 in a walk", device.Seek(h, CEDB_SEEK_CURRENT, -1));
  read("read after current - 1", h);
  walk("walk on from there", 3);
  read("read the current record again", h);
  note("next equal on another value in a walk", device.SeekValue(h, CEDB_SEEK_VALUENEXTEQUAL, PropVal::UI2(99, 20)));
  read("read after it", h);
  walk("walk kind 10 again", 3);
  // The inner seek moves nowhere and just gives the current object id. Its error is not noted, as
  // the delete replaces it before `note` asks. The steps that follow must not return a deleted
  // record that had been read ahead.
  note("delete the current record in a walk", device.Delete(h, device.Seek(h, CEDB_SEEK_CURRENT, 0)));
  read("read the deleted current record", h);
  walk("walk on after the delete", 3);
  // A write in the middle of a walk can make records already read ahead out of date, so the walk
  // must go on as the store itself would.
  note("add a record of the walked kind", device.Write(h, 0, Record(10, 0, u"late", 9)));
  note("walk, handle 2: beginning", device.Seek(h2, CEDB_SEEK_BEGINNING, 3));
  read("read on handle 2", h2);
  walk("walk to the end", 30);
  read("read past the end", h);
  note("first equal after the end", device.SeekValue(h, CEDB_SEEK_VALUEFIRSTEQUAL, kind10));
  walk("a new walk", 2);
  // walked[20] is of kind 10, since 20 % 3 is 2, so the walk can go on from it after the jump.
  note("seek to a walked oid", device.Seek(h, CEDB_SEEK_CEOID, walked[20]));
  walk("walk from that oid", 2);

  // A walk long enough that the next records are asked for before they are needed.
  const PropVal kind30 = PropVal::UI2(99, 30);
  // These writes are not noted; later results would show a difference. Kind 30 sorts between 20
  // and 60, so the walk over it ends at a record of another kind, not at the end of the database.
  for (int i = 0; i < 700; ++i) device.Write(h, 0, Record(30, 0, u"long", i));
  auto longWalk = [&](const std::string& what, int steps) { walkOn(kind30, what, steps); };
  note("long walk: first equal", device.SeekValue(h, CEDB_SEEK_VALUEFIRSTEQUAL, kind30));
  // 1 + 2 + ... + 64 records: the records read so far are used up just as
  // the next ones are on their way.
  longWalk("long walk", 126);
  // A seek that moves nowhere still has to give the right record while an answer to a read-ahead
  // may be outstanding.
  note("current 0 between two read-aheads", device.Seek(h, CEDB_SEEK_CURRENT, 0));
  read("read there", h);
  longWalk("long walk", 250);
  note("current - 2 in a long walk", device.Seek(h, CEDB_SEEK_CURRENT, -2));
  longWalk("long walk on", 200);
  note("delete the current record in a long walk", device.Delete(h, device.Seek(h, CEDB_SEEK_CURRENT, 0)));
  longWalk("long walk after the delete", 100);
  note("read on handle 2 in a long walk", device.Seek(h2, CEDB_SEEK_END, 0));
  read("read on handle 2", h2);
  // Counted from 0, the walk stood at 126, 376, 374 and 574 before the delete and about 674 after
  // it. The 700 records therefore run out some 25 steps into this stretch, and the rest of it
  // tests steps past the last match.
  longWalk("long walk after handle 2", 100);
  note("add to the long walk's kind", device.Write(h, 0, Record(30, 0, u"late", 1)));
  longWalk("long walk to its end", 100);

  note("object id order: beginning", device.Seek(h2, CEDB_SEEK_BEGINNING, 0));
  read("read in object id order", h2);
  // From here on `h2` is closed, and each kind of call on it must fail with the same result and
  // error on both sides.
  note("close", device.Close(h2));
  note("close again", device.Close(h2));
  note("seek on a closed handle", device.Seek(h2, CEDB_SEEK_BEGINNING, 0));
  read("read on a closed handle", h2);
  note("write on a closed handle", device.Write(h2, 0, Record(10, 0, u"x", 1)));
  return trace;
}

// Both series start from an empty store and the traces hold object ids and handles as plain
// numbers. The two sides must therefore hand out the same numbers in the same order, not merely
// succeed and fail alike.
TEST(RapiClientTest, CallsGiveWhatTheStoreGivesCallForCall) {
  testing_support::TempDir dir;
  std::string error;
  auto direct = objstore::ObjectStore::Open(dir / "direct.db", error);
  ASSERT_TRUE(direct) << error;
  DirectDevice directDevice(*direct);
  const std::vector<Step> expected = RunSeries(directDevice);

  testing::InProcessServer device;
  auto client = device.Connect();
  ASSERT_TRUE(client);
  RemoteDevice remote(*client);
  const std::vector<Step> got = RunSeries(remote);

  // The loop indexes both traces by one counter, so unequal lengths must end the test first. The
  // fields are compared one by one so that a failure names the field, the step and its label.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].result, expected[i].result) << i << ": " << expected[i].what;
    EXPECT_EQ(got[i].error, expected[i].error) << i << ": " << expected[i].what;
    EXPECT_EQ(got[i].props, expected[i].props) << i << ": " << expected[i].what;
  }
}

}  // namespace
}  // namespace rapi

namespace rapi {
namespace {

// Gives each test its own server, a connected client and an open database without records, sorted
// by kind. The tests share one read buffer and its size, which the client may replace during a
// read and TearDown frees.
class RapiClientDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = device.Connect();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use `client` and
    // `db` without checking them.
    ASSERT_TRUE(client);
    const SORTORDERSPEC orders[] = {{kKind, 0}};
    ASSERT_NE(client->CeCreateDatabase(u"Talvero", 0, 1, orders), 0u);
    CEOID oid = 0;
    db = client->CeOpenDatabase(&oid, u"Talvero", kKind, 0, nullptr);
    ASSERT_NE(db, INVALID_HANDLE_VALUE);
  }
  void TearDown() override { LocalFree(buffer); }

  CEOID Write(const std::vector<PropVal>& props) {
    std::vector<CEPROPVAL> values;
    for (const PropVal& prop : props) values.push_back(AsCeProp(prop));
    // Object id 0 asks for a new record; the result is its id, or 0 on failure.
    return client->CeWriteRecordProps(db, 0, static_cast<WORD>(values.size()), values.data());
  }

  // Declared before the client so that it is destroyed after it: the server is still there while
  // the client closes down.
  testing::InProcessServer device;
  std::unique_ptr<RapiClient> client;
  HANDLE db = INVALID_HANDLE_VALUE;
  std::uint8_t* buffer = nullptr;
  DWORD size = 0;
};

TEST_F(RapiClientDeviceTest, ReadLaysTheRecordOutInOneGrowingBuffer) {
  const CEOID small = Write({PropVal::UI2(99, 10), PropVal::String(200, u"a")});
  // The text alone takes 10,000 bytes, 5000 characters of two bytes, so the buffer left by the
  // small record cannot hold it.
  const CEOID large = Write({PropVal::UI2(99, 10), PropVal::String(200, std::u16string(5000, u'x')),
                             PropVal::Blob(212, {1, 2, 3, 4, 5, 6, 7, 8})});
  WORD count = 0;
  ASSERT_EQ(client->CeSeekDatabase(db, CEDB_SEEK_CEOID, small, nullptr), small);
  ASSERT_EQ(client->CeReadRecordProps(db, CEDB_ALLOWREALLOC, &count, nullptr, &buffer, &size), small);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(count, 2);
  const DWORD smallSize = size;

  ASSERT_EQ(client->CeSeekDatabase(db, CEDB_SEEK_CEOID, large, nullptr), large);
  ASSERT_EQ(client->CeReadRecordProps(db, CEDB_ALLOWREALLOC, &count, nullptr, &buffer, &size), large);
  EXPECT_GT(size, smallSize);
  ASSERT_EQ(count, 3);
  // Taken after the second read, because growing the buffer may have moved it.
  const auto* values = reinterpret_cast<const CEPROPVAL*>(buffer);
  EXPECT_EQ(values[0].propid, kKind);
  EXPECT_EQ(values[0].val.uiVal, 10);
  EXPECT_EQ(std::u16string(values[1].val.lpwstr), std::u16string(5000, u'x'));
  ASSERT_EQ(values[2].val.blob.dwCount, 8u);
  EXPECT_EQ(values[2].val.blob.lpb[7], 8);
  for (const CEPROPVAL* value : {&values[1], &values[2]}) {  // everything lives in the one buffer
    const auto* data = value == &values[1] ? reinterpret_cast<const std::uint8_t*>(value->val.lpwstr)
                                           : value->val.blob.lpb;
    EXPECT_GE(data, buffer);
    EXPECT_LE(data, buffer + size);
  }
}

TEST_F(RapiClientDeviceTest, ReadWithoutReallocationReportsTheSizeNeeded) {
  const CEOID oid = Write({PropVal::UI2(99, 10), PropVal::String(200, u"Boulangerie")});
  ASSERT_EQ(client->CeSeekDatabase(db, CEDB_SEEK_CEOID, oid, nullptr), oid);
  std::uint8_t tiny[8];
  std::uint8_t* fixed = tiny;
  DWORD fixedSize = sizeof tiny;
  WORD count = 0;
  // Without CEDB_ALLOWREALLOC the caller's pointer must stay as it is, and the size variable comes
  // back holding the bytes needed.
  EXPECT_EQ(client->CeReadRecordProps(db, 0, &count, nullptr, &fixed, &fixedSize), 0u);
  EXPECT_EQ(client->CeGetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(fixed, tiny);
  // Rounds up to whole 8-byte words: 50 bytes would need (50 + 7) / 8 = 7 words, or 56 bytes. The
  // second read succeeds without a new seek, so the failed one must leave the position on the
  // record.
  std::vector<std::uint64_t> enough((fixedSize + 7) / 8);  // aligned for the values
  fixed = reinterpret_cast<std::uint8_t*>(enough.data());
  EXPECT_EQ(client->CeReadRecordProps(db, 0, &count, nullptr, &fixed, &fixedSize), oid);
  EXPECT_EQ(std::u16string(reinterpret_cast<CEPROPVAL*>(fixed)[1].val.lpwstr), u"Boulangerie");
}

TEST_F(RapiClientDeviceTest, ReadOfNamedPropertiesKeepsTheirOrderAndFlagsTheMissing) {
  const CEOID oid = Write({PropVal::UI2(99, 10), PropVal::String(200, u"a"), PropVal::UI4(202, 7)});
  ASSERT_EQ(client->CeSeekDatabase(db, CEDB_SEEK_CEOID, oid, nullptr), oid);
  // The order differs from the one written, property 300 is absent, and the last id asks for 202
  // under a type it was not stored with.
  const CEPROPID wanted[] = {MakePropId(202, CEVT_UI4), MakePropId(300, CEVT_UI4), kKind,
                             MakePropId(202, CEVT_UI2)};
  // With a list of ids the count goes in as the length of the list. It comes back as 4 even though
  // two are missing, so each value stays at the index of its id.
  WORD count = 4;
  ASSERT_EQ(client->CeReadRecordProps(db, CEDB_ALLOWREALLOC, &count, wanted, &buffer, &size), oid);
  ASSERT_EQ(count, 4);
  const auto* values = reinterpret_cast<const CEPROPVAL*>(buffer);
  EXPECT_EQ(values[0].val.ulVal, 7u);
  EXPECT_EQ(values[1].wFlags, CEDB_PROPNOTFOUND);
  EXPECT_EQ(values[2].val.uiVal, 10);
  EXPECT_EQ(values[3].wFlags, CEDB_PROPNOTFOUND) << "the type is part of the property id";
}

TEST_F(RapiClientDeviceTest, ArgumentsTheCallsCannotTakeAreRefusedBeforeTheWire) {
  WORD count = 0;
  CEOID oid = 0;
  CEPROPVAL badType{};
  // The number is one the records use; the type alone makes the id unusable.
  badType.propid = MakePropId(99, 77);
  CEPROPVAL nullText{};
  nullText.propid = MakePropId(200, CEVT_LPWSTR);
  const SORTORDERSPEC five[5] = {};
  // Each case holds its own failure value, since the open calls fail with INVALID_HANDLE_VALUE and
  // the others with 0. The lambdas capture by reference and run only in the loop below, while the
  // locals they use still exist.
  const struct {
    const char* what;
    std::function<std::uint64_t()> call;
    std::uint64_t failure;
    DWORD error;
  } cases[] = {
      {"read without a count", [&] { return client->CeReadRecordProps(db, CEDB_ALLOWREALLOC, nullptr, nullptr, &buffer, &size); }, 0, ERROR_INVALID_PARAMETER},
      {"read with an unknown flag", [&] { return client->CeReadRecordProps(db, 2, &count, nullptr, &buffer, &size); }, 0, ERROR_INVALID_PARAMETER},
      {"read on a handle never opened", [&] { return client->CeReadRecordProps(77, CEDB_ALLOWREALLOC, &count, nullptr, &buffer, &size); }, 0, ERROR_INVALID_HANDLE},
      {"write of an unknown type", [&] { return client->CeWriteRecordProps(db, 0, 1, &badType); }, 0, ERROR_INVALID_PARAMETER},
      {"write of a null string", [&] { return client->CeWriteRecordProps(db, 0, 1, &nullText); }, 0, ERROR_INVALID_PARAMETER},
      {"value seek of an unknown type", [&] { return client->CeSeekDatabase(db, CEDB_SEEK_VALUEFIRSTEQUAL, badType, nullptr); }, 0, ERROR_INVALID_PARAMETER},
      {"value seek type without a value", [&] { return client->CeSeekDatabase(db, CEDB_SEEK_VALUENEXTEQUAL, 1, nullptr); }, 0, ERROR_INVALID_PARAMETER},
      {"five sort orders", [&] { return client->CeCreateDatabase(u"Five", 0, 5, five); }, 0, ERROR_INVALID_PARAMETER},
      {"open with a notification window", [&] { return client->CeOpenDatabase(&oid, u"Talvero", 0, 0, &oid); }, INVALID_HANDLE_VALUE, ERROR_INVALID_PARAMETER},
      {"open with flags", [&] { return client->CeOpenDatabase(&oid, u"Talvero", 0, 1, nullptr); }, INVALID_HANDLE_VALUE, ERROR_INVALID_PARAMETER},
      {"close of a handle never opened", [&] { return std::uint64_t{client->CeCloseHandle(db + 1)}; }, 0, ERROR_INVALID_HANDLE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.call(), c.failure) << c.what;
    EXPECT_EQ(client->CeGetLastError(), c.error) << c.what;
  }
  // No record was ever stored, so ERROR_NO_MORE_ITEMS is the right answer for a working
  // connection. It also shows that the refused writes left nothing behind.
  client->CeSeekDatabase(db, CEDB_SEEK_BEGINNING, 0, nullptr);
  EXPECT_EQ(client->CeGetLastError(), ERROR_NO_MORE_ITEMS) << "the connection survives refused calls";
}

TEST_F(RapiClientDeviceTest, HandlesOfOneConnectionAreNotAnothers) {
  auto other = device.Connect();
  ASSERT_TRUE(other);
  EXPECT_EQ(other->CeSeekDatabase(db, CEDB_SEEK_BEGINNING, 0, nullptr), 0u);
  EXPECT_EQ(other->CeGetLastError(), ERROR_INVALID_HANDLE);
  // A close from the wrong connection must fail and also leave the handle open, which the owner's
  // write below proves.
  EXPECT_FALSE(other->CeCloseHandle(db));
  EXPECT_NE(Write({PropVal::UI2(99, 10)}), 0u) << "the owner's handle still works";
}

TEST_F(RapiClientDeviceTest, AStoppedServerFailsEveryLaterCallAtOnce) {
  // The client had a working connection until here, so the calls below test the loss of one, each
  // with the failure value of its own kind.
  device.server().Stop();
  EXPECT_EQ(client->CeSeekDatabase(db, CEDB_SEEK_BEGINNING, 0, nullptr), 0u);
  EXPECT_EQ(client->CeGetLastError(), ERROR_NOT_CONNECTED);
  EXPECT_EQ(Write({PropVal::UI2(99, 10)}), 0u);
  EXPECT_EQ(client->CeGetLastError(), ERROR_NOT_CONNECTED);
  CEOID oid = 0;
  EXPECT_EQ(client->CeOpenDatabase(&oid, u"Talvero", kKind, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(client->CeGetLastError(), ERROR_NOT_CONNECTED);
}

// A dialer whose server greets with `greeting` and then never answers.
class SilentServerDialer : public Dialer {
 public:
  explicit SilentServerDialer(HelloReply greeting) : greeting_(greeting) {}
  std::unique_ptr<Channel> Dial() override {
    auto [client, server] = MemoryChannel::Pair();
    // The greeting is sent before the client gets its end, so it is already waiting when the
    // client first reads.
    server->Send(EncodeFrame(Reply{greeting_}), Channel::kNoDeadline);
    // Holding on to the server end keeps the connection open, so the client meets silence and not
    // a closed channel. A client that dials again adds another entry.
    servers_.push_back(std::move(server));
    // The explicit move is needed: a structured binding is not moved implicitly on return, and a
    // unique_ptr cannot be copied.
    return std::move(client);
  }

 private:
  HelloReply greeting_;
  std::vector<std::unique_ptr<MemoryChannel>> servers_;
};

TEST(RapiClientConnectionTest, CallsBeforeTheConnectionFailWithNotConnected) {
  RapiClient client(std::make_unique<SilentServerDialer>(HelloReply{}));
  CEOID oid = 0;
  EXPECT_EQ(client.CeOpenDatabase(&oid, u"Talvero", 0, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(client.CeGetLastError(), ERROR_NOT_CONNECTED);
  EXPECT_EQ(client.CeRapiUninit(), E_FAIL);
  // One byte short of the real size, which must be refused just like a null pointer.
  RAPIINIT wrongSize{sizeof(RAPIINIT) - 1, nullptr, E_FAIL};
  EXPECT_EQ(client.CeRapiInitEx(&wrongSize), E_INVALIDARG);
  EXPECT_EQ(client.CeRapiInitEx(nullptr), E_INVALIDARG);
}

TEST(RapiClientConnectionTest, InitSignalsOnceGreetedAndRefusesASecondInit) {
  RapiClient client(std::make_unique<SilentServerDialer>(HelloReply{}));
  RAPIINIT init{sizeof(RAPIINIT), nullptr, E_FAIL};
  // S_OK means only that connecting has begun. The event handed back in `init` tells when the
  // greeting has arrived, so calls have to wait for it.
  ASSERT_EQ(client.CeRapiInitEx(&init), S_OK);
  EXPECT_EQ(init.hrRapiInit, S_OK);
  ASSERT_NE(init.heRapiInit, nullptr);
  EXPECT_TRUE(init.heRapiInit->Wait(10s));
  RAPIINIT again{sizeof(RAPIINIT), nullptr, E_FAIL};
  EXPECT_EQ(client.CeRapiInitEx(&again), CERAPI_E_ALREADYINITIALIZED);
  EXPECT_EQ(client.CeRapiUninit(), S_OK);
  // The event is looked at after CeRapiUninit, so it has to stay alive and be reset when the
  // connection ends, not destroyed with it.
  EXPECT_FALSE(init.heRapiInit->IsSet());
}

TEST(RapiClientConnectionTest, AServerOfAnotherProtocolVersionNeverSignals) {
  RapiClient client(std::make_unique<SilentServerDialer>(HelloReply{kProtocolMagic, kProtocolVersion + 1}));
  RAPIINIT init{sizeof(RAPIINIT), nullptr, E_FAIL};
  // Starting still succeeds, because the version is known only once the greeting is read.
  ASSERT_EQ(client.CeRapiInitEx(&init), S_OK);
  // Waits for three redial intervals, so that a later attempt wrongly accepting the greeting would
  // be noticed too.
  EXPECT_FALSE(init.heRapiInit->Wait(3 * RapiClient::kRedialInterval));
  EXPECT_EQ(client.CeRapiUninit(), S_OK);
}

TEST(RapiClientConnectionTest, AServerThatStopsAnsweringTimesTheCallOut) {
  RapiClient client(std::make_unique<SilentServerDialer>(HelloReply{}), 100ms);
  RAPIINIT init{sizeof(RAPIINIT), nullptr, E_FAIL};
  ASSERT_EQ(client.CeRapiInitEx(&init), S_OK);
  // This wait is essential: a call made before the greeting also fails with ERROR_NOT_CONNECTED,
  // and the test would then pass without reaching the 100 ms limit on an unanswered call.
  ASSERT_TRUE(init.heRapiInit->Wait(10s));
  const SORTORDERSPEC orders[] = {{kKind, 0}};
  EXPECT_EQ(client.CeCreateDatabase(u"Talvero", 0, 1, orders), 0u);
  EXPECT_EQ(client.CeGetLastError(), ERROR_NOT_CONNECTED);
}

}  // namespace
}  // namespace rapi
