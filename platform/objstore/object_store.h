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

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objstore/fault_injector.h"
#include "platform/objstore/prop_val.h"
#include "platform/objstore/transaction_scope.h"

namespace objstore {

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
  ~ObjectStore() override = default;
  ObjectStore(const ObjectStore&) = delete;
  ObjectStore& operator=(const ObjectStore&) = delete;

  // The code left by the last call that failed (ERROR_SUCCESS after success).
  virtual std::uint32_t LastError() const = 0;
  // How many records ReadRecord has handed out since the store was opened,
  // so callers can check that a walk reads each record once.
  virtual std::uint64_t RecordsRead() const = 0;
  // Tests: `faults` (null: none) decides which later record writes, deletes
  // and commits fail. REQUIRES: it outlives its use here.
  virtual void SetFaultInjector(FaultInjector* faults) = 0;

  // Transactions: BeginTransaction, CommitTransaction and RollbackTransaction
  // of Transactional (see TransactionScope).

  // --- databases -----------------------------------------------------------
  // New database; its object id, 0 on failure (ERROR_DUP_NAME when the name
  // is taken, ERROR_INVALID_PARAMETER for an empty or over-long name, more
  // than four sort orders or a sort flag other than 0).
  virtual CEOID CreateDatabase(std::u16string_view name, std::uint32_t type,
                               std::span<const SortOrder> sortOrders) = 0;
  // Opens the database `oid`, or when `oid` is 0 the one named `name`, which
  // then sets `oid`. `sortPropid` 0 orders by object id; otherwise it must be
  // one of the database's sort orders. The position starts on the first record.
  virtual DbHandle OpenDatabase(CEOID& oid, std::u16string_view name, CEPROPID sortPropid) = 0;
  virtual bool CloseHandle(DbHandle handle) = 0;
  // Refused with ERROR_SHARING_VIOLATION while any handle to it is open in
  // any process, this one included.
  virtual bool DeleteDatabase(CEOID oid) = 0;
  // Every database whose type is `type`, or all when `type` is 0, by object id.
  virtual std::vector<DatabaseInfo> ListDatabases(std::uint32_t type = 0) = 0;
  virtual bool GetDatabaseInfo(CEOID oid, DatabaseInfo& info) = 0;

  // --- records of an open database -----------------------------------------
  // Moves the position; returns the object id reached, 0 when none (the
  // position then stands past the last record).
  virtual CEOID Seek(DbHandle handle, SeekType type, std::int64_t value) = 0;
  virtual CEOID SeekValue(DbHandle handle, SeekType type, const PropVal& value) = 0;
  // Reads every property of the current record into `props`, in stored order;
  // returns its object id, 0 when there is none or it is damaged.
  virtual CEOID ReadRecord(DbHandle handle, std::vector<PropVal>& props) = 0;
  // `oid` 0 writes a new record at the end of the object id sequence;
  // otherwise each property replaces the one with the same property id (or
  // is appended; CEDB_PROPDELETE removes it). Returns the record's object id,
  // 0 on failure (ERROR_NO_DATA for an empty list). The position is unchanged.
  virtual CEOID WriteRecord(DbHandle handle, CEOID oid, std::span<const PropVal> props) = 0;
  virtual bool DeleteRecord(DbHandle handle, CEOID oid) = 0;

 protected:
  ObjectStore() = default;
};

}  // namespace objstore
