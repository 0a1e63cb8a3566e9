/*
 * Opens the object store in a device folder, builds the budget database on it, then seeds the
 * lookup tables and creates the currency settings, each step relying on the one before.
 */
#include "bench/seeded_device.h"

#include "platform/sys/device.h"
#include "platform/sys/profile_store.h"
#include "store/currency.h"
#include "store/lookup_tables.h"

namespace bench {

SeededDevice::SeededDevice(const std::filesystem::path& device, const ui::ResourceChain& strings) {
  std::string error;
  objects_ = objstore::ObjectStore::Open(sys::ObjectStorePath(device), error);
  database_ = std::make_unique<store::BudgetDatabase>(
      objects_.get(), store::kDatabaseName, store::kSortOnKind | store::kSortOnParentId,
      store::kDatabaseType);
  // Leaves access_ empty and ok_ false, which is why access() requires ok().
  if (!database_->OpenOrCreate(store::kSortOnKind)) return;
  access_.emplace(store::StoreAccess{*database_, templates_, cache_});
  sys::ProfileStore profile(sys::RegistryPath(device));
  store::SeedTables(*access_, profile, [&strings](int id) { return strings.LoadString(id); });
  ok_ = store::CreateCurrencySettings(*access_) != 0;
}

}  // namespace bench
