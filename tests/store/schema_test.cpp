/*
 * Pins the stored layout: the property numbers and their order, the template defaults, the byte
 * form of doubles and the rules that link records to lookup tables. Everything runs in memory on
 * RecordTemplates and the schema's own tables, without a database. The expected numbers are
 * written out by hand, so a reordered or renumbered property fails here.
 */
#include "store/schema.h"

#include <gtest/gtest.h>

#include <set>

#include "store/record_templates.h"

namespace store {
namespace {

std::vector<PropertyId> Ids(const std::vector<objstore::PropVal>& props) {
  std::vector<PropertyId> ids;
  for (const auto& p : props) ids.push_back(p.Number());
  return ids;
}

TEST(Schema, NewRecordsCarryKindThenParentThenTheTemplate) {
  const RecordTemplates templates(42);
  // Property 99 comes first, followed by 98 for kinds that have a parent. The rest follows
  // template order, which is not numeric: 212 stands before 200.
  EXPECT_EQ(Ids(templates.NewRecord(Kind::Booking)),
            (std::vector<PropertyId>{99, 212, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210,
                                     211, 213, 250, 251, 214}));
  EXPECT_EQ(Ids(templates.NewRecord(Kind::TravelExpense)),
            (std::vector<PropertyId>{99, 98, 420, 421, 422, 424, 425, 426, 427, 428, 429, 430, 431}));
  EXPECT_EQ(Ids(templates.NewRecord(Kind::LookupEntry)), (std::vector<PropertyId>{99, 98, 102}));
  EXPECT_EQ(Ids(templates.NewRecord(Kind::CurrencyFactor)), (std::vector<PropertyId>{99, 98, 371, 370}));
  EXPECT_EQ(Ids(templates.NewRecord(Kind::PlannedPayment)),
            (std::vector<PropertyId>{99, 302, 300, 301, 303, 304, 305, 306, 307, 308, 309, 310, 213, 312}));

  // Sizes count template properties only. Booking has 18 numbers above, less the kind, which makes
  // 17; TravelExpense has 13, less kind and parent, which makes 11.
  const std::pair<Kind, std::size_t> sizes[] = {
      {Kind::LookupTable, 1}, {Kind::LookupEntry, 1},      {Kind::Booking, 17},
      {Kind::PlannedPayment, 13}, {Kind::CurrencySettings, 6}, {Kind::CurrencyFactor, 2},
      {Kind::Trip, 18},       {Kind::TravelExpense, 11},   {Kind::BudgetLimit, 4}};
  for (auto [kind, size] : sizes) EXPECT_EQ(templates.Of(kind).size(), size);
}

TEST(Schema, TemplateDefaultsAreEmptyZeroAndTheStartDate) {
  // An arbitrary non-zero date, so that a date default cannot be mistaken for a plain zero.
  const RecordTemplates templates(777);
  for (const KindDef& kind : AllKinds()) {
    const auto& values = templates.Of(kind.kind);
    std::set<PropertyId> seen;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto& value = values[i];
      EXPECT_TRUE(seen.insert(value.Number()).second) << kind.name << " repeats " << value.Number();
      // Templates and kind definitions are matched by position, so both lists must keep the same
      // order.
      EXPECT_EQ(value.propid, PropidOf(kind.properties[i]));
      EXPECT_TRUE(value.text.empty());
      switch (value.Type()) {
        case objstore::CEVT_FILETIME: EXPECT_EQ(value.number, 777u); break;
        // DecodeDouble returns an empty optional for a malformed blob, and that does not equal
        // 0.0, so this also checks the blob's length.
        case objstore::CEVT_BLOB: EXPECT_EQ(DecodeDouble(value.blob), 0.0); break;
        default: EXPECT_EQ(value.number, 0u);
      }
    }
  }
}

TEST(Schema, DoublesAreEightLittleEndianBytes) {
  // 12.5 is 1.5625 times 2 to the power 3, so its top bytes are 0x40 and 0x29. Little-endian order
  // puts them last.
  EXPECT_EQ(EncodeDouble(12.5), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0x29, 0x40}));
  EXPECT_EQ(DecodeDouble(EncodeDouble(-0.01)), -0.01);
  const std::vector<std::uint8_t> seven(7), nine(9);
  EXPECT_FALSE(DecodeDouble(seven));
  EXPECT_FALSE(DecodeDouble(nine));
}

TEST(Schema, ReferenceRulesNameTemplatePropertiesOfKnownTables) {
  // An assertion that stops the test, because the next lines index rules 0 and 8.
  ASSERT_EQ(ReferenceRules().size(), 9u);
  EXPECT_EQ(ReferenceRules()[0].property, booking::ExpenseTypeId);
  EXPECT_EQ(ReferenceRules()[8].kind, Kind::CurrencyFactor);
  const auto tables = LookupTableNumbers();
  for (const ReferenceRule& rule : ReferenceRules()) {
    const PropertyDef* property = FindProperty(rule.kind, rule.property);
    // Stops here on an unknown property, since the pointer is dereferenced next.
    ASSERT_NE(property, nullptr) << rule.property;
    EXPECT_EQ(property->type, PropertyType::UInt32);
    EXPECT_NE(std::find(tables.begin(), tables.end(), rule.table), tables.end());
  }
  EXPECT_EQ(FindKind(3), nullptr);
}

}  // namespace
}  // namespace store
