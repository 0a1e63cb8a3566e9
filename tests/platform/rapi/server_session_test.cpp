// The device side refuses every frame it must not run, and a connection's
// handles live exactly as long as the connection.
#include "platform/rapi/server_session.h"

#include <gtest/gtest.h>

#include "platform/objstore/errors.h"
#include "tests/support/temp_dir.h"

namespace rapi {
namespace {

using objstore::PropVal;

// Feeds encoded frames straight into ServerSession, without a socket or a server process, and
// checks which ones it accepts and what it replies. Run carries a request through encoding, the
// session and decoding, while the tests also use the store directly to prepare records or to see
// which handles are open. All sessions of a test work on one shared store holding one database,
// and each must be greeted before any other request. A handle belongs to the session that opened
// it and closes with it.
constexpr objstore::CEPROPID kKind = objstore::MakePropId(99, objstore::CEVT_UI2);

class RapiServerSessionTest : public ::testing::Test {
 protected:
  // The database is made directly in the store, so a session can open it without having to create
  // it first.
  void SetUp() override {
    std::string error;
    store = objstore::ObjectStore::Open(dir / "objectstore.db", error);
    ASSERT_TRUE(store) << error;
    const objstore::SortOrder orders[] = {{kKind, 0}};
    dbOid = store->CreateDatabase(u"Talvero", 0, orders);
    ASSERT_NE(dbOid, 0u);
    shared = std::make_unique<SharedStore>(*store);
  }

