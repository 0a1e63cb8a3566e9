// The database class on a real device: creation, the existence rule, the
// sort order used, seeks and their at-end flag.
#include "connector/ce_db_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "connector/remote_record.h"
#include "platform/rapi/memory_channel.h"
#include "platform/rapi/protocol.h"
#include "tests/connector/connector_device.h"

namespace connector {
namespace {

using store::Kind;

class ConnectorDatabaseTest : public testing::ConnectorDevice {
 protected:
  // Adds a record with no properties beyond those Create gives it. Returns its object id, or 0
  // when the device refused it.
  rapi::CEOID AddOfKind(Kind kind) {
    CRemoteRecord record;
    record.Create(templates, kind);
    return record.Add(*db) ? record.ObjectId() : 0;
  }
};

TEST_F(ConnectorDatabaseTest, OpeningAMissingDatabaseCreatesItWithTwoSortOrdersSortedOnKind) {
  EXPECT_FALSE(db->Exists(store::kDatabaseName));
  ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  EXPECT_TRUE(db->Exists(store::kDatabaseName));
  const auto databases = Direct().ListDatabases();
  ASSERT_EQ(databases.size(), 1u);
  EXPECT_EQ(databases[0].name, u"Talvero");
  EXPECT_EQ(databases[0].type, 0u);
  EXPECT_EQ(databases[0].sortOrders,
            (std::vector<objstore::SortOrder>{{store::kKindPropid, 0}, {store::kParentIdPropid, 0}}));
  EXPECT_EQ(db->objectId(), databases[0].oid);

  // The kinds are added in the reverse of their sort order. Coming back as table, booking, trip
  // shows that the order follows Kind and not the time of adding.
  const rapi::CEOID trip = AddOfKind(Kind::Trip);
  const rapi::CEOID booking = AddOfKind(Kind::Booking);
  const rapi::CEOID table = AddOfKind(Kind::LookupTable);
  EXPECT_EQ(db->SeekFromBeginning(0), table) << "records come sorted on Kind";
  EXPECT_EQ(db->Next(), booking);
  EXPECT_EQ(db->Next(), trip);
  // Counted back from the last record: 0 is the trip, 1 the booking before it.
  EXPECT_EQ(db->SeekFromEnd(1), booking);

  ASSERT_TRUE(db->Close());
  // Closing a database that is no longer open is reported as a failure.
  EXPECT_FALSE(db->Close());
  ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  EXPECT_EQ(Direct().ListDatabases().size(), 1u) << "an existing database is opened, not created again";
}

TEST_F(ConnectorDatabaseTest, OpenWithoutCreateFailsOnAMissingDatabase) {
  EXPECT_FALSE(db->Open(false, store::kSortOnKind));
  EXPECT_FALSE(db->IsOpen());
  EXPECT_TRUE(Direct().ListDatabases().empty());
}

TEST_F(ConnectorDatabaseTest, SeeksAnswerObjectIdsAndKeepTheAtEndFlag) {
  ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  const rapi::CEOID first = AddOfKind(Kind::Booking);
  const rapi::CEOID second = AddOfKind(Kind::Booking);
  // 10 is the stored value of Kind::Booking, as a 16-bit number, so this matches both records
  // added above.
  const CRemoteProp booking = CRemoteProp::UInt16(10, store::kKindProperty);
  EXPECT_EQ(db->FirstEqual(booking), first);
  EXPECT_EQ(db->CurrentObjectId(), first);
  EXPECT_EQ(db->NextEqual(booking), second);
  // Moving past the last record answers 0 and sets the at-end flag.
  EXPECT_EQ(db->Next(), 0u);
  EXPECT_TRUE(db->AtEnd());
  EXPECT_EQ(db->NextEqual(booking), 0u);
  EXPECT_TRUE(db->AtEnd()) << "a failed value seek leaves the flag";
  // A seek that finds a record clears the flag again.
  EXPECT_EQ(db->SeekFromEnd(0), second);
  EXPECT_FALSE(db->AtEnd());
  // Only two records exist, so position 5 is beyond the end. The seek by object id that follows
  // still works from there.
  EXPECT_EQ(db->SeekFromBeginning(5), 0u);
  EXPECT_EQ(db->SeekObjectId(first), first);
  EXPECT_TRUE(db->Delete(first));
  // The record is already gone, so deleting it a second time fails.
  EXPECT_FALSE(db->Delete(first));
  EXPECT_EQ(db->FirstEqual(booking), second);
}

// A device whose server answers every open with `openError` and records
// whether a create came.
class RefusingDialer : public rapi::Dialer {
 public:
  explicit RefusingDialer(rapi::DWORD openError) : openError_(openError) {}
  ~RefusingDialer() override {
    // Shutting the channels down ends the Receive each thread waits in. The joins must come after
    // this, or they would wait forever, and destroying a thread that was not joined would end the
    // program.
    for (auto& channel : servers_) channel->Shutdown();
    for (auto& thread : threads_) thread.join();
  }
  std::unique_ptr<rapi::Channel> Dial() override {
    auto [client, server] = rapi::MemoryChannel::Pair();
    // The plain pointer is taken before ownership moves into servers_. It stays valid as that
    // vector grows, because only the owning pointers move, not the channels.
    rapi::Channel* end = server.get();
    servers_.push_back(std::move(server));
    threads_.emplace_back([this, end] { Serve(*end); });
    return std::move(client);
  }
  bool createCame() const { return createCame_; }

