#pragma once
// The budget limits (`BudgetLimit`, kind 70): a limit belongs to one entry
// of a table within a scope, the table's `LookupTable` record for accounts,
// income and expense types, the trip for travel budgets (whose table is the
// expense types'). The limit of an entry is the `LimitAmount` of the first
// record in store order whose scope, table and entry match; duplicates, which
// a restore can bring, are ignored. No record, or a limit of 0, means no
// limit. A record without a readable amount (missing, or not a finite
// number) reads 0.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "store/store_access.h"

namespace bookings {

struct LimitKey {
  store::CEOID scope = 0;
  store::CEOID table = 0;
  store::CEOID entry = 0;
  bool operator==(const LimitKey&) const = default;
};

struct LimitKeyHash {
  std::size_t operator()(const LimitKey& key) const;
};

struct StoredLimit {
  store::CEOID record = 0;  // the first matching record
  double amount = 0;
};

// Every limit record, read in one walk, by key.
class LimitMap {
 public:
  static LimitMap Read(store::BudgetDatabase& database);
  // The first record of `key`; nullptr when there is none.
  const StoredLimit* Find(const LimitKey& key) const;
  // The limit of `key`; 0 when none.
  double AmountOf(const LimitKey& key) const;

 private:
  std::unordered_map<LimitKey, StoredLimit, LimitKeyHash> limits_;
};

enum class LimitWrite : std::uint8_t { kDone, kCreateFailed, kChangeFailed };

// Sets the limit of `key` to `amount`. 0 deletes every record of the key in
// one transaction (so that no older duplicate can come back); a failure
// deletes none and answers kChangeFailed. Otherwise the record `record` (the
// first one of the key when the user began, 0 when there was none) takes the
// amount: kChangeFailed when it has vanished or cannot be written; without a
// record a new, complete one is written in one step (kCreateFailed when that
// fails, leaving nothing behind).
LimitWrite WriteLimit(store::StoreAccess& access, const LimitKey& key, store::CEOID record,
                      double amount);

}  // namespace bookings
