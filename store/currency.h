// Currencies: the one `CurrencySettings` record (base currency, replacement
// period), the `CurrencyFactor` records (units of a currency per unit of a
// base currency) and the conversions of amounts. Nothing here shows anything:
// results carry what happened so that the caller tells the user.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/clock.h"
#include "store/store_access.h"

namespace store {

// True when a `CurrencySettings` record exists; the last one met in the scan
// is remembered in the cache.
bool CurrencySettingsExist(StoreAccess& access);

// A new `CurrencySettings` record (every number 0, both dates the program's
// start day), remembered in the cache; 0 when it cannot be created.
CEOID CreateCurrencySettings(StoreAccess& access);

struct CurrencySettingsValues {
  CEOID base = 0;
  bool replacement_active = false;
  sys::FileTime replacement_from = 0;
  sys::FileTime replacement_to = 0;
  CEOID replacement = 0;
  CEOID last_shown = 0;
};

enum class SettingsStatus { kOk, kMissing, kUnreadable };
struct SettingsRead {
  SettingsStatus status;
  CurrencySettingsValues values;  // meaningful with kOk
};
// The settings record's values: kMissing when none exists, kUnreadable when
// the remembered record can no longer be read.
SettingsRead ReadCurrencySettings(StoreAccess& access);
// Writes every value over the remembered record; false when it cannot be read or written.
bool WriteCurrencySettings(StoreAccess& access, const CurrencySettingsValues& values);

// The replacement currency when the replacement is in force, set, and `date`
// lies in its period (both bounds inclusive); nullopt otherwise.
std::optional<CEOID> GetEntryCurrency(StoreAccess& access, sys::FileTime date);

enum class FactorStatus { kFound, kCreated, kCreateFailed };
struct FactorLookup {
  double factor;  // 1.0 unless a record was found
  FactorStatus status;
};
// The factor of `currency` for `base`: the last matching record in store
// order; when none matches, a record with factor 1 is created for the pair.
FactorLookup GetConversionFactor(StoreAccess& access, CEOID base, CEOID currency);

// Every factor of `base`, by currency entry (the last record wins).
std::map<std::uint32_t, double> LoadFactors(BudgetDatabase& database, CEOID base);
// Writes `factor` into every record of the pair, or creates one; false when
// creating fails.
bool SaveFactor(StoreAccess& access, CEOID base, CEOID currency, double factor);

// amount / factor; nullopt for a factor of 0 (the caller keeps the amount unconverted).
std::optional<double> DivideByFactor(double amount, double factor);

// The code of a currency entry text: the text itself without "(", else what
// follows the first "(" up to the first ")", trimmed. "Euro (EUR)" -> "EUR".
std::u16string ExtractCurrencyCode(std::u16string_view entryText);

}  // namespace store