 private:
  void Serve(rapi::Channel& channel) {
    std::string body;
    while (channel.Receive(body, rapi::Channel::kNoDeadline) == rapi::Channel::Status::Frame) {
      rapi::Request request;
      rapi::DecodeRequest({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, request);
      // General failure is the answer to whatever is not handled below, and that includes a
      // create.
      rapi::Reply reply = rapi::Result{0, rapi::ERROR_GEN_FAILURE};
      if (std::holds_alternative<rapi::Hello>(request)) reply = rapi::HelloReply{};
      if (std::holds_alternative<rapi::OpenDatabase>(request))
        reply = rapi::OpenResult{rapi::INVALID_HANDLE_VALUE, 0, openError_};
      // Only noted: the reply remains a failure, so no database ever comes into being here.
      if (std::holds_alternative<rapi::CreateDatabase>(request)) createCame_ = true;
      channel.Send(rapi::EncodeFrame(reply), rapi::Channel::kNoDeadline);
    }
  }

  rapi::DWORD openError_;
  // Atomic because the serving threads set it while the test's thread reads it.
  std::atomic<bool> createCame_{false};
  std::vector<std::unique_ptr<rapi::Channel>> servers_;
  std::vector<std::thread> threads_;
};

TEST(ConnectorExistenceTest, OnlyFileNotFoundMeansMissing) {
  for (const rapi::DWORD error : {rapi::ERROR_FILE_NOT_FOUND, rapi::ERROR_SHARING_VIOLATION, rapi::ERROR_GEN_FAILURE}) {
    auto owned = std::make_unique<RefusingDialer>(error);
    // The client takes ownership of the dialer, so this reference is kept to ask it later; it is
    // used only while the client lives.
    RefusingDialer& dialer = *owned;
    rapi::RapiClient client(std::move(owned));
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
    ASSERT_EQ(client.CeRapiInitEx(&init), rapi::S_OK);
    ASSERT_TRUE(init.heRapiInit->Wait(std::chrono::seconds(10)));
    CCeDBDatabase db(client, store::kDatabaseName, 0, store::kSortOnKind | store::kSortOnParentId);
    const bool missing = error == rapi::ERROR_FILE_NOT_FOUND;
    EXPECT_EQ(db.Exists(store::kDatabaseName), !missing) << error;
    // Open fails for each error, but for different reasons: a missing database leads to a create
    // that is refused, the other errors end the attempt without one.
    EXPECT_FALSE(db.Open(true, store::kSortOnKind)) << error;
    EXPECT_EQ(dialer.createCame(), missing) << "a create only for a database found missing, error " << error;
  }
}

TEST_F(ConnectorDatabaseTest, ALostConnectionCountsAsAnExistingDatabase) {
  server->Stop(SIGKILL);
  // A lost connection does not say that the database is missing, so it must not lead to a create.
  EXPECT_TRUE(db->Exists(store::kDatabaseName));
  EXPECT_FALSE(db->Open(true, store::kSortOnKind));
  EXPECT_EQ(client->CeGetLastError(), rapi::ERROR_NOT_CONNECTED);
}

}  // namespace
}  // namespace connector
