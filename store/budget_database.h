// The handheld program's one database object: opens or creates a database of
// the device's object store with its sort orders and gives the record layer
// the seek, read, write and delete operations on its one current position.
// Every operation fails (0 or false) while the database is not open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/objstore/object_store.h"
#include "store/schema.h"

namespace store {

using objstore::CEOID;
class BudgetRecord;

class BudgetDatabase : public objstore::Transactional {
 public:
  // `store` may be null (no store file could be opened): every operation then fails.
  BudgetDatabase(objstore::ObjectStore* store, std::u16string name, std::uint32_t sortFlags,
                 std::uint32_t type, std::optional<objstore::SortOrder> extraSort = std::nullopt);
  ~BudgetDatabase() override;
  BudgetDatabase(const BudgetDatabase&) = delete;
  BudgetDatabase& operator=(const BudgetDatabase&) = delete;

  // Creates the database when the store has none of this name (with the sort
  // orders of the sort flags, then the extra one), then opens it with one
  // active sort order: `Kind` when bit 0 of both the request and the flags is
  // set, else `ParentId` for bit 1 of both, else (request bit 0) the extra
  // one, else none. False when creating or opening fails.
  bool OpenOrCreate(std::uint32_t sortRequest);
  bool IsOpen() const { return handle_ != objstore::kInvalidHandle; }
  void Close();

  // Writes `record` as a new record; on success the record takes the new
  // object id and counts as stored. 0 on failure (ERROR_NO_DATA for a record
  // without properties).
  CEOID AddRecord(BudgetRecord& record);
  // Writes `record` back over the stored record of its object id.
  bool UpdateRecord(const BudgetRecord& record);

  // Seeks on the active sort order; each answers the object id reached, 0 when none.
  CEOID SeekFirstEqual(const objstore::PropVal& value);
  CEOID SeekNextEqual(const objstore::PropVal& value);
  CEOID SeekToObject(CEOID oid);
  CEOID CurrentObjectId();
  // Reads every property of the current record; its object id, 0 when none.
  CEOID ReadCurrent(std::vector<objstore::PropVal>& props);
  bool DeleteRecord(CEOID oid);

  // Transactions of the store (objstore::TransactionScope); they fail
  // without a store.
  bool BeginTransaction() override;
  bool CommitTransaction() override;
  void RollbackTransaction() override;

  // The store's last error (ERROR_INVALID_HANDLE when there is no store).
  std::uint32_t LastError() const;
  // How many records the store has handed out since it was opened; 0 without a store.
  std::uint64_t RecordsRead() const;
  const std::u16string& name() const { return name_; }

 private:
  objstore::ObjectStore* store_;
  std::u16string name_;
  std::uint32_t sortFlags_;
  std::uint32_t type_;
  std::optional<objstore::SortOrder> extraSort_;
  objstore::DbHandle handle_ = objstore::kInvalidHandle;
};

}  // namespace store
