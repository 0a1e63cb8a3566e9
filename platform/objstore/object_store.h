// The device's object store: named databases of records, kept in one SQLite
// file. A record is an ordered list of property values with an object id
// that the store assigns at the first write and never reuses.
//
// A database declares up to four sort orders; a handle opens it with one of
// them active (or none: object id order). Records come in ascending order of
// the active sort property; records without it come last; equal values come
// in ascending object id, so two walks over an unchanged database agree.
// Each handle has a current position that seeks move and reads use.
//
// Every write is its own SQLite transaction (WAL): another process using the
// same file sees it at its next read. Writes between BeginTransaction and
// CommitTransaction (TransactionScope) are one transaction instead: seen by
// other processes all at once at the commit, or never. One exception keeps walks fast: a seek
// forward reads up to 64 following records at once, and the next seeks of
// the walk (and reads of their records) use them for at most 50 ms and never
// after a write through this store; another process's write made meanwhile
// is seen when that read-ahead runs out or expires.
//
// Failures return 0, false or kInvalidHandle and leave a code for
// LastError() (see errors.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/objstore/fault_injector.h"
#include "platform/objstore/prop_val.h"
#include "platform/objstore/sort_key.h"
#include "platform/objstore/transaction_scope.h"

struct sqlite3;

namespace objstore {

class HandleLocks;
class Statement;
class StatementUse;

using DbHandle = std::uint32_t;
inline constexpr DbHandle kInvalidHandle = 0xFFFFFFFF;
inline constexpr std::size_t kMaxSortOrders = 4;
inline constexpr std::size_t kMaxDatabaseName = 32;

// Seek types, numbered as the platform numbers them.
enum SeekType : std::uint32_t {
  CEDB_SEEK_CEOID = 0x01,            // value: an object id
  CEDB_SEEK_BEGINNING = 0x02,        // value: n records after the first
  CEDB_SEEK_END = 0x04,              // value: 0 or -n, n records before the last
  CEDB_SEEK_CURRENT = 0x08,          // value: signed offset from the current record
  CEDB_SEEK_VALUEFIRSTEQUAL = 0x20,  // property: first record whose sort value equals it
  CEDB_SEEK_VALUENEXTEQUAL = 0x80,   // property: the next record, if its value equals it
};

struct SortOrder {
  CEPROPID propid = 0;
  std::uint32_t flags = 0;  // only 0 (ascending) is offered
  bool operator==(const SortOrder&) const = default;
};

struct DatabaseInfo {
  CEOID oid = 0;
  std::u16string name;
  std::uint32_t type = 0;
  std::vector<SortOrder> sortOrders;
  std::uint32_t recordCount = 0;
};

class ObjectStore : public Transactional {
 public:
  // Opens the store file at `path`, creating it when missing or empty.
  // A file that is not a valid store (not SQLite, another program's SQLite
  // file, damaged) is refused: null, with `error` naming the file and why.
  static std::unique_ptr<ObjectStore> Open(const std::filesystem::path& path, std::string& error);
  ~ObjectStore() override;
  ObjectStore(const ObjectStore&) = delete;
  ObjectStore& operator=(const ObjectStore&) = delete;

  // The code left by the last call that failed (ERROR_SUCCESS after success).
  std::uint32_t LastError() const { return lastError_; }
  // How many records ReadRecord has handed out since the store was opened,
  // so callers can check that a walk reads each record once.
  std::uint64_t RecordsRead() const { return recordsRead_; }
  // Tests: `faults` (null: none) decides which later record writes, deletes
  // and commits fail. REQUIRES: it outlives its use here.
  void SetFaultInjector(FaultInjector* faults) { faults_ = faults; }

  // --- transactions (see TransactionScope) ---------------------------------
  bool BeginTransaction() override;
  bool CommitTransaction() override;
  void RollbackTransaction() override;

