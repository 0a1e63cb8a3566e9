// The connection's transaction and the batched writes of protocol version 2.
#include <gtest/gtest.h>

#include <future>

#include "platform/objstore/errors.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/memory_channel.h"
#include "tests/platform/rapi/in_process_server.h"

namespace rapi {
namespace {

using objstore::PropVal;

// Sets two clients, each with its own handle on the same database, against one server in this
// process, to show when one connection's writes become visible to the other. While one client has
// a transaction open, the other's calls wait, so the order of calls in a test decides whether it
// passes or blocks. The server limits come in through the constructor because the device is built
// before SetUp runs. The last test uses bare frames instead, to speak an older protocol version.
class RapiTransactionTest : public ::testing::Test {
 protected:
  explicit RapiTransactionTest(ServerLimits limits = {}) : device(limits) {}

  void SetUp() override {
    a = device.Connect();
    b = device.Connect();
    ASSERT_TRUE(a && b);
    const SORTORDERSPEC kind{objstore::MakePropId(99, objstore::CEVT_UI2), 0};
    ASSERT_NE(a->CeCreateDatabase(u"T", 0, 1, &kind), 0u);
    ha = Open(*a);
    hb = Open(*b);
  }

  static HANDLE Open(RapiClient& client) {
    CEOID oid = 0;
    return client.CeOpenDatabase(&oid, u"T", objstore::MakePropId(99, objstore::CEVT_UI2), 0, nullptr);
  }

  // An object id of 0 in the write means a new record; the result is its id, or 0 if the write
  // failed.
  static CEOID Add(RapiClient& client, HANDLE db, std::uint16_t kind) {
    CEPROPVAL value{};
    value.propid = objstore::MakePropId(99, objstore::CEVT_UI2);
    value.val.uiVal = kind;
    return client.CeWriteRecordProps(db, 0, 1, &value);
  }

  // The records of `db` as `client` sees them, by object id.
  static std::vector<CEOID> Records(RapiClient& client, HANDLE db) {
    std::vector<CEOID> oids;
    // Starts at the first record and then moves one on from the current one until a seek returns
    // 0. The walk moves the handle's position.
    for (CEOID oid = client.CeSeekDatabase(db, objstore::CEDB_SEEK_BEGINNING, 0, nullptr); oid;
         oid = client.CeSeekDatabase(db, objstore::CEDB_SEEK_CURRENT, 1, nullptr))
      oids.push_back(oid);
    return oids;
  }

