/*
 * Keeps the currency settings record and the conversion factors between pairs of currencies. The
 * id of the settings record is remembered in the access cache: CurrencySettingsExist and
 * CreateCurrencySettings fill it, and reading and writing load the record through it. Factors are
 * found by walking all factor records, and a pair that has none gets one with the value 1.0 on its
 * first lookup.
 */
#include "store/currency.h"

#include "store/amount_text.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"

namespace store {
namespace {

namespace cs = currency_settings;
namespace cf = currency_factor;

// The base currency is the factor record's parent, so the pair has a direction: A to B and B to A
// are different records.
bool IsPair(const BudgetRecord& factor, CEOID base, CEOID currency) {
  return factor.ParentId() == base && factor.GetUInt32(cf::CurrencyId) == currency;
}

// The remembered settings record; empty when none is known or it cannot be loaded.
BudgetRecord LoadSettings(StoreAccess& access) {
  BudgetRecord record;
  if (access.cache.currency_settings != 0)
    record.LoadRecord(access.cache.currency_settings, LoadBy::ObjectId, access.database,
                      Kind::CurrencySettings);
  return record;
}

}  // namespace

bool CurrencySettingsExist(StoreAccess& access) {
  CEOID last = 0;
  // With several settings records, the last in walk order is the one remembered.
  for (RecordCursor cursor(access.database, Kind::CurrencySettings); !cursor.AtEnd(); cursor.Advance())
    last = cursor.Current().ObjectId();
  if (last != 0) access.cache.currency_settings = last;
  return last != 0;
}

CEOID CreateCurrencySettings(StoreAccess& access) {
  const CEOID created = NewRecord(access.database, access.templates, Kind::CurrencySettings);
  if (created != 0) access.cache.currency_settings = created;
  return created;
}

SettingsRead ReadCurrencySettings(StoreAccess& access) {
  if (access.cache.currency_settings == 0 && !CurrencySettingsExist(access))
    return {SettingsStatus::kMissing, {}};
  const BudgetRecord record = LoadSettings(access);
  // A remembered id that no longer loads gives kUnreadable; no new search is made and the cache
  // keeps the id.
  if (record.ObjectId() == 0) return {SettingsStatus::kUnreadable, {}};
  return {SettingsStatus::kOk,
          {record.GetUInt32(cs::BaseCurrencyId), record.GetUInt16(cs::ReplacementActive) != 0,
           record.GetFileTime(cs::ReplacementFrom), record.GetFileTime(cs::ReplacementTo),
           record.GetUInt32(cs::ReplacementCurrencyId), record.GetUInt32(cs::LastCurrencyId)}};
}

bool WriteCurrencySettings(StoreAccess& access, const CurrencySettingsValues& values) {
  // Unlike reading, writing does not search for the record. The cache must already hold its id, or
  // the result is false.
  BudgetRecord record = LoadSettings(access);
  if (record.ObjectId() == 0) return false;
  record.SetUInt32(cs::BaseCurrencyId, values.base);
  record.SetUInt16(cs::ReplacementActive, values.replacement_active ? 1 : 0);
  record.SetFileTime(cs::ReplacementFrom, values.replacement_from);
  record.SetFileTime(cs::ReplacementTo, values.replacement_to);
  record.SetUInt32(cs::ReplacementCurrencyId, values.replacement);
  record.SetUInt32(cs::LastCurrencyId, values.last_shown);
  return access.database.UpdateRecord(record);
}

std::optional<CEOID> GetEntryCurrency(StoreAccess& access, sys::FileTime date) {
  const SettingsRead read = ReadCurrencySettings(access);
  const CurrencySettingsValues& v = read.values;
  if (read.status != SettingsStatus::kOk || !v.replacement_active || v.replacement == 0)
    return std::nullopt;
  // Both ends of the period count. The comparison uses the full time value, so a date equal to the
  // end still passes and one tick later does not.
  if (sys::CompareFileTime(date, v.replacement_from) < 0 ||
      sys::CompareFileTime(date, v.replacement_to) > 0) {
    return std::nullopt;
  }
  return v.replacement;
}

FactorLookup GetConversionFactor(StoreAccess& access, CEOID base, CEOID currency) {
  std::optional<double> found;
  // The walk does not stop at a match, so with duplicates the last one decides.
  for (RecordCursor cursor(access.database, Kind::CurrencyFactor); !cursor.AtEnd(); cursor.Advance())
    if (IsPair(cursor.Current(), base, currency)) found = cursor.Current().GetDouble(cf::Factor);
  if (found) return {*found, FactorStatus::kFound};
  // A lookup can therefore write to the store. The caller gets 1.0 even if that write fails, and
  // only the status tells the difference.
  const bool created = SaveFactor(access, base, currency, 1.0);
  return {1.0, created ? FactorStatus::kCreated : FactorStatus::kCreateFailed};
}

std::map<std::uint32_t, double> LoadFactors(BudgetDatabase& database, CEOID base) {
  std::map<std::uint32_t, double> factors;
  for (RecordCursor cursor(database, Kind::CurrencyFactor); !cursor.AtEnd(); cursor.Advance()) {
    const BudgetRecord& record = cursor.Current();
    // A later duplicate overwrites an earlier one, which agrees with GetConversionFactor.
    if (record.ParentId() == base) factors[record.GetUInt32(cf::CurrencyId)] = record.GetDouble(cf::Factor);
  }
  return factors;
}

// Collects first, then writes: the walk and the writes share the database's one position.
bool SaveFactor(StoreAccess& access, CEOID base, CEOID currency, double factor) {
  std::vector<BudgetRecord> matches;
  for (RecordCursor cursor(access.database, Kind::CurrencyFactor); !cursor.AtEnd(); cursor.Advance())
    if (IsPair(cursor.Current(), base, currency)) matches.push_back(cursor.Current());
  if (matches.empty()) {
    BudgetRecord record = BudgetRecord::New(access.templates, Kind::CurrencyFactor);
    record.SetParentId(base);
    record.SetUInt32(cf::CurrencyId, currency);
    record.SetDouble(cf::Factor, factor);
    return access.database.AddRecord(record) != 0;
  }
  // Every duplicate gets the new factor, so it does not matter which one a later walk ends on.
  for (BudgetRecord& record : matches) {
    record.SetDouble(cf::Factor, factor);
    access.database.UpdateRecord(record);
  }
  return true;
}

std::optional<double> DivideByFactor(double amount, double factor) {
  // Zero is also what GetDouble answers for a missing or damaged factor, so such a record yields
  // no amount.
  if (factor == 0.0) return std::nullopt;
  return amount / factor;
}

std::u16string ExtractCurrencyCode(std::u16string_view entryText) {
  const std::size_t open = entryText.find(u'(');
  // Text without "(" comes back whole and untrimmed.
  if (open == std::u16string_view::npos) return std::u16string(entryText);
  std::u16string_view code = TrimBlanks(entryText.substr(open + 1));
  // For "Euro (EUR)" the text after "(" is "EUR)", and cutting at index 3 leaves "EUR". Without a
  // ")" the find gives npos and the rest of the text is kept.
  code = code.substr(0, code.find(u')'));
  return std::u16string(TrimBlanks(code));
}

}  // namespace store