  // --- databases -----------------------------------------------------------
  // New database; its object id, 0 on failure (ERROR_DUP_NAME when the name
  // is taken, ERROR_INVALID_PARAMETER for an empty or over-long name, more
  // than four sort orders or a sort flag other than 0).
  CEOID CreateDatabase(std::u16string_view name, std::uint32_t type,
                       std::span<const SortOrder> sortOrders);
  // Opens the database `oid`, or when `oid` is 0 the one named `name`, which
  // then sets `oid`. `sortPropid` 0 orders by object id; otherwise it must be
  // one of the database's sort orders. The position starts on the first record.
  DbHandle OpenDatabase(CEOID& oid, std::u16string_view name, CEPROPID sortPropid);
  bool CloseHandle(DbHandle handle);
  // Refused with ERROR_SHARING_VIOLATION while any handle to it is open in
  // any process, this one included.
  bool DeleteDatabase(CEOID oid);
  // Every database whose type is `type`, or all when `type` is 0, by object id.
  std::vector<DatabaseInfo> ListDatabases(std::uint32_t type = 0);
  bool GetDatabaseInfo(CEOID oid, DatabaseInfo& info);

  // --- records of an open database -----------------------------------------
  // Moves the position; returns the object id reached, 0 when none (the
  // position then stands past the last record).
  CEOID Seek(DbHandle handle, SeekType type, std::int64_t value);
  CEOID SeekValue(DbHandle handle, SeekType type, const PropVal& value);
  // Reads every property of the current record into `props`, in stored order;
  // returns its object id, 0 when there is none or it is damaged.
  CEOID ReadRecord(DbHandle handle, std::vector<PropVal>& props);
  // `oid` 0 writes a new record at the end of the object id sequence;
  // otherwise each property replaces the one with the same property id (or
  // is appended; CEDB_PROPDELETE removes it). Returns the record's object id,
  // 0 on failure (ERROR_NO_DATA for an empty list). The position is unchanged.
  CEOID WriteRecord(DbHandle handle, CEOID oid, std::span<const PropVal> props);
  bool DeleteRecord(DbHandle handle, CEOID oid);

 private:
  // A record in the active order, with its stored properties as read.
  struct Row {
    CEOID oid = 0;
    SortKey key;
    std::string props;
    std::chrono::steady_clock::time_point readAt;
    std::uint64_t writeEpoch = 0;  // writes through this store before it was read
  };
  struct OpenDb {
    CEOID db = 0;
    int slot = -1;  // index of the active sort order; -1: object id order
    std::vector<SortOrder> sortOrders;
    enum class At { Start, Row, End } at = At::Start;  // Start: the first record
    Row current;             // valid when at == At::Row
    std::deque<Row> ahead;   // the rows right after `current`, read ahead
  };
  enum Query { kFirst, kLast, kAfter, kBefore, kEqual, kAt, kQueryCount };

  ObjectStore(sqlite3* db, const std::filesystem::path& path);
  void BuildQueries();
  StatementUse Prepare(const std::string& sql);
  CEOID NextOid();
  // Record `code` as the last error; return 0, the failure result of the calls.
  std::uint32_t Fail(std::uint32_t code);
  std::uint32_t FailSql();
  OpenDb* Find(DbHandle handle);
  bool LoadSortOrders(CEOID oid, std::vector<SortOrder>& sortOrders);
  // The index of a sort slot (-1: object id order) is made when first used.
  bool EnsureIndex(int slot);
  // Runs a positioning query: the first row becomes current and, for the
  // forward queries, the following ones are kept as read-ahead. `value` is
  // the offset, or the object id for kAt.
  CEOID MoveTo(OpenDb& open, Query query, std::int64_t value, const SortKey* equal = nullptr);
  CEOID StepForward(OpenDb& open);
  void Resolve(OpenDb& open);
  bool IsFresh(const Row& row) const;
  CEOID Reach(OpenDb& open, Row row);
  CEOID ReachEnd(OpenDb& open);

  sqlite3* db_;
  std::filesystem::path lockPath_;
  std::unique_ptr<HandleLocks> locks_;
  std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
  std::map<DbHandle, OpenDb> handles_;
  std::vector<std::vector<std::string>> sql_;  // [slot + 1][query]
  unsigned indexed_ = 0;  // bit slot + 1: the index of that slot exists
  std::uint64_t writeEpoch_ = 0;
  DbHandle nextHandle_ = 1;
  std::uint32_t lastError_ = 0;
  std::uint64_t recordsRead_ = 0;
  FaultInjector* faults_ = nullptr;
  int transactionDepth_ = 0;
  bool transactionDoomed_ = false;  // an inner level rolled back
};

}  // namespace objstore
