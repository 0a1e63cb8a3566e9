// The lookup-table cache and the filling of lookup lists, on a real device.
#include <gtest/gtest.h>

#include "connector/kind_cursor.h"
#include "connector/lookup_list_fill.h"
#include "connector/lookup_table_cache.h"
#include "connector/remote_record.h"
#include "tests/connector/connector_device.h"
#include "tests/connector/fake_lookup_list.h"

namespace connector {
namespace {

using testing::FakeLookupList;

using store::Kind;

// The dash item's text comes first, the text for all second; the expected lists below pair them
// with the data 0 and kAllItemData.
const LookupListTexts kTexts{"-", "<Tout>"};

class ConnectorLookupTest : public testing::ConnectorDevice {
 protected:
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
    tables = std::make_unique<CLookupTableCache>(*db, templates);
  }

  // An entry belongs to its table through the object id of the table's record, not through the
  // table number, so callers fetch that id from the cache first. Returns 0 when the entry could
  // not be added.
  rapi::CEOID AddEntry(rapi::CEOID table, const std::string& name) {
    CRemoteRecord entry;
    entry.Create(templates, Kind::LookupEntry);
    entry.SetParentId(table);
    entry.SetString(store::lookup_entry::EntryName, name);
    return entry.Add(*db) ? entry.ObjectId() : 0;
  }

  // The `LookupTable` records on the device: (object id, table number).
  std::vector<std::pair<rapi::CEOID, std::uint32_t>> Tables() {
    std::vector<std::pair<rapi::CEOID, std::uint32_t>> tables;
    CKindCursor cursor(*db, Kind::LookupTable);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance())
      tables.push_back({cursor.Current().ObjectId(), cursor.Current().GetUInt32(store::lookup_table::TableId)});
    return tables;
  }

  std::unique_ptr<CLookupTableCache> tables;
};

TEST_F(ConnectorLookupTest, TheTablesAreTheTenInTheirFixedOrder) {
  EXPECT_EQ(CLookupTableCache::Count(), static_cast<int>(store::LookupTableNumbers().size()));
  // The index is the position in this list, so 1023 gives 2 and 1052 gives 9, while 1021 lies
  // within the range of numbers but is no table and gives -1.
  const std::uint32_t numbers[] = {1019, 1020, 1023, 1034, 1035, 1037, 1044, 1045, 1046, 1052};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(CLookupTableCache::IndexOf(numbers[i]), i);
  EXPECT_EQ(CLookupTableCache::IndexOf(1021), -1);
  // -1 is what IndexOf answers for an unknown number; passed on as it is, it gives the id 0, as
  // does 10, one past the last index.
  EXPECT_EQ(tables->TableObjectId(-1), 0u);
  EXPECT_EQ(tables->TableObjectId(10), 0u);
}

TEST_F(ConnectorLookupTest, AMissingTableRecordIsCreatedOnceAndThenServedFromTheCache) {
  const int accounts = CLookupTableCache::IndexOf(store::kAccountsTable);
  const rapi::CEOID created = tables->TableObjectId(accounts);
  ASSERT_NE(created, 0u);
  EXPECT_EQ(Tables(), (std::vector<std::pair<rapi::CEOID, std::uint32_t>>{{created, 1023}}));

  // Gone from the device, the cached id is still answered: the device is not asked again.
  CRemoteRecord table;
  ASSERT_TRUE(table.ReadByObjectId(created, Kind::LookupTable, *db));
  table.Delete(Kind::LookupTable, *db);
  EXPECT_EQ(tables->TableObjectId(accounts), created);
  EXPECT_TRUE(Tables().empty());

  // Without the remembered id the next call looks on the device, finds no record and makes a new
  // one, which is why the id differs from the deleted one.
  tables->Reset();
  const rapi::CEOID again = tables->TableObjectId(accounts);
  EXPECT_NE(again, 0u);
  EXPECT_NE(again, created);
  EXPECT_EQ(Tables().size(), 1u);
}

TEST_F(ConnectorLookupTest, AnExistingTableRecordIsFoundAndTheFirstOfTwinsWins) {
  CRemoteRecord first, twin;
  // Both records carry the same table number, and first is added before twin. A count of two
  // afterwards rules out a third one.
  for (CRemoteRecord* table : {&first, &twin}) {
    table->Create(templates, Kind::LookupTable);
    table->SetUInt32(store::lookup_table::TableId, store::kObjectsTable);
    ASSERT_TRUE(table->Add(*db));
  }
  EXPECT_EQ(tables->TableObjectId(CLookupTableCache::IndexOf(store::kObjectsTable)), first.ObjectId());
  EXPECT_EQ(Tables().size(), 2u) << "nothing created";
}

