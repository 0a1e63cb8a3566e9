// Opening the store file, its databases and handles. Records: object_store_records.cpp.
#include "platform/objstore/object_store_impl.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/objstore/errors.h"
#include "platform/objstore/handle_locks.h"
#include "platform/objstore/sqlite_statement.h"
#include "platform/sys/file.h"
#include "platform/sys/text.h"

namespace objstore {
namespace {

constexpr int kApplicationId = 0x54414C56;  // "TALV"
constexpr int kFormatVersion = 1;

// The k columns declare no type, so SQLite keeps each key as it was bound. NOCASE with UNIQUE
// makes names that differ only in ASCII case collide. The counter starts at 1 because object id 0
// stands for failure or "look up by name".
constexpr const char* kSchema = R"sql(
CREATE TABLE databases(
  oid INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE COLLATE NOCASE,
  type INTEGER NOT NULL,
  sorts BLOB NOT NULL);
CREATE TABLE records(
  oid INTEGER PRIMARY KEY,
  db INTEGER NOT NULL,
  m0 INTEGER, k0, m1 INTEGER, k1, m2 INTEGER, k2, m3 INTEGER, k3,
  props BLOB NOT NULL);
CREATE TABLE counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
INSERT INTO counters VALUES('next_oid', 1);
)sql";

// The platform's code for an SQLite result code.
std::uint32_t ErrorOf(int sqlite_code) {
  // A lock wait that timed out also lands in the default and reads as a general failure.
  switch (sqlite_code) {
    case SQLITE_FULL:
      return ERROR_DISK_FULL;
    case SQLITE_NOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case SQLITE_CORRUPT:
      return ERROR_INVALID_DATA;
    default:
      return ERROR_GEN_FAILURE;
  }
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs a one-row, one-column query; false when it fails.
bool QueryInt(sqlite3* db, const char* sql, std::int64_t& value) {
  Statement query(db, sql);
  if (!query.ok() || query.Step() != SQLITE_ROW) return false;
  value = query.Int(0);
  return true;
}

bool QueryText(sqlite3* db, const char* sql, std::string& value) {
  Statement query(db, sql);
  if (!query.ok() || query.Step() != SQLITE_ROW) return false;
  value = query.Text(0);
  return true;
}

// Lays out a new store in an empty SQLite file. Another process may be doing
// the same: the immediate transaction lets exactly one of them do it.
bool CreateSchema(sqlite3* db) {
  // The journal mode has to be set before BEGIN, as SQLite cannot switch to WAL inside a
  // transaction.
  if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "BEGIN IMMEDIATE")) return false;
  std::int64_t id = 0, tables = 0;
  bool done = QueryInt(db, "PRAGMA application_id", id) &&
              QueryInt(db, "SELECT count(*) FROM sqlite_schema", tables);
  // Checked again under the write lock: a process that lost the race finds the id set and commits
  // without changes. A file with foreign tables is left alone too, for CheckStore to refuse.
  if (done && id == 0 && tables == 0) {
    done = Exec(db, kSchema) &&
           Exec(db, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) &&
           Exec(db, ("PRAGMA user_version=" + std::to_string(kFormatVersion)).c_str());
  }
  return Exec(db, done ? "COMMIT" : "ROLLBACK") && done;
}

// Why `db` is not a usable store, or empty when it is.
std::string CheckStore(sqlite3* db) {
  std::int64_t id = 0, version = 0;
  if (!QueryInt(db, "PRAGMA application_id", id)) return sqlite3_errmsg(db);
  if (id != kApplicationId) return "the file is another program's database";
  if (!QueryInt(db, "PRAGMA user_version", version) || version != kFormatVersion)
    return "the store format " + std::to_string(version) + " is not known";
  std::string check;
  // quick_check gives the single row "ok" for a sound file, otherwise a description of the first
  // problem.
  if (!QueryText(db, "PRAGMA quick_check(1)", check)) return sqlite3_errmsg(db);
  if (check != "ok") return "the file is damaged (" + check + ")";
  return {};
}

std::string EncodeSortOrders(std::span<const SortOrder> sortOrders) {
  // Eight bytes per order, property id then flags, each with its low byte first whatever the
  // machine: 0x01020304 is stored as 04 03 02 01.
  std::string out;
  for (const SortOrder& order : sortOrders)
    for (std::uint32_t word : {order.propid, order.flags})
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(word >> (8 * i)));
  return out;
}

