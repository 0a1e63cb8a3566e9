// The connector program itself killed while its restore runs: the device's
// transaction dies with the connection, and the device reads exactly as
// before, by `cedb dump`.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "connector/backup/backup_file.h"
#include "connector/lookup_table_cache.h"
#include "connector/remote_record.h"
#include "tests/connector/backup/sample_content.h"
#include "tests/connector/connector_device.h"
#include "tests/connector/connector_program.h"
#include "tools/cedb/cedb_commands.h"

namespace connector::testing {
namespace {

using namespace std::chrono_literals;
using store::Kind;

class ConnectorKillTest : public ConnectorDevice {
 protected:
  // The device's records as `cedb dump Talvero` prints them.
  std::string Dump() {
    std::ostringstream out, err;
    EXPECT_EQ(cedb::RunCommand({"--device", dir.path().string(), "dump", "Talvero"}, out, err), 0)
        << err.str();
    return out.str();
  }

  bool DeviceInTransaction() { return connector::testing::DeviceInTransaction(dir / "rapi.sock"); }

  // Starts TalveroConnector30 on `script` against the device; its output
  // goes to connector.log.
  pid_t StartConnector(const std::filesystem::path& script) {
    return connector::testing::StartConnector(dir / "rapi.sock", script, dir / "connector.log");
  }
};

TEST_F(ConnectorKillTest, KillingTheConnectorAmidARestoreLeavesTheDeviceAsItWas) {
  ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  CLookupTableCache tables(*db, templates);
  // Every table's record exists: connecting then writes nothing.
  for (int i = 0; i < CLookupTableCache::Count(); ++i) ASSERT_NE(tables.TableObjectId(i), 0u);
  CRemoteRecord entry;
  entry.Create(templates, Kind::LookupEntry);
  entry.SetParentId(tables.TableObjectId(CLookupTableCache::IndexOf(store::kAccountsTable)));
  entry.SetString(store::lookup_entry::EntryName, "Caisse");
  ASSERT_TRUE(entry.Add(*db));
  for (const char* name : {"Loyer", "March\xe9"}) {
    CRemoteRecord booking;
    booking.Create(templates, Kind::Booking);
    booking.SetString(store::booking::Name, name);
    booking.SetUInt32(store::booking::AccountId, entry.ObjectId());
    ASSERT_TRUE(booking.Add(*db));
  }
  db.reset();
  const std::string before = Dump();
  ASSERT_NE(before.find("Loyer"), std::string::npos);

  // A file of many bookings, so that the restore lasts.
  backup::BackupContent content = EveryKind();
  content.bookings.resize(50'000, content.bookings.front());
  std::ofstream(dir / "big.ovb", std::ios::binary) << backup::SerializeBackup(content);
  std::ofstream(dir / "restore.script") << "click 10029\nexpect none\npage 1\nclick 10022\n"
                                        << "file \"" << (dir / "big.ovb").string() << "\"\n"
                                        << "expect message 1044\nanswer OK\n";

  const pid_t connector = StartConnector(dir / "restore.script");
  bool amid = false;
  for (int i = 0; i < 600 && !amid; ++i) {
    amid = DeviceInTransaction();
    if (!amid) std::this_thread::sleep_for(50ms);
  }
  ASSERT_EQ(kill(connector, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(connector, &status, 0), connector);
  ASSERT_TRUE(amid) << "the restore never ran";
  EXPECT_TRUE(WIFSIGNALED(status)) << "the connector ended before it was killed";

  // The server undoes the transaction once it sees the connection gone.
  bool held = true;
  for (int i = 0; i < 100 && held; ++i) held = DeviceInTransaction();
  EXPECT_FALSE(held) << "the transaction outlived its connection";
  EXPECT_EQ(Dump(), before);
}

}  // namespace
}  // namespace connector::testing
