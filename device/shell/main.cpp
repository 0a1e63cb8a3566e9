// Orvendal: opens (or creates) the device folder, its object store and the
// program's database, and says what it found. The window comes on top of this.
#include <filesystem>
#include <iostream>

#include "platform/objstore/object_store.h"
#include "platform/sys/device.h"
#include "store/budget_database.h"
#include "store/schema.h"

namespace {

std::uint32_t RecordCount(objstore::ObjectStore& objects) {
  for (const auto& info : objects.ListDatabases())
    if (info.name == store::kDatabaseName) return info.recordCount;
  return 0;
}

bool HasDatabase(objstore::ObjectStore& objects) {
  for (const auto& info : objects.ListDatabases())
    if (info.name == store::kDatabaseName) return true;
  return false;
}

}  // namespace

int main() {
  const std::filesystem::path device = sys::DeviceRoot();
  std::error_code ec;
  std::filesystem::create_directories(device, ec);
  if (ec) {
    std::cerr << "Orvendal: cannot create the device folder " << device.string() << ": "
              << ec.message() << '\n';
    return 1;
  }
  std::string error;
  auto objects = objstore::ObjectStore::Open(sys::ObjectStorePath(device), error);
  if (!objects) {
    std::cerr << "Orvendal: " << error << '\n';
    return 1;
  }
  const bool existed = HasDatabase(*objects);
  store::BudgetDatabase database(objects.get(), store::kDatabaseName,
                                 store::kSortOnKind | store::kSortOnParentId, store::kDatabaseType);
  if (!database.OpenOrCreate(store::kSortOnKind)) {
    std::cerr << "Orvendal: the database Talvero cannot be opened in " << device.string() << '\n';
    return 1;
  }
  std::cout << "Orvendal: database Talvero " << (existed ? "opened" : "created") << " in "
            << device.string() << " (" << RecordCount(*objects) << " records)\n";
  return 0;
}
