/*
 * Reads the limit records into a map by scope, table and entry, and writes or removes the limit of
 * one such key. LimitMap is a snapshot: a later WriteLimit does not change it, so callers read a
 * new one to see the result. WriteLimit takes one of three ways: delete every record of the key,
 * change a known record, or add a new one.
 */
#include "device/bookings/budget_limits.h"

#include <cmath>
#include <functional>
#include <vector>

#include "platform/objstore/transaction_scope.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"

namespace bookings {
namespace {

namespace field = store::budget_limit;

LimitKey KeyOf(const store::BudgetRecord& record) {
  return {record.GetUInt32(field::LimitScopeId), record.GetUInt32(field::LimitTableId),
          record.GetUInt32(field::LimitEntryId)};
}

// Collects the ids first and deletes afterwards, so the walk never runs over records that are
// being removed. Having no match is a success.
bool DeleteAll(store::BudgetDatabase& database, const LimitKey& key) {
  std::vector<store::CEOID> records;
  store::RecordCursor walk(database, store::Kind::BudgetLimit);
  for (; !walk.AtEnd(); walk.Advance()) {
    if (KeyOf(walk.Current()) == key) records.push_back(walk.Current().ObjectId());
  }
  if (walk.error() != 0) return false;  // an unseen duplicate could come back
  if (records.empty()) return true;
  objstore::TransactionScope transaction(database);
  if (!transaction.ok()) return false;
  for (store::CEOID record : records) {
    // Leaving without Commit abandons the deletions already made in this loop.
    if (!store::DeleteRecordOfKind(database, store::Kind::BudgetLimit, record)) return false;
  }
  return transaction.Commit();
}

}  // namespace

std::size_t LimitKeyHash::operator()(const LimitKey& key) const {
  const std::hash<std::uint64_t> hash;
  // Scope and table fill the two halves of one 64-bit value: scope 2 and table 5 give 0x200000005.
  // The factor 31 keeps equal hashes of the pair and the entry from cancelling out in the xor.
  return hash((std::uint64_t{key.scope} << 32) ^ key.table) ^ (hash(key.entry) * 31);
}

LimitMap LimitMap::Read(store::BudgetDatabase& database) {
  LimitMap map;
  for (store::RecordCursor walk(database, store::Kind::BudgetLimit); !walk.AtEnd(); walk.Advance()) {
    const store::BudgetRecord& record = walk.Current();
    const double amount = record.GetDouble(field::LimitAmount);
    // try_emplace leaves an existing key alone, which is what makes the first record win. An
    // unreadable amount becomes 0 but keeps its record id, so a later edit reuses that record.
    map.limits_.try_emplace(KeyOf(record),
                            StoredLimit{record.ObjectId(), std::isfinite(amount) ? amount : 0});
  }
  return map;
}

// The pointer refers into the map and is valid only as long as the map is.
const StoredLimit* LimitMap::Find(const LimitKey& key) const {
  const auto found = limits_.find(key);
  return found == limits_.end() ? nullptr : &found->second;
}

double LimitMap::AmountOf(const LimitKey& key) const {
  const StoredLimit* limit = Find(key);
  return limit ? limit->amount : 0;
}

LimitWrite WriteLimit(store::StoreAccess& access, const LimitKey& key, store::CEOID record,
                      double amount) {
  store::BudgetDatabase& database = access.database;
  // `record` is not used here: the key alone selects what is deleted.
  if (amount == 0) return DeleteAll(database, key) ? LimitWrite::kDone : LimitWrite::kChangeFailed;
  if (record != 0) {
    store::BudgetRecord limit;
    limit.LoadRecord(record, store::LoadBy::ObjectId, database, store::Kind::BudgetLimit);
    if (limit.ObjectId() == 0 || !limit.SetDouble(field::LimitAmount, amount) ||
        !database.UpdateRecord(limit)) {
      return LimitWrite::kChangeFailed;
    }
    return LimitWrite::kDone;
  }
  // The record is filled in memory and stored by a single AddRecord, whose 0 means failure.
  store::BudgetRecord limit = store::BudgetRecord::New(access.templates, store::Kind::BudgetLimit);
  limit.SetUInt32(field::LimitTableId, key.table);
  limit.SetUInt32(field::LimitScopeId, key.scope);
  limit.SetUInt32(field::LimitEntryId, key.entry);
  limit.SetDouble(field::LimitAmount, amount);
  return database.AddRecord(limit) != 0 ? LimitWrite::kDone : LimitWrite::kCreateFailed;
}

}  // namespace bookings
