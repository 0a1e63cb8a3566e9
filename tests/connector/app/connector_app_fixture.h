// The connector program driven by automation against a real rapisrv, with a
// device seeded through the connector's own database layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "connector/app/connector_program.h"
#include "connector/app/connector_resources.h"
#include "connector/lookup_table_cache.h"
#include "connector/remote_record.h"
#include "platform/ui/automation/automation.h"
#include "platform/ui/property_sheet.h"
#include "tests/connector/connector_device.h"

namespace connector::testing {

class ConnectorAppTest : public ConnectorDevice {
 protected:
  void SetUp() override {
    ConnectorDevice::SetUp();
    resources.Link(ConnectorResources());
  }

  // Entries of lookup table `number`, added before the connector starts.
  void SeedEntries(std::uint32_t number, const std::vector<std::string>& names) {
    OpenForSeeding();
    const rapi::CEOID table = seed_tables->TableObjectId(CLookupTableCache::IndexOf(number));
    for (const std::string& name : names) {
      CRemoteRecord entry;
      entry.Create(templates, store::Kind::LookupEntry);
      entry.SetParentId(table);
      entry.SetString(store::lookup_entry::EntryName, name);
      ASSERT_TRUE(entry.Add(*db));
    }
  }
  void SeedTrips(const std::vector<std::string>& names) {
    OpenForSeeding();
    for (const std::string& name : names) {
      CRemoteRecord trip;
      trip.Create(templates, store::Kind::Trip);
      trip.SetString(store::trip::Name, name);
      ASSERT_TRUE(trip.Add(*db));
    }
  }

  // Starts the connector on the device's socket until it waits for input.
  void StartConnector(ConnectLimits limits = {}, ui::Automation::BackendFactory backend = {}) {
    run = std::make_unique<ui::Automation>(resources, std::chrono::seconds(60), std::move(backend));
    const std::filesystem::path socket = dir / "rapi.sock";
    ASSERT_EQ(run->Start([this, socket, limits](ui::WindowSystem& system) {
      return RunConnector(system, socket, limits, stop_signals);
    }),
              ui::Status::Ok());
  }

  // The first page, while the sheet shows.
  ui::PropertyPage* ReportsPage() {
    auto* sheet = dynamic_cast<ui::PropertySheet*>(run->system().main_window());
    return sheet ? sheet->page(0) : nullptr;
  }

  ui::ResourceChain resources;
  std::unique_ptr<ui::Automation> run;
  sys::StopSignals* stop_signals = nullptr;  // what the run watches, when set

  // Opens the device's database for seeding, once.
  void OpenForSeeding() {
    if (seed_tables) return;
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
    seed_tables = std::make_unique<CLookupTableCache>(*db, templates);
  }

 private:
  std::unique_ptr<CLookupTableCache> seed_tables;
};

}  // namespace connector::testing
