/*
 * Parses a cedb command line, opens the device's store and either lists its databases or dumps one
 * of them. RunCommand settles the usage question first, so a wrong command line touches no store.
 * Results go to one stream and messages to the other, and the helpers write their own message
 * before reporting failure.
 */
#include "tools/cedb/cedb_commands.h"

#include <filesystem>
#include <memory>

#include "platform/objstore/object_store.h"
#include "platform/sys/device.h"
#include "platform/sys/text.h"
#include "tools/cedb/record_text.h"

namespace cedb {
namespace {

constexpr const char* kUsage = "usage: cedb [--device DIR] list | dump NAME";

std::unique_ptr<objstore::ObjectStore> OpenStore(const std::filesystem::path& device,
                                                 std::ostream& err) {
  if (!std::filesystem::is_directory(device)) {
    err << "cedb: no device folder " << device.string() << '\n';
    return nullptr;
  }
  const auto path = sys::ObjectStorePath(device);
  // Checked before Open because Open creates a store where there is none, and this tool must not
  // leave one behind.
  if (!std::filesystem::exists(path)) {
    err << "cedb: the device " << device.string() << " has no object store\n";
    return nullptr;
  }
  std::string error;
  auto store = objstore::ObjectStore::Open(path, error);
  if (!store) err << "cedb: " << error << '\n';
  return store;
}

void List(objstore::ObjectStore& store, std::ostream& out) {
  for (const auto& db : store.ListDatabases()) {
    out << '"' << sys::ToUtf8(db.name) << "\" oid=" << db.oid << " type=" << db.type << " sorts=";
    // A sort order's propid packs a property number and a type, printed as number:type, so a sort
    // on property 99 of type 18 reads 99:18.
    for (std::size_t i = 0; i < db.sortOrders.size(); ++i)
      out << (i ? "," : "") << objstore::PropNumber(db.sortOrders[i].propid) << ':'
          << objstore::PropType(db.sortOrders[i].propid);
    out << " records=" << db.recordCount << '\n';
  }
}

int Dump(objstore::ObjectStore& store, const std::string& name, std::ostream& out, std::ostream& err) {
  objstore::CEOID oid = 0;
  // The first open only turns the name into an object id, filled into oid. The sort order must be
  // given when opening, and it is known only from the database's info, hence the second open by
  // id.
  const objstore::DbHandle probe = store.OpenDatabase(oid, sys::FromUtf8(name), 0);
  if (probe == objstore::kInvalidHandle) {
    err << "cedb: no database \"" << name << "\" on this device\n";
    return 1;
  }
  store.CloseHandle(probe);
  objstore::DatabaseInfo info;
  store.GetDatabaseInfo(oid, info);
  const objstore::CEPROPID order = info.sortOrders.empty() ? 0 : info.sortOrders[0].propid;
  const objstore::DbHandle handle = store.OpenDatabase(oid, u"", order);

  int damaged = 0;
  std::vector<objstore::PropVal> props;
  // Seek returns the id of the record it lands on, and 0 past the last one ends the loop. Stepping
  // by one from the current position relies on ReadRecord not moving it.
  for (objstore::CEOID at = store.Seek(handle, objstore::CEDB_SEEK_BEGINNING, 0); at != 0;
       at = store.Seek(handle, objstore::CEDB_SEEK_CURRENT, 1)) {
    if (store.ReadRecord(handle, props) == at) {
      out << RecordLine(at, props) << '\n';
    } else {
      // An unreadable record still gets its line and the dump goes on; the exit code becomes 1 at
      // the end.
      out << at << " damaged\n";
      ++damaged;
    }
  }
  store.CloseHandle(handle);
  if (damaged) err << "cedb: " << damaged << " damaged record(s) in \"" << name << "\"\n";
  return damaged ? 1 : 0;
}

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::filesystem::path device = sys::DeviceRoot();
  std::size_t at = 0;
  // Only a leading --device with a value is taken. Otherwise it stays in rest, matches no command
  // and ends in the usage message.
  if (args.size() >= 2 && args[0] == "--device") {
    device = args[1];
    at = 2;
  }
  const std::vector<std::string> rest(args.begin() + at, args.end());
  const bool list = rest.size() == 1 && rest[0] == "list";
  const bool dump = rest.size() == 2 && rest[0] == "dump";
  if (!list && !dump) {
    err << kUsage << '\n';
    return 2;
  }
  auto store = OpenStore(device, err);
  if (!store) return 1;
  if (list) {
    List(*store, out);
    return 0;
  }
  return Dump(*store, rest[1], out, err);
}

}  // namespace cedb
