// Seeking, reading and writing the records of an open database.
#include <sqlite3.h>

#include <algorithm>

#include "platform/objstore/errors.h"
#include "platform/objstore/object_store.h"
#include "platform/objstore/prop_codec.h"

namespace objstore {
namespace {

// Applies a write over an existing record: each property replaces the first
// one with its property id, or is appended; CEDB_PROPDELETE removes it.
void MergeProps(std::vector<PropVal>& record, std::span<const PropVal> changes) {
  for (const PropVal& change : changes) {
    auto it = std::find_if(record.begin(), record.end(),
                           [&](const PropVal& p) { return p.propid == change.propid; });
    if (change.flags & CEDB_PROPDELETE) {
      if (it != record.end()) record.erase(it);
    } else if (it != record.end()) {
      *it = change;
      it->flags = 0;
    } else {
      record.push_back(change);
      record.back().flags = 0;
    }
  }
}

}  // namespace

// Each query reads (oid, missing flag, key) of one row in the active order.
// Slot -1 orders by object id alone; a sort slot s orders by (m<s>, k<s>, oid)
// over the partial index of that slot.
void ObjectStore::BuildQueries() {
  sql_.clear();
  for (int slot = -1; slot < static_cast<int>(kMaxSortOrders); ++slot) {
    const std::string s = std::to_string(slot);
    const bool sorted = slot >= 0;
    const std::string m = sorted ? "m" + s : "0", k = sorted ? "k" + s : "0";
    const std::string select = "SELECT oid, " + m + ", " + k + " FROM records WHERE db = :db" +
                               (sorted ? " AND " + m + " IS NOT NULL" : "");
    const std::string asc = sorted ? " ORDER BY " + m + ", " + k + ", oid" : " ORDER BY oid";
    const std::string desc =
        sorted ? " ORDER BY " + m + " DESC, " + k + " DESC, oid DESC" : " ORDER BY oid DESC";
    const std::string tuple = sorted ? "(" + m + ", " + k + ", oid)" : "oid";
    const std::string here = sorted ? "(:m, :k, :oid)" : ":oid";
    const std::string page = " LIMIT 1 OFFSET :n";
    std::vector<std::string> queries(kQueryCount);
    queries[kFirst] = select + asc + page;
    queries[kLast] = select + desc + page;
    queries[kAfter] = select + " AND " + tuple + " > " + here + asc + page;
    queries[kBefore] = select + " AND " + tuple + " < " + here + desc + page;
    queries[kEqual] = select + " AND " + m + " = 0 AND " + k + " = :k" + asc + " LIMIT 1";
    queries[kAt] = select + " AND oid = :oid";
    sql_.push_back(std::move(queries));
  }
}

// Runs one positioning query. On a row the position moves there and its
// object id is returned; otherwise the position stands past the last record.
CEOID ObjectStore::MoveTo(OpenDb& open, Query query, std::int64_t value, const SortKey* equal) {
  StatementUse use = Prepare(sql_[open.slot + 1][query]);
  Statement& row = *use;
  row.Bind(":db", std::int64_t{open.db});
  row.Bind(query == kAt ? ":oid" : ":n", value);
  if (query == kAfter || query == kBefore) {
    open.current.key.BindTo(row);
    row.Bind(":oid", std::int64_t{open.current.oid});
  }
  if (equal) equal->BindTo(row);
  const int step = row.Step();
  if (step != SQLITE_ROW) {
    open.atEnd = true;
    return step == SQLITE_DONE ? Fail(ERROR_NO_MORE_ITEMS) : FailSql();
  }
  open.atEnd = false;
  open.current.oid = static_cast<CEOID>(row.Int(0));
  open.current.key = SortKey::FromRow(row, 1);
  lastError_ = ERROR_SUCCESS;
  return open.current.oid;
}

CEOID ObjectStore::Seek(DbHandle handle, SeekType type, std::int64_t value) {
  OpenDb* open = Find(handle);
  if (!open) return 0;
  switch (type) {
    case CEDB_SEEK_CEOID:
      return MoveTo(*open, kAt, value);
    case CEDB_SEEK_BEGINNING:
      if (value >= 0) return MoveTo(*open, kFirst, value);
      break;
    case CEDB_SEEK_END:
      if (value <= 0) return MoveTo(*open, kLast, -value);
      break;
    case CEDB_SEEK_CURRENT:
      if (open->atEnd) {
        if (value < 0) return MoveTo(*open, kLast, -value - 1);
        break;
      }
      if (value > 0) return MoveTo(*open, kAfter, value - 1);
      if (value < 0) return MoveTo(*open, kBefore, -value - 1);
      return MoveTo(*open, kAt, open->current.oid);
    default:
      return Fail(ERROR_INVALID_PARAMETER);
  }
  open->atEnd = true;
  return Fail(ERROR_NO_MORE_ITEMS);
}

CEOID ObjectStore::SeekValue(DbHandle handle, SeekType type, const PropVal& value) {
  OpenDb* open = Find(handle);
  if (!open) return 0;
  if (open->slot < 0 || open->sortOrders[open->slot].propid != value.propid)
    return Fail(ERROR_INVALID_PARAMETER);
  const SortKey wanted = SortKey::Of(value);
  if (type == CEDB_SEEK_VALUEFIRSTEQUAL) return MoveTo(*open, kEqual, 0, &wanted);
  if (type != CEDB_SEEK_VALUENEXTEQUAL) return Fail(ERROR_INVALID_PARAMETER);
  if (open->atEnd) return Fail(ERROR_NO_MORE_ITEMS);
  // One step forward; the walk of equal values ends at the first other value.
  if (MoveTo(*open, kAfter, 0) == 0) return 0;
  if (open->current.key == wanted) return open->current.oid;
  open->atEnd = true;
  return Fail(ERROR_NO_MORE_ITEMS);
}

CEOID ObjectStore::ReadRecord(DbHandle handle, std::vector<PropVal>& props) {
  props.clear();
  OpenDb* open = Find(handle);
  if (!open) return 0;
  if (open->atEnd) return Fail(ERROR_NO_MORE_ITEMS);
  StatementUse read = Prepare("SELECT props FROM records WHERE oid = :oid AND db = :db");
  read->Bind(":oid", std::int64_t{open->current.oid});
  read->Bind(":db", std::int64_t{open->db});
  const int step = read->Step();
  if (step != SQLITE_ROW) return step == SQLITE_DONE ? Fail(ERROR_KEY_DELETED) : FailSql();
  if (!DecodeProps(read->Blob(0), props)) return Fail(ERROR_INVALID_DATA);
  lastError_ = ERROR_SUCCESS;
  return open->current.oid;
}

CEOID ObjectStore::WriteRecord(DbHandle handle, CEOID oid, std::span<const PropVal> props) {
  OpenDb* open = Find(handle);
  if (!open) return 0;
  if (props.empty()) return Fail(ERROR_NO_DATA);
  for (const PropVal& prop : props)
    if (!IsKnownValueType(prop.Type())) return Fail(ERROR_INVALID_PARAMETER);

  Transaction transaction(db_);
  if (!transaction.ok()) return FailSql();
  std::vector<PropVal> merged;
  if (oid == 0) {
    oid = NextOid();
    if (oid == 0) return 0;
    merged.assign(props.begin(), props.end());
    for (PropVal& prop : merged) prop.flags = 0;
  } else {
    StatementUse read = Prepare("SELECT props FROM records WHERE oid = :oid AND db = :db");
    read->Bind(":oid", std::int64_t{oid});
    read->Bind(":db", std::int64_t{open->db});
    if (read->Step() != SQLITE_ROW) return Fail(ERROR_INVALID_PARAMETER);
    if (!DecodeProps(read->Blob(0), merged)) return Fail(ERROR_INVALID_DATA);
    MergeProps(merged, props);
  }
  {
    StatementUse write = Prepare(
        "INSERT OR REPLACE INTO records(oid, db, m0, k0, m1, k1, m2, k2, m3, k3, props)"
        " VALUES(:oid, :db, :m0, :k0, :m1, :k1, :m2, :k2, :m3, :k3, :props)");
    write->Bind(":oid", std::int64_t{oid});
    write->Bind(":db", std::int64_t{open->db});
    static constexpr const char* kColumns[kMaxSortOrders][2] = {
        {":m0", ":k0"}, {":m1", ":k1"}, {":m2", ":k2"}, {":m3", ":k3"}};
    for (std::size_t i = 0; i < open->sortOrders.size(); ++i) {
      SortKey::Find(merged, open->sortOrders[i].propid).BindTo(*write, kColumns[i][0], kColumns[i][1]);
    }
    const std::string encoded = EncodeProps(merged);
    write->BindBlob(":props", encoded);
    if (write->Step() != SQLITE_DONE) return FailSql();
  }
  if (!transaction.Commit()) return FailSql();
  lastError_ = ERROR_SUCCESS;
  return oid;
}

bool ObjectStore::DeleteRecord(DbHandle handle, CEOID oid) {
  OpenDb* open = Find(handle);
  if (!open) return false;
  StatementUse remove = Prepare("DELETE FROM records WHERE oid = :oid AND db = :db");
  remove->Bind(":oid", std::int64_t{oid});
  remove->Bind(":db", std::int64_t{open->db});
  if (remove->Step() != SQLITE_DONE) return FailSql();
  if (sqlite3_changes(db_) == 0) return Fail(ERROR_INVALID_PARAMETER);
  lastError_ = ERROR_SUCCESS;
  return true;
}

}  // namespace objstore
