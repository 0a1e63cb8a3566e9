/*
 * Checks how default texts are split into entries, how table records are found or created, how
 * empty tables are seeded, and when an entry counts as in use. Entries hang under a table record,
 * so the tests get that record from GetTableRecord before adding any entry. Seeding joins the
 * parts: it takes default texts from a string callback, splits them, stores the pieces and notes
 * the run in a profile. Counting records by kind shows whether a call wrote more than it should.
 */
#include "store/lookup_tables.h"

#include <gtest/gtest.h>

#include "platform/sys/text.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/store/store_fixture.h"

namespace store {
namespace {

class LookupTablesTest : public StoreFixture {
 protected:
  int CountKind(Kind kind) {
    int count = 0;
    for (RecordCursor cursor(*database, kind); !cursor.AtEnd(); cursor.Advance()) ++count;
    return count;
  }
  // Bypasses GetTableRecord, which would return an existing record, so that a test can store two
  // records for one table.
  CEOID AddTableRecord(std::uint32_t table) {
    BudgetRecord record = BudgetRecord::New(templates, Kind::LookupTable);
    record.SetUInt32(lookup_table::TableId, table);
    return database->AddRecord(record);
  }
  // A record of `kind` whose `property` points to `entry`.
  CEOID AddReferrer(Kind kind, PropertyId property, CEOID entry) {
    // The other properties keep their template defaults, and those are zero for ids, so only
    // `property` can make the entry look used.
    BudgetRecord record = BudgetRecord::New(templates, kind);
    record.SetUInt32(property, entry);
    return database->AddRecord(record);
  }

};

TEST(SplitDefaultEntries, DecimalCommasStayAndPiecesAreTrimmed) {
  // A comma with a digit directly on both sides belongs to a number, so "0,70, 0,52" splits only
  // at the comma followed by a blank. In "1,a,2" each comma touches a letter and separates. Pieces
  // that are empty after trimming are dropped.
  const struct {
    const char16_t* text;
    std::vector<std::u16string> pieces;
  } cases[] = {
      {u"0,70, 0,52", {u"0,70", u"0,52"}},
      {u"Train, Avion, Automobile", {u"Train", u"Avion", u"Automobile"}},
      {u" 40 ", {u"40"}},
      {u"a,,b, ,", {u"a", u"b"}},
      {u"1,a,2", {u"1", u"a", u"2"}},
      {u"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitDefaultEntries(c.text), c.pieces) << sys::ToUtf8(c.text);
}

TEST_F(LookupTablesTest, TableRecordIsFoundFirstMatchOrCreatedAndUnknownNumbersGiveZero) {
  const CEOID first = AddTableRecord(kAccountsTable);
  AddTableRecord(kAccountsTable);
  EXPECT_EQ(GetTableRecord(*access, kAccountsTable), first);
  // The reverse lookup gets only the cache, not the database, so it relies on the GetTableRecord
  // call above having run.
  EXPECT_EQ(TableOfRecord(cache, first), kAccountsTable);

  const CEOID created = GetTableRecord(*access, kObjectsTable);
  ASSERT_NE(created, 0u);
  EXPECT_EQ(GetTableRecord(*access, kObjectsTable), created);
  EXPECT_EQ(TableOfRecord(cache, created), kObjectsTable);

  // Counted before the unknown number is asked for, to show that neither GetTableRecord nor
  // EntriesOf creates a table record for it.
  const int tables = CountKind(Kind::LookupTable);
  EXPECT_EQ(GetTableRecord(*access, 1036), 0u);
  EXPECT_TRUE(EntriesOf(*access, 1036).empty());
  EXPECT_EQ(CountKind(Kind::LookupTable), tables);
  EXPECT_EQ(TableOfRecord(cache, 0), 0u);
  EXPECT_EQ(TableOfRecord(cache, 999999), 0u);
}

TEST_F(LookupTablesTest, FirstSeedingFillsEveryTableInDefaultOrderOnce) {
  sys::ProfileStore profile(dir / "registry.ini");
  // Three ids have default texts, for currencies, mileage allowances and subsistence allowances.
  // Every other id gives empty text, which leaves its table without entries.
  const auto strings = [](int id) -> std::u16string {
    switch (id) {
      case 10035: return u"Euro (EUR), Dollar américain (USD)";
      case 10037: return u"0,70, 0,52";
      case 10044: return u"40";
      default: return u"";
    }
  };
  // False is the result of the run that fills the tables; once entries exist, the call below
  // returns true and adds nothing.
  EXPECT_FALSE(SeedTables(*access, profile, strings));
  EXPECT_EQ(profile.GetProfileInt(u"Configuration", u"Initialized", 0), 1);
  const auto names = [&](std::uint32_t table) {
    std::vector<std::u16string> result;
    for (const LookupItem& item : EntriesOf(*access, table)) result.push_back(item.name);
    return result;
  };
  EXPECT_EQ(names(kMileageAllowancesTable), (std::vector<std::u16string>{u"0,70", u"0,52"}));
  EXPECT_EQ(names(kCurrenciesTable), (std::vector<std::u16string>{u"Euro (EUR)", u"Dollar américain (USD)"}));
  EXPECT_EQ(names(kSubsistenceAllowancesTable).size(), 1u);
  EXPECT_TRUE(names(kAccountsTable).empty());
  // Table records are created even for tables whose default text is empty.
  EXPECT_EQ(CountKind(Kind::LookupTable), 10);

  EXPECT_TRUE(SeedTables(*access, profile, strings));
  // Two currencies, two mileage allowances and one subsistence allowance make 5; a second seeding
  // would have doubled them.
  EXPECT_EQ(CountKind(Kind::LookupEntry), 5);
}

TEST_F(LookupTablesTest, OneFilledTableStopsSeeding) {
  sys::ProfileStore profile(dir / "registry.ini");
  // The profile is still new and has no Initialized value, so it is the single entry in one table
  // that holds back the defaults for all of them.
  NewLookupEntry(*database, templates, GetTableRecord(*access, kObjectsTable), u"Mine");
  EXPECT_TRUE(SeedTables(*access, profile, [](int) { return std::u16string(u"A, B"); }));
  EXPECT_EQ(CountKind(Kind::LookupEntry), 1);
}

TEST_F(LookupTablesTest, EntryInUseFollowsOnlyTheRuleTable) {
  // The first four pairs of kind and property are covered by a reference rule. Planned payments
  // and currency settings do hold the entry's id but have no rule, so they do not count as use.
  // The last case has a valid property but asks about a different table from the one its rule
  // names.
  const struct {
    Kind kind;
    PropertyId property;
    std::uint32_t table;
    bool inUse;
  } cases[] = {
      {Kind::Booking, booking::AccountId, kAccountsTable, true},
      {Kind::Booking, booking::IncomeTypeId, kIncomeTypesTable, true},
      {Kind::TravelExpense, travel_expense::ExpenseTypeId, kExpenseTypesTable, true},
      {Kind::CurrencyFactor, currency_factor::CurrencyId, kCurrenciesTable, true},
      {Kind::PlannedPayment, planned_payment::IncomeTypeId, kIncomeTypesTable, false},
      {Kind::CurrencySettings, currency_settings::BaseCurrencyId, kCurrenciesTable, false},
      {Kind::Booking, booking::AccountId, kObjectsTable, false},
  };
  for (const auto& c : cases) {
    const CEOID entry = NewLookupEntry(*database, templates, GetTableRecord(*access, c.table), u"x");
    const CEOID referrer = AddReferrer(c.kind, c.property, entry);
    EXPECT_EQ(EntryInUse(*database, c.table, entry), c.inUse) << c.property << " " << c.table;
    // Removing the referrer shows that the use ends with it, and keeps it out of the next case.
    database->DeleteRecord(referrer);
    EXPECT_FALSE(EntryInUse(*database, c.table, entry));
  }
}

TEST(MainCategoryOf, TextBeforeTheLastColonAfterTheFirstCharacter) {
  EXPECT_EQ(MainCategoryOf(u"Automobile:Essence"), u"Automobile");
  EXPECT_EQ(MainCategoryOf(u"A:B:C"), u"A:B");
  // A colon in first position leaves no text before it, so there is no main category, just as when
  // there is no colon.
  EXPECT_EQ(MainCategoryOf(u":Essence"), std::nullopt);
  EXPECT_EQ(MainCategoryOf(u"Automobile"), std::nullopt);
}

}  // namespace
}  // namespace store
