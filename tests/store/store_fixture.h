// A fresh device store with the program's database open, as start-up leaves it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/objstore/object_store.h"
#include "store/budget_database.h"
#include "store/record_templates.h"
#include "store/store_access.h"
#include "tests/support/temp_dir.h"

namespace store {

// Fixed, so tests can compare default dates with a known value instead of the clock.
inline constexpr sys::FileTime kStartDate = 133'500'000'000'000'000ull;

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    objects = objstore::ObjectStore::Open(dir / "objectstore.db", error);
    // Stops the set-up when the store does not open, because the database below is built on its
    // raw pointer.
    ASSERT_TRUE(objects) << error;
    database = std::make_unique<BudgetDatabase>(objects.get(), kDatabaseName,
                                                kSortOnKind | kSortOnParentId, kDatabaseType);
    ASSERT_TRUE(database->OpenOrCreate(kSortOnKind));
    access.emplace(StoreAccess{*database, templates, cache});
  }

  testing_support::TempDir dir;
  // Declaration order matters: members are destroyed in reverse, so `access` goes first, then the
  // database, then the store it points to, and the directory with the files last.
  std::unique_ptr<objstore::ObjectStore> objects;
  std::unique_ptr<BudgetDatabase> database;
  RecordTemplates templates{kStartDate};
  RunCache cache;
  std::optional<StoreAccess> access;  // set once the database is open
};

}  // namespace store