  // Declared before the clients, so they are destroyed while the server still exists.
  testing::InProcessServer device;
  std::unique_ptr<RapiClient> a, b;
  HANDLE ha = INVALID_HANDLE_VALUE, hb = INVALID_HANDLE_VALUE;
};

TEST_F(RapiTransactionTest, ACommitShowsEveryWriteAtOnceARollbackNone) {
  const CEOID kept = Add(*a, ha, 1);
  ASSERT_TRUE(a->CeBeginTransaction());
  const CEOID inside = Add(*a, ha, 2);
  ASSERT_TRUE(a->CeDeleteRecord(ha, kept));
  EXPECT_EQ(Records(*a, ha), std::vector<CEOID>{inside});  // the connection sees its own writes
  ASSERT_TRUE(a->CeRollbackTransaction());
  EXPECT_EQ(Records(*a, ha), std::vector<CEOID>{kept});  // nothing read ahead survives

  ASSERT_TRUE(a->CeBeginTransaction());
  const CEOID committed = Add(*a, ha, 3);
  ASSERT_TRUE(a->CeCommitTransaction());
  // Read through the other connection: the record whose delete was rolled back is there, and so is
  // the committed one.
  EXPECT_EQ(Records(*b, hb), (std::vector<CEOID>{kept, committed}));
}

TEST_F(RapiTransactionTest, OtherConnectionsWaitForItsEndAndNeverSeeItsRecords) {
  ASSERT_TRUE(a->CeBeginTransaction());
  Add(*a, ha, 2);
  // Runs on a thread of its own because the read blocks until the transaction ends, and only this
  // thread can end it. Still waiting after 200 ms shows that it does block.
  auto seen = std::async(std::launch::async, [&] { return Records(*b, hb); });
  EXPECT_EQ(seen.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  ASSERT_TRUE(a->CeRollbackTransaction());
  EXPECT_TRUE(seen.get().empty());
}

TEST_F(RapiTransactionTest, CallsOutOfTurnAreRefused) {
  EXPECT_FALSE(a->CeCommitTransaction());
  EXPECT_FALSE(a->CeRollbackTransaction());
  ASSERT_TRUE(a->CeBeginTransaction());
  // A second begin is refused but leaves the first transaction open, so the rollback that follows
  // still succeeds.
  EXPECT_FALSE(a->CeBeginTransaction());
  EXPECT_TRUE(a->CeRollbackTransaction());
}

TEST_F(RapiTransactionTest, TheConnectionEndingRollsItBack) {
  ASSERT_TRUE(a->CeBeginTransaction());
  Add(*a, ha, 2);
  // Destroys the client with its transaction open, with neither commit nor rollback sent.
  a.reset();
  EXPECT_TRUE(Records(*b, hb).empty());
}

TEST_F(RapiTransactionTest, BatchedWritesAnswerTheirObjectIdsInOrderAndDeleteAllOrNothing) {
  std::vector<std::vector<PropVal>> records;
  for (std::uint16_t i = 0; i < 2500; ++i) records.push_back({PropVal::UI2(99, i % 7)});
  std::vector<CEOID> oids;
  ASSERT_TRUE(a->CeWriteNewRecords(ha, records, oids));
  ASSERT_EQ(oids.size(), records.size());
  // Strictly rising ids mean that the answers come in the order of the records and that none is
  // repeated.
  for (std::size_t i = 1; i < oids.size(); ++i) EXPECT_LT(oids[i - 1], oids[i]);
  ASSERT_EQ(device.store().LastError(), objstore::ERROR_SUCCESS);

  // The missing id stands between two real ones. If the first delete were kept, the count below
  // would be 2499 instead of 2500.
  const std::vector<CEOID> some{oids[0], 999999, oids[1]};  // one that is not there
  EXPECT_FALSE(a->CeDeleteRecords(ha, some));
  EXPECT_EQ(Records(*b, hb).size(), records.size());
  ASSERT_TRUE(a->CeDeleteRecords(ha, oids));
  EXPECT_TRUE(Records(*b, hb).empty());
}

class RapiIdleTransactionTest : public RapiTransactionTest {
 protected:
  // Only the idle time is set, to 100 ms; the other limits keep their defaults. It keeps the wait
  // in the test short.
  RapiIdleTransactionTest()
      : RapiTransactionTest(ServerLimits{.transactionIdle = std::chrono::milliseconds(100)}) {}
};

TEST_F(RapiIdleTransactionTest, ASilentTransactionIsRolledBackAndTheOthersGoOn) {
  ASSERT_TRUE(a->CeBeginTransaction());
  Add(*a, ha, 2);
  EXPECT_TRUE(Records(*b, hb).empty());  // waits for the idle limit
  // The transaction is already gone, so there is nothing to commit. The read after it shows that
  // the connection and its handle outlived the rollback.
  EXPECT_FALSE(a->CeCommitTransaction());
  EXPECT_TRUE(Records(*a, ha).empty());
}

TEST(RapiVersionTest, AVersionOneClientIsStillServedButNotWithVersionTwoCalls) {
  testing::InProcessServer device;
  // One end goes to the server as a new connection, the other stays here, so the test can choose
  // the version in the greeting itself.
  auto [client, server] = MemoryChannel::Pair();
  ASSERT_TRUE(device.server().Adopt(std::move(server)));
  ASSERT_TRUE(client->Send(EncodeFrame(Request{Hello{kProtocolMagic, 1}}), Channel::kNoDeadline));
  std::string body;
  ASSERT_EQ(client->Receive(body, Channel::kNoDeadline), Channel::Status::Frame);
  Reply reply;
  ASSERT_TRUE(DecodeReply({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, reply));
  EXPECT_EQ(std::get<HelloReply>(reply).version, 1);
  ASSERT_TRUE(client->Send(EncodeFrame(Request{CreateDatabase{u"T", 0, {}}}), Channel::kNoDeadline));
  ASSERT_EQ(client->Receive(body, Channel::kNoDeadline), Channel::Status::Frame);
  // The version agreed in the greeting decides which messages are allowed. The create before it is
  // answered, while this one closes the connection instead of bringing an error reply.
  ASSERT_TRUE(client->Send(EncodeFrame(Request{Transaction{1}}), Channel::kNoDeadline));
  EXPECT_EQ(client->Receive(body, Channel::kNoDeadline), Channel::Status::Closed);
}

}  // namespace
}  // namespace rapi
