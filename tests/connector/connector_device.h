// A temporary device served by a real rapisrv, the connector's client and
// database on it, and a direct look at the device's store to check what the
// connector wrote.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "connector/ce_db_database.h"
#include "connector/remote_templates.h"
#include "platform/objstore/object_store.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/socket_dialer.h"
#include "store/schema.h"
#include "tests/platform/rapi/rapisrv_process.h"
#include "tests/support/temp_dir.h"

namespace connector::testing {

inline constexpr sys::FileTime kStartTime = 0x01DA'0000'0000'0000;

class ConnectorDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<rapi::testing::RapisrvProcess>(dir.path(), dir / "rapi.sock", dir / "rapisrv.log");
    ASSERT_TRUE(server->WaitUntilListening()) << server->Log();
    client = std::make_unique<rapi::RapiClient>(std::make_unique<rapi::SocketDialer>(dir / "rapi.sock"));
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
    ASSERT_EQ(client->CeRapiInitEx(&init), rapi::S_OK);
    ASSERT_TRUE(init.heRapiInit->Wait(std::chrono::seconds(10)));
    db = std::make_unique<CCeDBDatabase>(*client, store::kDatabaseName, store::kDatabaseType,
                                         store::kSortOnKind | store::kSortOnParentId);
  }

  // The device's store, opened directly (after the connector's writes).
  objstore::ObjectStore& Direct() {
    if (!direct) {
      std::string error;
      direct = objstore::ObjectStore::Open(dir / "objectstore.db", error);
      EXPECT_TRUE(direct) << error;
    }
    return *direct;
  }

  // Every record of the Talvero database, read directly, by object id.
  std::vector<std::vector<objstore::PropVal>> DirectRecords() {
    std::vector<std::vector<objstore::PropVal>> records;
    objstore::CEOID oid = 0;
    const auto handle = Direct().OpenDatabase(oid, store::kDatabaseName, 0);
    if (handle == objstore::kInvalidHandle) return records;
    for (auto at = Direct().Seek(handle, objstore::CEDB_SEEK_BEGINNING, 0); at;
         at = Direct().Seek(handle, objstore::CEDB_SEEK_CURRENT, 1))
      Direct().ReadRecord(handle, records.emplace_back());
    Direct().CloseHandle(handle);
    return records;
  }

  testing_support::TempDir dir;
  std::unique_ptr<rapi::testing::RapisrvProcess> server;
  std::unique_ptr<rapi::RapiClient> client;
  std::unique_ptr<CCeDBDatabase> db;
  std::unique_ptr<objstore::ObjectStore> direct;
  CRemoteTemplates templates{kStartTime};
};

}  // namespace connector::testing
