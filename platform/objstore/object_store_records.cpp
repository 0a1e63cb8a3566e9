// Seeking, reading and writing the records of an open database.
#include <sqlite3.h>

#include <algorithm>

#include "platform/objstore/errors.h"
#include "platform/objstore/object_store_impl.h"
#include "platform/objstore/prop_codec.h"
#include "platform/objstore/sqlite_statement.h"

namespace objstore {
namespace {

// The LIMIT of a forward query. It counts the row landed on, so a full page gives one current row
// and 63 rows of read-ahead.
constexpr std::int64_t kReadAhead = 64;
constexpr std::int64_t kMaxSeekValue = 0xFFFFFFFF;
constexpr auto kReadAheadLifetime = std::chrono::milliseconds(50);

// Applies a write over an existing record: each property replaces the first
// one with its property id, or is appended; CEDB_PROPDELETE removes it.
void MergeProps(std::vector<PropVal>& record, std::span<const PropVal> changes) {
  for (const PropVal& change : changes) {
    // The whole propid is compared, id and value type together: writing id 5 as I4 over a record
    // that holds id 5 as UI2 leaves the UI2 in place and appends a second property.
    auto it = std::find_if(record.begin(), record.end(),
                           [&](const PropVal& p) { return p.propid == change.propid; });
    if (change.flags & CEDB_PROPDELETE) {
      if (it != record.end()) record.erase(it);
      continue;
    }
    if (it == record.end()) it = record.insert(record.end(), change);
    else *it = change;
    it->flags = 0;
  }
}

}  // namespace

// Each query reads rows as (oid, missing flag, key, props) in the active
// order. Slot -1 orders by object id alone; sort slot s by (m<s>, k<s>, oid)
// over the partial index of that slot. The row after a place (m, k, oid) is
// the next oid with the same key, else the first of a greater key with the
// same missing flag, else the first with a greater flag: three index ranges
// merged in order (a row-value range would scan every row of the same key).
void ObjectStoreImpl::BuildQueries() {
  sql_.clear();
  for (int slot = -1; slot < static_cast<int>(kMaxSortOrders); ++slot) {
    const std::string s = std::to_string(slot);
    const bool sorted = slot >= 0;
    const std::string m = sorted ? "m" + s : "0", k = sorted ? "k" + s : "0";
    // SQLite uses a partial index only where the query implies the index's own WHERE clause, so
    // each sorted select repeats the IS NOT NULL test.
    const std::string select = "SELECT oid, " + m + ", " + k + ", props FROM records WHERE db = :db" +
                               (sorted ? " AND " + m + " IS NOT NULL" : "");
    // Column numbers are used because this ORDER BY also closes the UNION ALL of kAfter and must
    // sort the merged result: 2 is the missing flag, 3 the key, 1 the oid.
    const std::string asc = sorted ? " ORDER BY 2, 3, 1" : " ORDER BY oid";
    const std::string desc = sorted ? " ORDER BY 2 DESC, 3 DESC, 1 DESC" : " ORDER BY oid DESC";
    const std::string page = " LIMIT :limit OFFSET :n";
    const std::string sameKey = " AND " + m + " = :m AND " + k + " = :k AND oid ";
    std::vector<std::string> queries(kQueryCount);
    queries[kFirst] = select + asc + page;
    queries[kLast] = select + desc + page;
    queries[kAt] = select + " AND oid = :oid";
    if (sorted) {
      const std::string sameMissing = " AND " + m + " = :m AND " + k + " ";
      // From the place (flag 0, key 5, oid 12) the first part yields key 5 with oids above 12, the
      // second keys above 5, and the third the records with flag 1, which lack the sort property.
      queries[kAfter] = select + sameKey + "> :oid UNION ALL " + select + sameMissing + "> :k" +
                        " UNION ALL " + select + " AND " + m + " > :m" + asc + page;
      queries[kBefore] = select + sameKey + "< :oid UNION ALL " + select + sameMissing + "< :k" +
                         " UNION ALL " + select + " AND " + m + " < :m" + desc + page;
      // Flag 0 leaves out records without the property. Only rows of the wanted key are returned,
      // lowest oid first, so the read-ahead after this seek holds equal values alone; when it runs
      // out, StepForward goes on with kAfter.
      queries[kEqual] = select + " AND " + m + " = 0 AND " + k + " = :k" + asc + page;
    } else {
      queries[kAfter] = select + " AND oid > :oid" + asc + page;
      queries[kBefore] = select + " AND oid < :oid" + desc + page;
    }
    sql_.push_back(std::move(queries));
  }
}

// Bit slot + 1 remembers a finished index, so slot -1 uses bit 0 and slot 3 uses bit 4. IF NOT
// EXISTS covers an index that the file already has.
bool ObjectStoreImpl::EnsureIndex(int slot) {
  const unsigned bit = 1u << (slot + 1);
  if (indexed_ & bit) return true;
  const std::string sql =
      slot < 0 ? "CREATE INDEX IF NOT EXISTS records_db ON records(db, oid)"
               : "CREATE INDEX IF NOT EXISTS records_s" + std::to_string(slot) + " ON records(db, m" +
                     std::to_string(slot) + ", k" + std::to_string(slot) + ", oid) WHERE m" +
                     std::to_string(slot) + " IS NOT NULL";
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return FailSql();
  indexed_ |= bit;
  return true;
}

// A row counts as current only if no write through this store has raised writeEpoch_ since it was
// read and it is younger than the lifetime. The age limit is what bounds how long another
// process's write can go unnoticed.
bool ObjectStoreImpl::IsFresh(const Row& row) const {
  return row.writeEpoch == writeEpoch_ &&
         std::chrono::steady_clock::now() - row.readAt < kReadAheadLifetime;
}

CEOID ObjectStoreImpl::Reach(OpenDb& open, Row row) {
  open.current = std::move(row);
  open.at = OpenDb::At::Row;
  lastError_ = ERROR_SUCCESS;
  return open.current.oid;
}

// The read-ahead is dropped along with the position, because its rows are only meaningful as the
// successors of a current row.
CEOID ObjectStoreImpl::ReachEnd(OpenDb& open) {
  open.at = OpenDb::At::End;
  open.ahead.clear();
  return Fail(ERROR_NO_MORE_ITEMS);
}

// Every outcome replaces the position: a row found becomes current, while no row or an SQL error
// leaves the handle at End. Old read-ahead is cleared first, since it would not follow the new
// row.
CEOID ObjectStoreImpl::MoveTo(OpenDb& open, Query query, std::int64_t value, const SortKey* equal) {
  open.ahead.clear();
  if (!EnsureIndex(open.slot)) {
    open.at = OpenDb::At::End;
    return 0;
  }
  const bool forward = query == kFirst || query == kAfter || query == kEqual;
  StatementUse use = Prepare(sql_[open.slot + 1][query]);
  Statement& rows = *use;
  rows.Bind(":db", std::int64_t{open.db});
  rows.Bind(":limit", forward ? kReadAhead : 1);
  rows.Bind(query == kAt ? ":oid" : ":n", value);
  // The place to continue from is the remembered key and oid, not a stored row, so a walk goes on
  // correctly even after its current record was deleted.
  if (query == kAfter || query == kBefore) {
    open.current.key.BindTo(rows);
    rows.Bind(":oid", std::int64_t{open.current.oid});
  }
  if (equal) equal->BindTo(rows);

  // Taken before the first step, so the time spent fetching counts towards the age of the rows.
  const auto now = std::chrono::steady_clock::now();
  std::deque<Row> read;
  int step;
  while ((step = rows.Step()) == SQLITE_ROW) {
    const auto props = rows.Blob(3);
    read.push_back({static_cast<CEOID>(rows.Int(0)), SortKey::FromRow(rows, 1),
                    std::string(props.begin(), props.end()), now, writeEpoch_});
  }
  if (step != SQLITE_DONE) {
    open.at = OpenDb::At::End;
    return FailSql();
  }
  if (read.empty()) return ReachEnd(open);
  Row first = std::move(read.front());
  read.pop_front();
  open.ahead = std::move(read);
  return Reach(open, std::move(first));
}

// One record forward: from the read-ahead while it is fresh, else by a query.
CEOID ObjectStoreImpl::StepForward(OpenDb& open) {
  // Testing the front is enough: the rows ahead come from one query and share their time and
  // epoch. If they are stale, MoveTo discards them all and queries again from the current row.
  if (!open.ahead.empty() && IsFresh(open.ahead.front())) {
    Row next = std::move(open.ahead.front());
    open.ahead.pop_front();
    return Reach(open, std::move(next));
  }
  return MoveTo(open, kAfter, 0);
}

// A handle stands on "the first record" until it first moves.
void ObjectStoreImpl::Resolve(OpenDb& open) {
  if (open.at == OpenDb::At::Start) MoveTo(open, kFirst, 0);
}

// Turns each seek type into one positioning query with an offset. An out-of-range value or unknown
// type fails without moving, but a value of the wrong sign for its type puts the handle past the
// last record.
CEOID ObjectStoreImpl::Seek(DbHandle handle, SeekType type, std::int64_t value) {
  OpenDb* open = Find(handle);
  if (!open) return 0;
  // Counts and object ids are 32-bit on the platform; anything wider is no seek.
  if (value < -kMaxSeekValue || value > kMaxSeekValue) return Fail(ERROR_INVALID_PARAMETER);
  switch (type) {
    case CEDB_SEEK_CEOID:
      return MoveTo(*open, kAt, value);
    case CEDB_SEEK_BEGINNING:
      if (value >= 0) return MoveTo(*open, kFirst, value);
      break;
    case CEDB_SEEK_END:
      // kLast counts backwards, so 0 is the last record and -2 becomes OFFSET 2, the third from
      // the end.
      if (value <= 0) return MoveTo(*open, kLast, -value);
      break;
    case CEDB_SEEK_CURRENT:
      // Start stands for the first record, so the offset can be applied to kFirst directly without
      // reading that record first: +2 reaches the third record.
      if (open->at == OpenDb::At::Start) {
        if (value >= 0) return MoveTo(*open, kFirst, value);
        break;
      }
      if (open->at == OpenDb::At::End) {
        // End lies one past the last record, so -1 becomes offset 0, the last record itself.
        if (value < 0) return MoveTo(*open, kLast, -value - 1);
        break;
      }
      if (value == 1) return StepForward(*open);
      // kAfter already begins one record on, hence the minus one: +3 becomes OFFSET 2. Longer
      // jumps always query and do not use the read-ahead.
      if (value > 1) return MoveTo(*open, kAfter, value - 1);
      if (value < 0) return MoveTo(*open, kBefore, -value - 1);
      // An offset of 0 looks the record up again by oid, so it fails and moves to End if the
      // record is gone.
      return MoveTo(*open, kAt, open->current.oid);
    default:
      return Fail(ERROR_INVALID_PARAMETER);
  }
  return ReachEnd(*open);
}

// Only the active sort property can be sought, and its propid must match in type as well as id. A
// mismatch is refused before the position changes.
CEOID ObjectStoreImpl::SeekValue(DbHandle handle, SeekType type, const PropVal& value) {
  OpenDb* open = Find(handle);
  if (!open) return 0;
  if (open->slot < 0 || open->sortOrders[open->slot].propid != value.propid)
    return Fail(ERROR_INVALID_PARAMETER);
  const SortKey wanted = SortKey::Of(value);
  if (type == CEDB_SEEK_VALUEFIRSTEQUAL) return MoveTo(*open, kEqual, 0, &wanted);
  if (type != CEDB_SEEK_VALUENEXTEQUAL) return Fail(ERROR_INVALID_PARAMETER);
  // One step forward; the walk of equal values ends at the first other value.
  Resolve(*open);
  // The step is taken before the comparison, so a next record with another value also ends at End;
  // the handle does not return to the record it came from.
  if (open->at != OpenDb::At::Row || StepForward(*open) == 0) return ReachEnd(*open);
  if (open->current.key == wanted) return open->current.oid;
  return ReachEnd(*open);
}

CEOID ObjectStoreImpl::ReadRecord(DbHandle handle, std::vector<PropVal>& props) {
  props.clear();
  OpenDb* open = Find(handle);
  if (!open) return 0;
  Resolve(*open);
  if (open->at != OpenDb::At::Row) return Fail(ERROR_NO_MORE_ITEMS);
  Row& current = open->current;
  // A stale row is read again by oid, but its key stays as it was: the next step continues from
  // the place where the seek found the record. If the record is gone the call fails and the
  // position is kept, so a walk can still step on.
  if (!IsFresh(current)) {
    StatementUse read = Prepare("SELECT props FROM records WHERE oid = :oid AND db = :db");
    read->Bind(":oid", std::int64_t{current.oid});
    read->Bind(":db", std::int64_t{open->db});
    const int step = read->Step();
    if (step != SQLITE_ROW) return step == SQLITE_DONE ? Fail(ERROR_KEY_DELETED) : FailSql();
    const auto blob = read->Blob(0);
    current.props.assign(blob.begin(), blob.end());
    current.readAt = std::chrono::steady_clock::now();
    current.writeEpoch = writeEpoch_;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(current.props.data());
  if (!DecodeProps({bytes, current.props.size()}, props)) return Fail(ERROR_INVALID_DATA);
  lastError_ = ERROR_SUCCESS;
  ++recordsRead_;
  return current.oid;
}

// Checks its arguments and the fault injector before any transaction starts. Inside it, a new
// record takes the list as given, while an existing one is decoded, merged and written back whole.
CEOID ObjectStoreImpl::WriteRecord(DbHandle handle, CEOID oid, std::span<const PropVal> props) {
  OpenDb* open = Find(handle);
  if (!open) return 0;
  if (props.empty()) return Fail(ERROR_NO_DATA);
  for (const PropVal& prop : props)
    if (!IsKnownValueType(prop.Type())) return Fail(ERROR_INVALID_PARAMETER);
  if (faults_)
    if (const std::uint32_t fault = faults_->Check(oid == 0 ? StoreCall::kCreate : StoreCall::kWrite))
      return Fail(fault);
  try {
    Transaction transaction(db_);
    if (!transaction.ok()) return FailSql();
    const bool isNew = oid == 0;
    std::vector<PropVal> merged;
    if (isNew) {
      oid = NextOid();
      if (oid == 0) return 0;
      merged.assign(props.begin(), props.end());
      for (PropVal& prop : merged) prop.flags = 0;
    } else {
      StatementUse read = Prepare("SELECT props FROM records WHERE oid = :oid AND db = :db");
      read->Bind(":oid", std::int64_t{oid});
      read->Bind(":db", std::int64_t{open->db});
      // The db condition makes an oid of another database count as not found, so a handle can
      // change only its own records.
      if (read->Step() != SQLITE_ROW) return Fail(ERROR_INVALID_PARAMETER);
      if (!DecodeProps(read->Blob(0), merged)) return Fail(ERROR_INVALID_DATA);
      MergeProps(merged, props);
    }
    {
      StatementUse write = Prepare(
          isNew ? "INSERT INTO records(oid, db, m0, k0, m1, k1, m2, k2, m3, k3, props)"
                  " VALUES(:oid, :db, :m0, :k0, :m1, :k1, :m2, :k2, :m3, :k3, :props)"
                : "UPDATE records SET m0 = :m0, k0 = :k0, m1 = :m1, k1 = :k1, m2 = :m2, k2 = :k2,"
                  " m3 = :m3, k3 = :k3, props = :props WHERE oid = :oid");
      write->Bind(":oid", std::int64_t{oid});
      write->Bind(":db", std::int64_t{open->db});
      static constexpr const char* kColumns[kMaxSortOrders][2] = {
          {":m0", ":k0"}, {":m1", ":k1"}, {":m2", ":k2"}, {":m3", ":k3"}};
      // Keys are computed from the merged list, not from the changes, so an update that omits the
      // sort property keeps its key, and one that deletes it moves the record behind those that
      // have it.
      for (std::size_t i = 0; i < open->sortOrders.size(); ++i)
        SortKey::Find(merged, open->sortOrders[i].propid).BindTo(*write, kColumns[i][0], kColumns[i][1]);
      write->BindBlob(":props", EncodeProps(merged));
      if (write->Step() != SQLITE_DONE) return FailSql();
    }
    if (!transaction.Commit()) return FailSql();
  } catch (const std::bad_alloc&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY);  // the record is not written
  }
  // Raised only after the commit succeeded. It makes every row held by any handle of this store
  // stale, so their next reads and steps query again.
  ++writeEpoch_;
  lastError_ = ERROR_SUCCESS;
  return oid;
}

bool ObjectStoreImpl::DeleteRecord(DbHandle handle, CEOID oid) {
  OpenDb* open = Find(handle);
  if (!open) return false;
  if (faults_)
    if (const std::uint32_t fault = faults_->Check(StoreCall::kDelete)) return Fail(fault);
  StatementUse remove = Prepare("DELETE FROM records WHERE oid = :oid AND db = :db");
  remove->Bind(":oid", std::int64_t{oid});
  remove->Bind(":db", std::int64_t{open->db});
  if (remove->Step() != SQLITE_DONE) return FailSql();
  // The DELETE succeeds even when it matches nothing; the change count tells an unknown oid, or
  // one from another database, from a real removal.
  if (sqlite3_changes(db_) == 0) return Fail(ERROR_INVALID_PARAMETER);
  ++writeEpoch_;
  lastError_ = ERROR_SUCCESS;
  return true;
}

}  // namespace objstore
