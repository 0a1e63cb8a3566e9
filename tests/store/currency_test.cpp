/*
 * Checks amount parsing and formatting, currency code extraction, guarded division, and the stored
 * currency settings and conversion factors. The text and arithmetic tests need no store, while the
 * CurrencyTest cases run on the fixture's fresh database and reach it through its StoreAccess.
 * Those cases first write a state, either with the functions under test or straight into the
 * database, and then read the effect back. Writing directly is how they produce states such as a
 * duplicate pair or a settings record that has vanished.
 */
#include "store/currency.h"

#include <gtest/gtest.h>

#include "platform/sys/text.h"
#include "store/amount_text.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"
#include "tests/store/store_fixture.h"

namespace store {
namespace {

constexpr CEOID kEuro = 501, kDollar = 502, kFranc = 503;
// One day in 100-nanosecond ticks: 86,400 seconds times 10,000,000.
constexpr sys::FileTime kDay = 864'000'000'000ull;

class CurrencyTest : public StoreFixture {
 protected:
  // Counts the factor records of all currency pairs together, so a duplicate that a lookup by pair
  // would hide still shows up.
  int CountFactors() {
    int count = 0;
    for (RecordCursor cursor(*database, Kind::CurrencyFactor); !cursor.AtEnd(); cursor.Advance()) ++count;
    return count;
  }

};

TEST(AmountText, ParseFormatAndCheck) {
  // Parsing is lenient and checking is strict. ParseAmount keeps the number read before the first
  // character that does not fit, so "1.2.3" gives 1.2 and "12a" gives 12, while CheckAmountText
  // refuses both. A minus sign or a leading blank also parses but fails the check; empty text
  // passes and counts as zero.
  const struct {
    const char16_t* text;
    double value;
    bool passes;
  } cases[] = {
      {u"12,5", 12.5, true},    {u"12.5", 12.5, true},  {u"", 0.0, true},
      {u"1.2.3", 1.2, false},   {u"1,2.3", 1.2, false}, {u"-5", -5.0, false},
      {u"abc", 0.0, false},     {u"12a", 12.0, false},  {u" 7", 7.0, false},
      {u"1,23456", 1.23456, true},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ParseAmount(c.text), c.value) << sys::ToUtf8(c.text);
    EXPECT_EQ(CheckAmountText(c.text), c.passes) << sys::ToUtf8(c.text);
  }
  EXPECT_EQ(FormatAmount(12.5), u"12.50");
  EXPECT_EQ(FormatAmount(ParseAmount(u"1,23456")), u"1.23");
  // 1e300 has 301 digits before the point; the point and two decimals make 304 characters.
  EXPECT_EQ(FormatAmount(1e300).size(), 304u);
}

TEST(ExtractCurrencyCode, ParenthesesRules) {
  // The code is the trimmed text between the first "(" and the next ")", or the end of the text if
  // nothing closes it. Without parentheses the whole text is the code.
  const struct {
    const char16_t* text;
    const char16_t* code;
  } cases[] = {
      {u"Euro (EUR)", u"EUR"},  {u"Dollar", u"Dollar"}, {u"Franc ( CHF ", u"CHF"},
      {u"Yen ( JPY ) x", u"JPY"}, {u"", u""},         {u"A (B) (C)", u"B"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractCurrencyCode(c.text), c.code) << sys::ToUtf8(c.text);
}

TEST(DivideByFactor, ZeroNeverDivides) {
  EXPECT_EQ(DivideByFactor(110.0, 0.0), std::nullopt);
  EXPECT_DOUBLE_EQ(*DivideByFactor(110.0, 1.1), 100.0);
}

TEST_F(CurrencyTest, SettingsAreCreatedReadAndWrittenThroughTheCache) {
  EXPECT_FALSE(CurrencySettingsExist(*access));
  EXPECT_EQ(ReadCurrencySettings(*access).status, SettingsStatus::kMissing);
  const CEOID settings = CreateCurrencySettings(*access);
  ASSERT_NE(settings, 0u);
  const SettingsRead fresh = ReadCurrencySettings(*access);
  ASSERT_EQ(fresh.status, SettingsStatus::kOk);
  EXPECT_EQ(fresh.values.base, 0u);
  EXPECT_EQ(fresh.values.replacement_from, kStartDate);

  const CurrencySettingsValues written{kEuro, true, 5 * kDay, 9 * kDay, kFranc, kDollar};
  ASSERT_TRUE(WriteCurrencySettings(*access, written));
  // A second, empty cache holds nothing from the first run, so what it reads must have reached the
  // database.
  RunCache otherRun;
  StoreAccess other{*database, templates, otherRun};
  EXPECT_TRUE(CurrencySettingsExist(other));
  EXPECT_EQ(ReadCurrencySettings(other).values.last_shown, kDollar);

  // The record is removed behind the cache's back. The same access then reports kUnreadable, not
  // kMissing, and a write fails instead of creating a new record.
  database->DeleteRecord(settings);
  EXPECT_EQ(ReadCurrencySettings(*access).status, SettingsStatus::kUnreadable);
  EXPECT_FALSE(WriteCurrencySettings(*access, written));
}

TEST_F(CurrencyTest, EntryCurrencyBoundsAreInclusive) {
  CreateCurrencySettings(*access);
  WriteCurrencySettings(*access, {kEuro, true, 10 * kDay, 20 * kDay, kFranc, 0});
  const struct {
    sys::FileTime date;
    bool replaced;
  } cases[] = {{10 * kDay, true}, {15 * kDay, true}, {20 * kDay, true},
               {9 * kDay, false}, {21 * kDay, false}};
  for (const auto& c : cases)
    EXPECT_EQ(GetEntryCurrency(*access, c.date).has_value(), c.replaced) << c.date / kDay;
  // Day 15 lies inside the range, so the cleared flag alone, and below it the zero replacement
  // currency alone, must turn the replacement off.
  WriteCurrencySettings(*access, {kEuro, false, 10 * kDay, 20 * kDay, kFranc, 0});
  EXPECT_EQ(GetEntryCurrency(*access, 15 * kDay), std::nullopt);
  WriteCurrencySettings(*access, {kEuro, true, 10 * kDay, 20 * kDay, 0, 0});
  EXPECT_EQ(GetEntryCurrency(*access, 15 * kDay), std::nullopt);
}

TEST_F(CurrencyTest, MissingFactorIsCreatedOnceAsOneAndSavesUpdateEveryPairRecord) {
  const FactorLookup first = GetConversionFactor(*access, kEuro, kDollar);
  EXPECT_EQ(first.status, FactorStatus::kCreated);
  EXPECT_DOUBLE_EQ(first.factor, 1.0);
  EXPECT_EQ(GetConversionFactor(*access, kEuro, kDollar).status, FactorStatus::kFound);
  EXPECT_EQ(CountFactors(), 1);

  // Added directly to the database, because a lookup would find the existing pair and create
  // nothing.
  BudgetRecord duplicate = BudgetRecord::New(templates, Kind::CurrencyFactor);
  duplicate.SetParentId(kEuro);
  duplicate.SetUInt32(currency_factor::CurrencyId, kDollar);
  duplicate.SetDouble(currency_factor::Factor, 3.0);
  database->AddRecord(duplicate);
  EXPECT_DOUBLE_EQ(GetConversionFactor(*access, kEuro, kDollar).factor, 3.0);

  // Both records of the pair must change; a leftover 1.0 or 3.0 could otherwise be the one a later
  // read picks. The count stays at 2.
  ASSERT_TRUE(SaveFactor(*access, kEuro, kDollar, ParseAmount(u"1,23456")));
  EXPECT_EQ(CountFactors(), 2);
  EXPECT_DOUBLE_EQ(LoadFactors(*database, kEuro).at(kDollar), 1.23456);
  // Factors hang under the currency converted from, so the pair is not visible from the dollar
  // side.
  EXPECT_TRUE(LoadFactors(*database, kDollar).empty());
  EXPECT_TRUE(LoadFactors(*database, 0).empty());
}

}  // namespace
}  // namespace store