TEST_F(ConnectorLookupTest, AFilledListHoldsTheFixedItemsAndTheTablesEntriesOnly) {
  const rapi::CEOID expenses = tables->TableObjectId(CLookupTableCache::IndexOf(store::kExpenseTypesTable));
  const rapi::CEOID incomes = tables->TableObjectId(CLookupTableCache::IndexOf(store::kIncomeTypesTable));
  const rapi::CEOID fuel = AddEntry(expenses, "Essence");
  // Added between the two expense types, so a fill that ignored the parent would show it in the
  // middle.
  AddEntry(incomes, "Salaire");
  const rapi::CEOID meals = AddEntry(expenses, "Repas \xE0 l'h\xF4tel");

  // The dash item carries the data 0 and is selected when present, so selected holds 0 there.
  // Without it nothing is selected, even if the item for all is in the list, and std::nullopt
  // tells that apart from 0.
  const struct {
    const char* what;
    bool withDash, withAll;
    std::vector<std::pair<std::string, std::uint32_t>> items;
    std::optional<std::uint32_t> selected;
  } cases[] = {
      {"dash and all", true, true,
       {{"-", 0}, {"<Tout>", kAllItemData}, {"Essence", fuel}, {"Repas \xE0 l'h\xF4tel", meals}}, 0},
      {"dash only", true, false, {{"-", 0}, {"Essence", fuel}, {"Repas \xE0 l'h\xF4tel", meals}}, 0},
      {"all only", false, true, {{"<Tout>", kAllItemData}, {"Essence", fuel}, {"Repas \xE0 l'h\xF4tel", meals}}, std::nullopt},
      {"entries only", false, false, {{"Essence", fuel}, {"Repas \xE0 l'h\xF4tel", meals}}, std::nullopt},
  };
  for (const auto& c : cases) {
    FakeLookupList list(c.withAll);
    // This item must be gone after the fill, which shows that the list is emptied first. The item
    // for all follows the list's own mark, not an argument of the fill.
    list.AddItem("left over", 77);
    EXPECT_TRUE(FillLookupList(list, store::kExpenseTypesTable, c.withDash, false, kTexts, *tables, *db)) << c.what;
    EXPECT_EQ(list.items(), c.items) << c.what;
    EXPECT_EQ(list.SelectedData(), c.selected) << c.what;
  }
}

TEST_F(ConnectorLookupTest, RefillingKeepsTheSelectionWhenAsked) {
  const rapi::CEOID accounts = tables->TableObjectId(CLookupTableCache::IndexOf(store::kAccountsTable));
  AddEntry(accounts, "Banque");
  const rapi::CEOID cash = AddEntry(accounts, "Caisse");
  FakeLookupList list(true);
  ASSERT_TRUE(FillLookupList(list, store::kAccountsTable, true, false, kTexts, *tables, *db));
  ASSERT_TRUE(list.SelectByData(cash));
  // Added after the first fill, so the list can hold it only once it is refilled.
  const rapi::CEOID card = AddEntry(accounts, "Carte");

  ASSERT_TRUE(FillLookupList(list, store::kAccountsTable, true, true, kTexts, *tables, *db));
  EXPECT_EQ(list.SelectedData(), cash);
  // The dash, the item for all, Banque, Caisse and Carte.
  EXPECT_EQ(list.ItemCount(), 5);
  EXPECT_EQ(EntryNameById(list, card), "Carte");
  EXPECT_EQ(EntryNameById(list, 999'999), "");

  ASSERT_TRUE(FillLookupList(list, store::kAccountsTable, true, false, kTexts, *tables, *db));
  EXPECT_EQ(list.SelectedData(), 0u) << "without keeping, the dash is selected";
}

TEST_F(ConnectorLookupTest, FillingATableWithoutRecordCreatesItAndAddsNoEntries) {
  const rapi::CEOID other = tables->TableObjectId(CLookupTableCache::IndexOf(store::kCurrenciesTable));
  AddEntry(other, "EUR");
  FakeLookupList list(false);
  ASSERT_TRUE(FillLookupList(list, store::kObjectsTable, true, false, kTexts, *tables, *db));
  EXPECT_EQ(list.items(), (std::vector<std::pair<std::string, std::uint32_t>>{{"-", 0}}));
  // The currencies record and the one the fill made for the objects table.
  EXPECT_EQ(Tables().size(), 2u);
}

TEST_F(ConnectorLookupTest, ATableThatCannotBeHadAddsNoEntries) {
  const rapi::CEOID currencies = tables->TableObjectId(CLookupTableCache::IndexOf(store::kCurrenciesTable));
  AddEntry(currencies, "EUR");
  FakeLookupList list(false);
  // 4242 is not among the ten tables, so the fill reports failure but still leaves the dash. It
  // must not walk the entries with 0 as the parent, since a cursor without a parent gives the
  // whole kind.
  EXPECT_FALSE(FillLookupList(list, 4242, true, false, kTexts, *tables, *db));
  EXPECT_EQ(list.items(), (std::vector<std::pair<std::string, std::uint32_t>>{{"-", 0}}))
      << "entries of other tables never come in";
}

}  // namespace
}  // namespace connector
