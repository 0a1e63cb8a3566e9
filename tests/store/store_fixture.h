// A fresh device store with the program's database open, as start-up leaves it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/objstore/object_store.h"
#include "store/budget_database.h"
#include "store/record_templates.h"
#include "tests/support/temp_dir.h"

namespace store {

inline constexpr sys::FileTime kStartDate = 133'500'000'000'000'000ull;

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    objects = objstore::ObjectStore::Open(dir / "objectstore.db", error);
    ASSERT_TRUE(objects) << error;
    database = std::make_unique<BudgetDatabase>(objects.get(), kDatabaseName,
                                                kSortOnKind | kSortOnParentId, kDatabaseType);
    ASSERT_TRUE(database->OpenOrCreate(kSortOnKind));
  }

  testing_support::TempDir dir;
  std::unique_ptr<objstore::ObjectStore> objects;
  std::unique_ptr<BudgetDatabase> database;
  RecordTemplates templates{kStartDate};
};

}  // namespace store