std::vector<SortOrder> DecodeSortOrders(std::span<const std::uint8_t> bytes) {
  std::vector<SortOrder> out;
  auto word = [&](std::size_t at) {
    return std::uint32_t{bytes[at]} | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
  };
  // Only whole groups of eight bytes are read, so 20 bytes give at most two orders and the last
  // four are ignored.
  for (std::size_t at = 0; at + 8 <= bytes.size() && out.size() < kMaxSortOrders; at += 8)
    out.push_back({word(at), word(at + 4)});
  return out;
}

// DatabaseRow reads these columns by position, so both must change together. The trailing space
// lets callers append their WHERE clause.
constexpr const char* kDatabaseRows =
    "SELECT d.oid, d.name, d.type, d.sorts, (SELECT count(*) FROM records r WHERE r.db = d.oid)"
    " FROM databases d ";

DatabaseInfo DatabaseRow(const Statement& row) {
  return {static_cast<CEOID>(row.Int(0)), sys::FromUtf8(row.Text(1)),
          static_cast<std::uint32_t>(row.Int(2)), DecodeSortOrders(row.Blob(3)),
          static_cast<std::uint32_t>(row.Int(4))};
}

}  // namespace

std::unique_ptr<ObjectStore> ObjectStore::Open(const std::filesystem::path& path,
                                               std::string& error) {
  std::error_code ec;
  // An empty file counts as new, so a store whose creation stopped before the layout was written
  // is laid out at the next open.
  const bool fresh = !std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0;
  // A new store file is its owner's alone; SQLite gives its -wal and -shm files its mode.
  if (fresh) sys::CreateExclusive(path);
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (fresh ? SQLITE_OPEN_CREATE : 0);
  std::string why;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    // SQLite leaves the handle null only when it could not allocate it; otherwise even a failed
    // open returns a handle, which must be closed below.
    why = db ? sqlite3_errmsg(db) : "out of memory";
  } else {
    // Set before the schema is created, so that a process meeting another's lock waits up to 5
    // seconds instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    if (fresh && !CreateSchema(db)) why = sqlite3_errmsg(db);
    if (why.empty()) why = CheckStore(db);
    // The synchronous setting belongs to the connection, not the file, so every open repeats it.
    // Under WAL, NORMAL can lose the latest commits at a power cut but does not corrupt the file.
    if (why.empty() && !(Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=NORMAL")))
      why = sqlite3_errmsg(db);
  }
  if (!why.empty()) {
    error = "cannot open the object store " + path.string() + ": " + why;
    sqlite3_close(db);
    return nullptr;
  }
  // From here the store owns the connection, so the early return below closes it through the
  // destructor.
  auto store = std::make_unique<ObjectStoreImpl>(db, path);
  if (!store->LocksReady()) {
    error = "cannot open the object store " + path.string() + ": its lock file cannot be opened";
    return nullptr;
  }
  return store;
}

bool ObjectStoreImpl::LocksReady() const { return locks_->ok(); }

ObjectStoreImpl::ObjectStoreImpl(sqlite3* db, const std::filesystem::path& path)
    : db_(db), lockPath_(path.string() + "-handles"),
      locks_(std::make_unique<HandleLocks>(lockPath_)) {
  BuildQueries();
}

ObjectStoreImpl::~ObjectStoreImpl() {
  // Cached statements go first: sqlite3_close refuses to close a connection that still has
  // unfinalized statements.
  statements_.clear();
  if (transactionDepth_ > 0) Exec(db_, "ROLLBACK");
  sqlite3_close(db_);
}

// Transactions nest by counting: only the outermost level talks to SQLite. IMMEDIATE takes the
// write lock here, so a conflict with another writer shows at the start rather than at the first
// write.
bool ObjectStoreImpl::BeginTransaction() {
  if (transactionDepth_ > 0) {
    if (transactionDoomed_) return Fail(ERROR_GEN_FAILURE);
    ++transactionDepth_;
    return true;
  }
  if (!Exec(db_, "BEGIN IMMEDIATE")) return FailSql();
  transactionDepth_ = 1;
  transactionDoomed_ = false;
  lastError_ = ERROR_SUCCESS;
  return true;
}

// Only the outermost commit reaches the file. After Begin, Begin, Rollback, Commit the depth goes
// 1, 2, 1, 0; the inner rollback doomed the whole, so the last call rolls back and returns false.
bool ObjectStoreImpl::CommitTransaction() {
  if (transactionDepth_ == 0) return Fail(ERROR_INVALID_PARAMETER);
  if (--transactionDepth_ > 0) return !transactionDoomed_ || Fail(ERROR_GEN_FAILURE);
  std::uint32_t fault = faults_ ? faults_->Check(StoreCall::kCommit) : 0;
  if (!transactionDoomed_ && fault == 0 && Exec(db_, "COMMIT")) {
    lastError_ = ERROR_SUCCESS;
    return true;
  }
  // The SQLite error is read before ROLLBACK, which would overwrite it.
  if (fault == 0) fault = transactionDoomed_ ? ERROR_GEN_FAILURE : ErrorOf(sqlite3_errcode(db_));
  Exec(db_, "ROLLBACK");
  ++writeEpoch_;  // rows read inside the transaction may show what was undone
  return Fail(fault);
}

void ObjectStoreImpl::RollbackTransaction() {
  if (transactionDepth_ == 0) return;
  // An inner level cannot undo just its own writes. It dooms the transaction, and all writes are
  // undone when the outermost level ends.
  if (--transactionDepth_ > 0) {
    transactionDoomed_ = true;
    return;
  }
  Exec(db_, "ROLLBACK");
  ++writeEpoch_;
}

// Statements are cached by their exact SQL text, so values belong in bound parameters; text built
// from values would add an entry for each value.
StatementUse ObjectStoreImpl::Prepare(const std::string& sql) {
  auto& slot = statements_[sql];
  if (!slot) slot = std::make_unique<Statement>(db_, sql);
  return StatementUse(*slot);
}

// Returns 0 so that callers can fail in one statement, as false or as object id 0.
std::uint32_t ObjectStoreImpl::Fail(std::uint32_t code) {
  lastError_ = code;
  return 0;
}

// Call it directly after the failing step, since another SQLite call on the connection may replace
// the code.
std::uint32_t ObjectStoreImpl::FailSql() { return Fail(ErrorOf(sqlite3_errcode(db_))); }

ObjectStoreImpl::OpenDb* ObjectStoreImpl::Find(DbHandle handle) {
  auto it = handles_.find(handle);
  if (it != handles_.end()) return &it->second;
  Fail(ERROR_INVALID_HANDLE);
  return nullptr;
}

CEOID ObjectStoreImpl::CreateDatabase(std::u16string_view name, std::uint32_t type,
                                  std::span<const SortOrder> sortOrders) {
  if (name.empty() || name.size() > kMaxDatabaseName || sortOrders.size() > kMaxSortOrders)
    return Fail(ERROR_INVALID_PARAMETER);
  for (const SortOrder& order : sortOrders)
    if (order.flags != 0 || !IsKnownValueType(PropType(order.propid)))
      return Fail(ERROR_INVALID_PARAMETER);

  const std::string utf8Name = sys::ToUtf8(name);
  Transaction transaction(db_);
  if (!transaction.ok()) return FailSql();
  {
    // The name column's collation applies, so "trips" is refused when "Trips" exists. Left to the
    // UNIQUE constraint, the insert would report a general failure instead of ERROR_DUP_NAME.
    StatementUse exists = Prepare("SELECT oid FROM databases WHERE name = :name");
    exists->Bind(":name", utf8Name);
    if (exists->Step() == SQLITE_ROW) return Fail(ERROR_DUP_NAME);
  }
  const CEOID oid = NextOid();
  // NextOid has already set the last error.
  if (oid == 0) return 0;
  {
    StatementUse insert =
        Prepare("INSERT INTO databases(oid, name, type, sorts) VALUES(:oid, :name, :type, :sorts)");
    insert->Bind(":oid", std::int64_t{oid});
    insert->Bind(":name", utf8Name);
    insert->Bind(":type", std::int64_t{type});
    const std::string sorts = EncodeSortOrders(sortOrders);
    insert->BindBlob(":sorts", sorts);
    if (insert->Step() != SQLITE_DONE) return FailSql();
  }
  if (!transaction.Commit()) return FailSql();
  lastError_ = ERROR_SUCCESS;
  return oid;
}

CEOID ObjectStoreImpl::NextOid() {
  // Takes and advances the counter in one statement: with value 1 stored, it becomes 2 and 1 is
  // returned. The counter only grows, so the id of a deleted database is not handed out again.
  StatementUse next = Prepare(
      "UPDATE counters SET value = value + 1 WHERE name = 'next_oid' RETURNING value - 1");
  if (next->Step() != SQLITE_ROW) return FailSql();
  const std::int64_t oid = next->Int(0);
  if (oid <= 0 || oid > 0xFFFFFFFF) return Fail(ERROR_DISK_FULL);  // object ids used up
  return static_cast<CEOID>(oid);
}

// Also serves OpenDatabase as the check that the database exists.
bool ObjectStoreImpl::LoadSortOrders(CEOID oid, std::vector<SortOrder>& sortOrders) {
  StatementUse query = Prepare("SELECT sorts FROM databases WHERE oid = :oid");
  query->Bind(":oid", std::int64_t{oid});
  if (query->Step() != SQLITE_ROW) return Fail(ERROR_FILE_NOT_FOUND);
  sortOrders = DecodeSortOrders(query->Blob(0));
  return true;
}

// A nonzero `oid` wins and the name is ignored; with 0 the name is looked up and the id found is
// written back to the caller, even if a later step fails. Every failure after the lock is taken
// must release it, or the leftover count would make DeleteDatabase report a sharing violation
// while this store lives.
DbHandle ObjectStoreImpl::OpenDatabase(CEOID& oid, std::u16string_view name, CEPROPID sortPropid) {
  if (oid == 0) {
    StatementUse byName = Prepare("SELECT oid FROM databases WHERE name = :name");
    byName->Bind(":name", sys::ToUtf8(name));
    if (byName->Step() != SQLITE_ROW) {
      Fail(ERROR_FILE_NOT_FOUND);
      return kInvalidHandle;
    }
    oid = static_cast<CEOID>(byName->Int(0));
  }
  // Lock first, then look: a deletion that ran meanwhile is seen here.
  if (!locks_->Acquire(oid)) {
    Fail(ERROR_GEN_FAILURE);
    return kInvalidHandle;
  }
  OpenDb open;
  open.db = oid;
  if (!LoadSortOrders(oid, open.sortOrders)) {
    locks_->Release(oid);
    return kInvalidHandle;
  }
  // The slot is the position of the property among the database's sort orders; a property it does
  // not sort on is refused.
  if (sortPropid != 0) {
    for (std::size_t i = 0; i < open.sortOrders.size(); ++i)
      if (open.sortOrders[i].propid == sortPropid) open.slot = static_cast<int>(i);
    if (open.slot < 0) {
      locks_->Release(oid);
      Fail(ERROR_INVALID_PARAMETER);
      return kInvalidHandle;
    }
  }
  const DbHandle handle = nextHandle_++;
  handles_.emplace(handle, std::move(open));
  lastError_ = ERROR_SUCCESS;
  return handle;
}

bool ObjectStoreImpl::CloseHandle(DbHandle handle) {
  OpenDb* open = Find(handle);
  if (!open) return false;
  // The lock is released first because the id is read from the entry that the next line erases.
  locks_->Release(open->db);
  handles_.erase(handle);
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool ObjectStoreImpl::DeleteDatabase(CEOID oid) {
  DatabaseInfo info;
  if (!GetDatabaseInfo(oid, info)) return false;
  // Any open handle, this store's own included, makes the claim fail. Declared before the
  // transaction, the claim is destroyed after it, so an opener waiting in Acquire proceeds once
  // the deletion is settled and then finds no row.
  HandleLocks::Exclusive claim(lockPath_, oid);
  if (!claim.held()) return Fail(ERROR_SHARING_VIOLATION);
  Transaction transaction(db_);
  if (!transaction.ok()) return FailSql();
  // The schema has no foreign keys, so records must be deleted explicitly, in the same transaction
  // as their database.
  for (const char* sql : {"DELETE FROM records WHERE db = :oid", "DELETE FROM databases WHERE oid = :oid"}) {
    StatementUse remove = Prepare(sql);
    remove->Bind(":oid", std::int64_t{oid});
    if (remove->Step() != SQLITE_DONE) return FailSql();
  }
  if (!transaction.Commit()) return FailSql();
  ++writeEpoch_;
  lastError_ = ERROR_SUCCESS;
  return true;
}

std::vector<DatabaseInfo> ObjectStoreImpl::ListDatabases(std::uint32_t type) {
  std::vector<DatabaseInfo> list;
  // Type 0 lists databases of every type.
  StatementUse query = Prepare(kDatabaseRows + std::string("WHERE :type = 0 OR d.type = :type ORDER BY d.oid"));
  query->Bind(":type", std::int64_t{type});
  int step;
  while ((step = query->Step()) == SQLITE_ROW) list.push_back(DatabaseRow(*query));
  // A failed step still returns the rows read so far, so only the last error tells a short or
  // empty list from a failure.
  if (step != SQLITE_DONE) FailSql();
  else lastError_ = ERROR_SUCCESS;
  return list;
}

bool ObjectStoreImpl::GetDatabaseInfo(CEOID oid, DatabaseInfo& info) {
  StatementUse query = Prepare(kDatabaseRows + std::string("WHERE d.oid = :oid"));
  query->Bind(":oid", std::int64_t{oid});
  if (query->Step() != SQLITE_ROW) return Fail(ERROR_FILE_NOT_FOUND);
  info = DatabaseRow(*query);
  lastError_ = ERROR_SUCCESS;
  return true;
}

}  // namespace objstore