  // Runs one request; true when the session accepted the frame.
  bool Run(ServerSession& session, const Request& request, Reply* reply = nullptr) {
    // The session takes the body without its length prefix, so the prefix is cut off here; its
    // reply comes back with one, which is skipped before decoding.
    const std::string frame = EncodeFrame(request);
    const std::string body = frame.substr(kFrameLengthBytes);
    std::string encoded;
    // Emptied first, so that a reason found afterwards comes from this request. On a refusal the
    // function returns false and leaves the caller's reply as it was.
    why.clear();
    if (!session.Handle({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, encoded, why))
      return false;
    Reply decoded;
    EXPECT_TRUE(DecodeReply({reinterpret_cast<const std::uint8_t*>(encoded.data()) + kFrameLengthBytes,
                             encoded.size() - kFrameLengthBytes},
                            decoded));
    if (reply) *reply = decoded;
    return true;
  }

  // Sends the greeting itself, so it can be called only once for a session: a second greeting is
  // refused. A reply of another type makes std::get throw, which fails the test.
  std::uint32_t OpenTalvero(ServerSession& session) {
    Reply reply;
    EXPECT_TRUE(Run(session, Hello{}));
    EXPECT_TRUE(Run(session, OpenDatabase{0, u"Talvero", kKind}, &reply));
    return std::get<OpenResult>(reply).handle;
  }

  testing_support::TempDir dir;
  // Declared before the shared store that is built from it, so that it is destroyed after it.
  std::unique_ptr<objstore::ObjectStore> store;
  std::unique_ptr<SharedStore> shared;
  objstore::CEOID dbOid = 0;
  std::string why;
};

TEST_F(RapiServerSessionTest, TheGreetingComesFirstOnceAndInThisVersion) {
  const struct {
    const char* what;
    std::vector<Request> frames;  // the last one must be refused
  } cases[] = {
      {"a call before the greeting", {OpenDatabase{0, u"Talvero", kKind}}},
      {"a second greeting", {Hello{}, Hello{}}},
      {"another version", {Hello{kProtocolMagic, kProtocolVersion + 1}}},
      {"another protocol", {Hello{0x12345678, kProtocolVersion}}},
  };
  for (const auto& c : cases) {
    ServerSession session(*shared);
    // Runs all frames but the last, which must be accepted. With a single frame the loop does not
    // run, and that frame is the one to be refused.
    for (std::size_t i = 0; i + 1 < c.frames.size(); ++i) ASSERT_TRUE(Run(session, c.frames[i])) << c.what;
    EXPECT_FALSE(Run(session, c.frames.back())) << c.what;
    // A refusal must also give a reason, not just close the connection.
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

TEST_F(RapiServerSessionTest, FramesNamingAnotherConnectionsHandleAreRefused) {
  ServerSession owner(*shared);
  const std::uint32_t handle = OpenTalvero(owner);
  const std::vector<PropVal> kind10 = {PropVal::UI2(99, 10)};
  const Request foreign[] = {
      Seek{handle, objstore::CEDB_SEEK_BEGINNING, 0},
      SeekValue{handle, objstore::CEDB_SEEK_VALUEFIRSTEQUAL, kind10},
      ReadRecord{handle},
      WriteRecord{handle, 0, kind10, {0}},
      DeleteRecord{handle, 1},
      CloseHandle{handle},
  };
  for (const Request& request : foreign) {
    // A new greeted session for each request, so every refusal is due to the handle and not to a
    // missing greeting or an earlier refusal.
    ServerSession intruder(*shared);
    ASSERT_TRUE(Run(intruder, Hello{}));
    EXPECT_FALSE(Run(intruder, request)) << "message " << request.index();
    EXPECT_NE(why.find("does not belong"), std::string::npos) << why;
  }
  Reply reply;
  // The write works only if the refused delete and close had no effect on the owner's handle.
  ASSERT_TRUE(Run(owner, WriteRecord{handle, 0, kind10, {0}}, &reply));
  EXPECT_NE(std::get<Result>(reply).value, 0u) << "the owner's handle is untouched";
}

TEST_F(RapiServerSessionTest, RequestsThatCannotBeRunAreRefused) {
  ServerSession session(*shared);
  const std::uint32_t handle = OpenTalvero(session);
  const std::vector<PropVal> two = {PropVal::UI2(99, 10), PropVal::UI2(99, 20)};
  // A value seek needs exactly one value, so none and two are refused. Its count may be neither 0
  // nor one above kMaxSeekBatch. A write needs one flag for each property: two properties with one
  // or three flags do not match. The handle is valid throughout, so it cannot be the cause.
  const Request bad[] = {
      SeekValue{handle, objstore::CEDB_SEEK_VALUEFIRSTEQUAL, {}},
      SeekValue{handle, objstore::CEDB_SEEK_VALUEFIRSTEQUAL, two},
      SeekValue{handle, objstore::CEDB_SEEK_VALUEFIRSTEQUAL, {two[0]}, 0},
      SeekValue{handle, objstore::CEDB_SEEK_VALUEFIRSTEQUAL, {two[0]}, kMaxSeekBatch + 1},
      WriteRecord{handle, 0, two, {0}},
      WriteRecord{handle, 0, two, {0, 0, 0}},
  };
  for (const Request& request : bad) EXPECT_FALSE(Run(session, request)) << "message " << request.index();
  const std::string garbage = "\x07\x00\x01";
  std::string reply;
  EXPECT_FALSE(session.Handle({reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size()}, reply, why));
}

TEST_F(RapiServerSessionTest, HandlesCloseWhenTheSessionEnds) {
  {
    ServerSession session(*shared);
    OpenTalvero(session);
    // The temporary session is destroyed at the end of this statement and closes only its own
    // handle. The first session's handle stays open, which is why the delete below still fails.
    OpenTalvero(*std::make_unique<ServerSession>(*shared));  // a session that ends at once
    EXPECT_FALSE(store->DeleteDatabase(dbOid));
    EXPECT_EQ(store->LastError(), objstore::ERROR_SHARING_VIOLATION);
  }
  // Succeeds only if the session's end closed its handle, as no close request was sent.
  EXPECT_TRUE(store->DeleteDatabase(dbOid));
}

TEST_F(RapiServerSessionTest, AValueSeekReadsAheadUpToItsCountAndStopsAtTheEnd) {
  ServerSession session(*shared);
  const std::uint32_t handle = OpenTalvero(session);
  // Five of the seven records have kind 10. The first seek asks for 3 and gets 3; the second asks
  // for 10, gets the 2 that are left and reports the end.
  for (std::uint16_t kind : {10, 20, 10, 10, 20, 10, 10}) {
    ASSERT_TRUE(Run(session, WriteRecord{handle, 0, {PropVal::UI2(99, kind), PropVal::UI4(98, kind)}, {0, 0}}));
  }
  const PropVal kind10 = PropVal::UI2(99, 10);
  Reply reply;
  ASSERT_TRUE(Run(session, SeekValue{handle, objstore::CEDB_SEEK_VALUEFIRSTEQUAL, {kind10}, 3}, &reply));
  // A copy, because the next Run overwrites the reply while these entries are still needed.
  const SeekResult first = std::get<SeekResult>(reply);
  ASSERT_EQ(first.entries.size(), 3u);
  // 0 although the count was reached: more equal records may follow, so the client has to ask
  // again.
  EXPECT_EQ(first.ended, 0);
  for (const SeekEntry& entry : first.entries) {
    EXPECT_TRUE(entry.carried);
    ASSERT_EQ(entry.props.size(), 2u);
    EXPECT_EQ(entry.props[1].AsUI4(), 10u);
  }
  // Reading ahead moves the handle itself, so the next seek goes on after the third match and not
  // after the first.
  ASSERT_TRUE(Run(session, ReadRecord{handle}, &reply));
  EXPECT_EQ(std::get<RecordResult>(reply).oid, first.entries.back().oid) << "the handle stays on the last one";

  ASSERT_TRUE(Run(session, SeekValue{handle, objstore::CEDB_SEEK_VALUENEXTEQUAL, {kind10}, 10}, &reply));
  const auto& rest = std::get<SeekResult>(reply);
  EXPECT_EQ(rest.entries.size(), 2u);
  EXPECT_EQ(rest.ended, 1);
  EXPECT_EQ(rest.error, objstore::ERROR_NO_MORE_ITEMS);
}

TEST_F(RapiServerSessionTest, ARecordTooLargeForOneFrameComesWithoutItsPropertiesAndIsRefusedOnRead) {
  objstore::CEOID oid = 0;
  // Written through the store directly, because a frame could not carry the large record to a
  // session.
  const objstore::DbHandle direct = store->OpenDatabase(oid, u"Talvero", kKind);
  // The blob alone is as large as a whole frame may be, so together with the rest of the reply it
  // can never fit.
  const std::vector<PropVal> huge = {PropVal::UI2(99, 10),
                                     PropVal::Blob(212, std::vector<std::uint8_t>(kMaxFrameBytes, 1))};
  const std::vector<PropVal> small = {PropVal::UI2(99, 10)};
  ASSERT_NE(store->WriteRecord(direct, 0, small), 0u);
  const objstore::CEOID hugeOid = store->WriteRecord(direct, 0, huge);
  ASSERT_NE(store->WriteRecord(direct, 0, small), 0u);
  store->CloseHandle(direct);

  ServerSession session(*shared);
  const std::uint32_t handle = OpenTalvero(session);
  Reply reply;
  ASSERT_TRUE(Run(session, SeekValue{handle, objstore::CEDB_SEEK_VALUEFIRSTEQUAL, {PropVal::UI2(99, 10)}, 3}, &reply));
  // Refers into the reply, so it must not be used after the next Run.
  const auto& walk = std::get<SeekResult>(reply);
  // Three were asked for and three match, but the large record in second place ends the walk. It
  // comes with its object id and without properties, and the handle stays on it.
  ASSERT_EQ(walk.entries.size(), 2u) << "the walk stops on the record that did not come along";
  EXPECT_EQ(walk.entries[1].oid, hugeOid);
  EXPECT_FALSE(walk.entries[1].carried);
  // The frame is accepted and the error travels inside the reply, so one oversized record does not
  // cost the client its connection.
  ASSERT_TRUE(Run(session, ReadRecord{handle}, &reply));
  const auto& record = std::get<RecordResult>(reply);
  EXPECT_EQ(record.oid, 0u);
  EXPECT_EQ(record.error, objstore::ERROR_NOT_ENOUGH_MEMORY);
}

}  // namespace
}  // namespace rapi
