// A fresh database with seeded lookup tables, the resource library and a
// headless run on which a test opens the screens of the lookup tables.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/objstore/object_store.h"
#include "platform/sys/profile_store.h"
#include "platform/ui/automation/automation.h"
#include "platform/ui/resource_library.h"
#include "store/budget_database.h"
#include "store/lookup_tables.h"
#include "store/record_templates.h"
#include "store/store_access.h"
#include "tests/support/temp_dir.h"

namespace tables_test {

inline constexpr sys::FileTime kStartDate = 133'500'000'000'000'000ull;

class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library = ui::ResourceLibrary::Load(chain, "TalveroRes.so", &error);
    ASSERT_TRUE(library) << error;
    objects = objstore::ObjectStore::Open(dir / "objectstore.db", error);
    ASSERT_TRUE(objects) << error;
    database = std::make_unique<store::BudgetDatabase>(
        objects.get(), store::kDatabaseName, store::kSortOnKind | store::kSortOnParentId,
        store::kDatabaseType);
    ASSERT_TRUE(database->OpenOrCreate(store::kSortOnKind));
    access.emplace(store::StoreAccess{*database, templates, cache});
    sys::ProfileStore profile(dir / "registry.ini");
    store::SeedTables(*access, profile, [this](int id) { return chain.LoadString(id); });
  }
  void TearDown() override { run.Shutdown(); }

  // Starts `program` on the run; it gets the window system.
  void Start(const std::function<int(ui::WindowSystem&)>& program) {
    ASSERT_EQ(run.Start(program), ui::Status::Ok());
  }
  // Runs `code` on the program's thread.
  void Code(const std::function<void()>& code) {
    const ui::Status status = run.Perform([code](ui::WindowSystem&, ui::Status& verdict) {
      verdict = ui::Status::Ok();
      code();
    });
    ASSERT_EQ(status, ui::Status::Ok());
  }
  // The object id of the entry named `name` in `table`; 0 when there is none.
  store::CEOID EntryId(std::uint32_t table, std::u16string_view name) {
    for (const store::LookupItem& entry : store::EntriesOf(*access, table))
      if (entry.name == name) return entry.id;
    return 0;
  }

  ui::ResourceChain chain;
  std::unique_ptr<ui::ResourceLibrary> library;
  testing_support::TempDir dir;
  std::unique_ptr<objstore::ObjectStore> objects;
  std::unique_ptr<store::BudgetDatabase> database;
  store::RecordTemplates templates{kStartDate};
  store::RunCache cache;
  std::optional<store::StoreAccess> access;
  ui::Automation run{chain, std::chrono::seconds(30)};
};

}  // namespace tables_test
