/*
 * Wraps one remote database handle: open or create, seek, add and delete records. Open must
 * succeed before the seeks and writes, since they pass handle_ on unchecked. The seeks share the
 * device's current position, so one walk disturbs another on the same object, and they keep atEnd_
 * up to date for callers that loop with Next. Writes leave their outcome in addError_.
 */
#include "connector/ce_db_database.h"

#include <memory>
#include <new>
#include <vector>

#include "store/schema.h"

namespace connector {

CCeDBDatabase::CCeDBDatabase(rapi::RapiClient& client, std::u16string name, rapi::DWORD type,
                             rapi::DWORD createFlags)
    : client_(client), name_(std::move(name)), type_(type), createFlags_(createFlags) {}

CCeDBDatabase::~CCeDBDatabase() { Close(); }

bool CCeDBDatabase::Exists(std::u16string_view name) {
  // The remote call takes a bare pointer, and a string_view need not end in a null, hence the
  // copy.
  const std::u16string terminated(name);
  rapi::CEOID oid = 0;
  const rapi::HANDLE handle = client_.CeOpenDatabase(&oid, terminated.c_str(), 0, 0, nullptr);
  if (handle != rapi::INVALID_HANDLE_VALUE) {
    client_.CeCloseHandle(handle);
    return true;
  }
  return client_.CeGetLastError() != rapi::ERROR_FILE_NOT_FOUND;
}

bool CCeDBDatabase::Open(bool createIfMissing, rapi::DWORD sortSelector) {
  // Reopening is allowed: the old handle is released first, or it would leak when handle_ is
  // overwritten.
  Close();
  if (createIfMissing && !Exists(name_)) {
    std::vector<rapi::SORTORDERSPEC> orders;
    if (createFlags_ & store::kSortOnKind) orders.push_back({store::kKindPropid, 0});
    if (createFlags_ & store::kSortOnParentId) orders.push_back({store::kParentIdPropid, 0});
    if (client_.CeCreateDatabase(name_.c_str(), type_, static_cast<rapi::WORD>(orders.size()), orders.data()) == 0)
      return false;
  }
  // A sort order counts only when it is in both the selector and the create flags. A selector with
  // both bits on a database created with kSortOnParentId alone gives ParentId; no match leaves 0,
  // unsorted.
  rapi::CEPROPID sort = 0;
  if ((sortSelector & store::kSortOnKind) && (createFlags_ & store::kSortOnKind)) {
    sort = store::kKindPropid;
  } else if ((sortSelector & store::kSortOnParentId) && (createFlags_ & store::kSortOnParentId)) {
    sort = store::kParentIdPropid;
  }
  // An id of 0 makes CeOpenDatabase find the database by name and store its id here; a leftover id
  // would be opened instead.
  oid_ = 0;
  handle_ = client_.CeOpenDatabase(&oid_, name_.c_str(), sort, 0, nullptr);
  return IsOpen();
}

bool CCeDBDatabase::Close() {
  if (!IsOpen()) return false;
  client_.CeCloseHandle(handle_);
  handle_ = rapi::INVALID_HANDLE_VALUE;
  return true;
}

rapi::CEOID CCeDBDatabase::Reached(rapi::CEOID oid) {
  // A failed seek leaves the flag as it was: only Next may set it.
  if (oid != 0) atEnd_ = false;
  return oid;
}

rapi::CEOID CCeDBDatabase::SeekFromBeginning(rapi::DWORD n) {
  return Reached(client_.CeSeekDatabase(handle_, rapi::CEDB_SEEK_BEGINNING, n, nullptr));
}

rapi::CEOID CCeDBDatabase::SeekFromEnd(rapi::DWORD n) {
  // The negative offset is wrapped into 32 bits: n = 1 becomes 0xFFFFFFFF.
  const auto offset = static_cast<rapi::DWORD>(-static_cast<std::int64_t>(n));
  return Reached(client_.CeSeekDatabase(handle_, rapi::CEDB_SEEK_END, offset, nullptr));
}

rapi::CEOID CCeDBDatabase::Next() {
  const rapi::CEOID oid = client_.CeSeekDatabase(handle_, rapi::CEDB_SEEK_CURRENT, 1, nullptr);
  atEnd_ = oid == 0;
  return oid;
}

rapi::CEOID CCeDBDatabase::FirstEqual(const CRemoteProp& value) {
  // The device compares along the sort order the database was opened on, so Open must have picked
  // the property that `value` carries.
  return Reached(client_.CeSeekDatabase(handle_, rapi::CEDB_SEEK_VALUEFIRSTEQUAL, value.Value(), nullptr));
}

rapi::CEOID CCeDBDatabase::NextEqual(const CRemoteProp& value) {
  return Reached(client_.CeSeekDatabase(handle_, rapi::CEDB_SEEK_VALUENEXTEQUAL, value.Value(), nullptr));
}

rapi::CEOID CCeDBDatabase::SeekObjectId(rapi::CEOID oid) {
  return Reached(client_.CeSeekDatabase(handle_, rapi::CEDB_SEEK_CEOID, oid, nullptr));
}

rapi::CEOID CCeDBDatabase::CurrentObjectId() {
  // Moving by 0 records reports the current id without changing the position; the at-end flag is
  // left alone.
  return client_.CeSeekDatabase(handle_, rapi::CEDB_SEEK_CURRENT, 0, nullptr);
}

rapi::CEOID CCeDBDatabase::Add(std::span<const CRemoteProp> props) {
  if (props.empty()) {
    addError_ = rapi::ERROR_NO_DATA;
    return 0;
  }
  // The count travels as a 16-bit WORD: 65536 properties would be cast to 0.
  if (props.size() > 0xFFFF) {  // more than one write can carry
    addError_ = rapi::ERROR_INVALID_PARAMETER;
    return 0;
  }
  // The nothrow form turns a memory shortage into an error code instead of an exception.
  std::unique_ptr<rapi::CEPROPVAL[]> values(new (std::nothrow) rapi::CEPROPVAL[props.size()]);
  if (!values) {
    addError_ = rapi::ERROR_NOT_ENOUGH_MEMORY;
    return 0;
  }
  for (std::size_t i = 0; i < props.size(); ++i) values[i] = props[i].Value();
  // Object id 0 asks for a new record rather than a change to an existing one.
  const rapi::CEOID oid =
      client_.CeWriteRecordProps(handle_, 0, static_cast<rapi::WORD>(props.size()), values.get());
  // Fetched at once, before another remote call can replace the last error.
  addError_ = oid ? rapi::ERROR_SUCCESS : client_.CeGetLastError();
  return oid;
}

bool CCeDBDatabase::Delete(rapi::CEOID oid) { return client_.CeDeleteRecord(handle_, oid); }

bool CCeDBDatabase::AddMany(std::span<const std::vector<objstore::PropVal>> records,
                            std::vector<rapi::CEOID>& oids) {
  const bool added = client_.CeWriteNewRecords(handle_, records, oids);
  addError_ = added ? rapi::ERROR_SUCCESS : client_.CeGetLastError();
  return added;
}

bool CCeDBDatabase::DeleteMany(std::span<const rapi::CEOID> oids) {
  return client_.CeDeleteRecords(handle_, oids);
}

}  // namespace connector
