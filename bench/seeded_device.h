#pragma once
// A device folder's store for a benchmark to fill: opened as the program
// opens it, its lookup tables seeded from the resource strings and its
// currency settings record made.

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/objstore/object_store.h"
#include "platform/ui/resource_chain.h"
#include "store/budget_database.h"
#include "store/record_templates.h"
#include "store/store_access.h"

namespace bench {

class SeededDevice {
 public:
  SeededDevice(const std::filesystem::path& device, const ui::ResourceChain& strings);

  // False when the store could not be opened, seeded or given its settings.
  bool ok() const { return ok_; }
  store::BudgetDatabase& database() { return *database_; }
  const store::RecordTemplates& templates() const { return templates_; }
  // REQUIRES: ok().
  store::StoreAccess& access() { return *access_; }

 private:
  std::unique_ptr<objstore::ObjectStore> objects_;
  std::unique_ptr<store::BudgetDatabase> database_;
  const store::RecordTemplates templates_ = store::RecordTemplates::AtProgramStart();
  store::RunCache cache_;
  std::optional<store::StoreAccess> access_;
  bool ok_ = false;
};

}  // namespace bench
