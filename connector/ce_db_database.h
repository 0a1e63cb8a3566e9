// CCeDBDatabase: one database of the device, reached through the remote API.
// Failures answer 0, false or an invalid handle, as the remote calls do.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "connector/remote_prop.h"
#include "platform/objstore/transaction_scope.h"
#include "platform/rapi/rapi_client.h"

namespace connector {

class CCeDBDatabase : public objstore::Transactional {
 public:
  // REQUIRES: `client` outlives the database.
  CCeDBDatabase(rapi::RapiClient& client, std::u16string name, rapi::DWORD type,
                rapi::DWORD createFlags);
  // Closes the handle when one is held.
  ~CCeDBDatabase() override;
  CCeDBDatabase(const CCeDBDatabase&) = delete;
  CCeDBDatabase& operator=(const CCeDBDatabase&) = delete;

  // Whether the device has a database `name`. Only an open refused with
  // ERROR_FILE_NOT_FOUND answers no: any other failure answers yes, so a
  // second database is never created beside one that could not be opened.
  bool Exists(std::u16string_view name);
  // Creates the database first when it is missing and `createIfMissing` is
  // set (with the sort orders of the create flags, `Kind` first); then opens
  // it by name with the sort order `sortSelector` picks among the create
  // flags (`Kind` before `ParentId`; none: object id order). Closes a handle
  // held before. true when a handle is held.
  bool Open(bool createIfMissing, rapi::DWORD sortSelector);
  // Closes the handle; false when none was held.
  bool Close();
  bool IsOpen() const { return handle_ != rapi::INVALID_HANDLE_VALUE; }

  // Each seek answers the object id reached, 0 when none. A seek that
  // reaches a record clears the at-end flag; Next sets it when it fails.
  rapi::CEOID SeekFromBeginning(rapi::DWORD n);
  rapi::CEOID SeekFromEnd(rapi::DWORD n);
  rapi::CEOID Next();
  rapi::CEOID FirstEqual(const CRemoteProp& value);
  rapi::CEOID NextEqual(const CRemoteProp& value);
  rapi::CEOID SeekObjectId(rapi::CEOID oid);
  rapi::CEOID CurrentObjectId();
  bool AtEnd() const { return atEnd_; }

  // Writes `props` as a new record, in their order; its object id, 0 on
  // failure with AddError() saying why: ERROR_NO_DATA for no properties,
  // ERROR_NOT_ENOUGH_MEMORY when the value array cannot be allocated, or the
  // remote call's error.
  rapi::CEOID Add(std::span<const CRemoteProp> props);
  rapi::DWORD AddError() const { return addError_; }
  bool Delete(rapi::CEOID oid);
  // Many new records in few exchanges, all or nothing: their object ids in
  // order in `oids`; false (`oids` empty, AddError() saying why) when any
  // could not be written.
  bool AddMany(std::span<const std::vector<objstore::PropVal>> records, std::vector<rapi::CEOID>& oids);
  // Deletes every record of `oids`; false when any could not be deleted.
  bool DeleteMany(std::span<const rapi::CEOID> oids);

  // The connection's transaction on the device (TransactionScope): its
  // writes appear all at once at the commit or never. Scopes do not nest.
  bool BeginTransaction() override { return client_.CeBeginTransaction(); }
  bool CommitTransaction() override { return client_.CeCommitTransaction(); }
  void RollbackTransaction() override { client_.CeRollbackTransaction(); }

  rapi::RapiClient& client() { return client_; }
  // The device's code for the last call it refused (CeGetLastError).
  rapi::DWORD LastError() const { return client_.CeGetLastError(); }
  rapi::HANDLE handle() const { return handle_; }
  rapi::CEOID objectId() const { return oid_; }

 private:
  rapi::CEOID Reached(rapi::CEOID oid);

  rapi::RapiClient& client_;
  std::u16string name_;
  rapi::DWORD type_;
  rapi::DWORD createFlags_;
  rapi::CEOID oid_ = 0;
  rapi::HANDLE handle_ = rapi::INVALID_HANDLE_VALUE;
  bool atEnd_ = false;
  rapi::DWORD addError_ = 0;
};

}  // namespace connector
