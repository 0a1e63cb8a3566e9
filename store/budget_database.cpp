/*
 * Forwards record work to an object store it does not own, turning calls without a store or an
 * open handle into plain failures. OpenOrCreate has to succeed first; the seeks then move the
 * single position from which ReadCurrent reads. Transactions need only the store, not an open
 * database.
 */
#include "store/budget_database.h"

#include "platform/objstore/errors.h"
#include "store/budget_record.h"
#include "store/schema.h"

namespace store {

using objstore::ERROR_FILE_NOT_FOUND;
using objstore::ERROR_INVALID_HANDLE;
using objstore::SortOrder;

BudgetDatabase::BudgetDatabase(objstore::ObjectStore* store, std::u16string name,
                               std::uint32_t sortFlags, std::uint32_t type,
                               std::optional<SortOrder> extraSort)
    : store_(store), name_(std::move(name)), sortFlags_(sortFlags), type_(type),
      extraSort_(extraSort) {}

BudgetDatabase::~BudgetDatabase() { Close(); }

bool BudgetDatabase::OpenOrCreate(std::uint32_t sortRequest) {
  Close();
  if (!store_) return false;
  CEOID oid = 0;
  // This open only tests whether the database exists, and its handle is closed at once. A probe
  // error other than "not found" creates nothing and leaves the result to the open below.
  const objstore::DbHandle probe = store_->OpenDatabase(oid, name_, 0);
  if (probe != objstore::kInvalidHandle) {
    store_->CloseHandle(probe);
  } else if (store_->LastError() == ERROR_FILE_NOT_FOUND) {
    std::vector<SortOrder> orders;
    if (sortFlags_ & kSortOnKind) orders.push_back({kKindPropid, 0});
    if (sortFlags_ & kSortOnParentId) orders.push_back({kParentIdPropid, 0});
    if (extraSort_) orders.push_back(*extraSort_);
    if (store_->CreateDatabase(name_, type_, orders) == 0) return false;
  }

  objstore::CEPROPID active = 0;
  // The first match wins. With flags 2, a request of 3 selects ParentId, while a request of 1
  // falls through to the extra order if there is one.
  if (sortRequest & sortFlags_ & kSortOnKind) active = kKindPropid;
  else if (sortRequest & sortFlags_ & kSortOnParentId) active = kParentIdPropid;
  else if ((sortRequest & kSortOnKind) && extraSort_) active = extraSort_->propid;
  oid = 0;
  handle_ = store_->OpenDatabase(oid, name_, active);
  return IsOpen();
}

void BudgetDatabase::Close() {
  if (IsOpen()) store_->CloseHandle(handle_);
  // Resetting the handle makes a second Close, such as the destructor's, do nothing.
  handle_ = objstore::kInvalidHandle;
}

std::uint32_t BudgetDatabase::LastError() const {
  return store_ ? store_->LastError() : ERROR_INVALID_HANDLE;
}

std::uint64_t BudgetDatabase::RecordsRead() const { return store_ ? store_->RecordsRead() : 0; }

CEOID BudgetDatabase::AddRecord(BudgetRecord& record) {
  const CEOID oid = IsOpen() ? store_->WriteRecord(handle_, 0, record.Properties()) : 0;
  // Runs after a failure too: the record then has id 0 and counts as not stored.
  record.MarkWritten(oid);
  return oid;
}

bool BudgetDatabase::UpdateRecord(const BudgetRecord& record) {
  // Id 0 is what AddRecord passes to create a record, so it is refused here.
  return IsOpen() && record.ObjectId() != 0 &&
         store_->WriteRecord(handle_, record.ObjectId(), record.Properties()) != 0;
}

CEOID BudgetDatabase::SeekFirstEqual(const objstore::PropVal& value) {
  return IsOpen() ? store_->SeekValue(handle_, objstore::CEDB_SEEK_VALUEFIRSTEQUAL, value) : 0;
}

CEOID BudgetDatabase::SeekNextEqual(const objstore::PropVal& value) {
  return IsOpen() ? store_->SeekValue(handle_, objstore::CEDB_SEEK_VALUENEXTEQUAL, value) : 0;
}

CEOID BudgetDatabase::SeekToObject(CEOID oid) {
  return IsOpen() ? store_->Seek(handle_, objstore::CEDB_SEEK_CEOID, oid) : 0;
}

CEOID BudgetDatabase::CurrentObjectId() {
  return IsOpen() ? store_->Seek(handle_, objstore::CEDB_SEEK_CURRENT, 0) : 0;
}

CEOID BudgetDatabase::ReadCurrent(std::vector<objstore::PropVal>& props) {
  // Clearing first keeps a failed read from leaving old values behind.
  props.clear();
  return IsOpen() ? store_->ReadRecord(handle_, props) : 0;
}

bool BudgetDatabase::DeleteRecord(CEOID oid) {
  return IsOpen() && store_->DeleteRecord(handle_, oid);
}

bool BudgetDatabase::BeginTransaction() { return store_ && store_->BeginTransaction(); }

bool BudgetDatabase::CommitTransaction() { return store_ && store_->CommitTransaction(); }

void BudgetDatabase::RollbackTransaction() {
  if (store_) store_->RollbackTransaction();
}

}  // namespace store
