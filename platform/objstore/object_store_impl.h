#pragma once
// The object store over SQLite, behind ObjectStore: its rows, statements,
// open handles and transaction state. Only the store's own files include
// this header.

#include <sqlite3.h>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/objstore/object_store.h"
#include "platform/objstore/sort_key.h"
#include "platform/objstore/sqlite_statement.h"

namespace objstore {

class HandleLocks;

class ObjectStoreImpl final : public ObjectStore {
 public:
  // Takes `db`, open on the store file at `path`.
  ObjectStoreImpl(sqlite3* db, const std::filesystem::path& path);
  ~ObjectStoreImpl() override;
  // False when the lock file beside the store cannot be opened.
  bool LocksReady() const;

  std::uint32_t LastError() const override { return lastError_; }
  std::uint64_t RecordsRead() const override { return recordsRead_; }
  void SetFaultInjector(FaultInjector* faults) override { faults_ = faults; }

  bool BeginTransaction() override;
  bool CommitTransaction() override;
  void RollbackTransaction() override;

  CEOID CreateDatabase(std::u16string_view name, std::uint32_t type,
                       std::span<const SortOrder> sortOrders) override;
  DbHandle OpenDatabase(CEOID& oid, std::u16string_view name, CEPROPID sortPropid) override;
  bool CloseHandle(DbHandle handle) override;
  bool DeleteDatabase(CEOID oid) override;
  std::vector<DatabaseInfo> ListDatabases(std::uint32_t type) override;
  bool GetDatabaseInfo(CEOID oid, DatabaseInfo& info) override;

  CEOID Seek(DbHandle handle, SeekType type, std::int64_t value) override;
  CEOID SeekValue(DbHandle handle, SeekType type, const PropVal& value) override;
  CEOID ReadRecord(DbHandle handle, std::vector<PropVal>& props) override;
  CEOID WriteRecord(DbHandle handle, CEOID oid, std::span<const PropVal> props) override;
  bool DeleteRecord(DbHandle handle, CEOID oid) override;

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
