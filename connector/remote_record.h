// CRemoteRecord: one record as the connector holds it: its properties in
// record order (the order they are written to the device), its object id
// (0: not read or not written) and the buffer a read filled, which the
// properties of a read record point into.
//
// Typed getters and setters name a property id the record holds (it was
// built from its kind's template or read from the device); a getter of an
// absent id answers 0 or empty, a setter of one answers false and changes
// nothing. Strings cross in the desktop's ANSI code page (Windows-1252).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "connector/ce_db_database.h"
#include "connector/remote_prop.h"
#include "connector/remote_templates.h"
#include "store/schema.h"

namespace connector {

class CRemoteRecord {
 public:
  CRemoteRecord() = default;
  ~CRemoteRecord();
  CRemoteRecord(const CRemoteRecord&) = delete;
  CRemoteRecord& operator=(const CRemoteRecord&) = delete;

  // Empties the record and builds a new one of `kind` from the templates:
  // object id 0, new.
  void Create(const CRemoteTemplates& templates, store::Kind kind);
  // Reads the database's current record, every property in stored order.
  // false (record empty) when nothing was read.
  bool ReadCurrent(CCeDBDatabase& db);
  // Reads the record `oid` when it is of `kind`: one seek by object id and a
  // kind check. Otherwise the record stays empty (object id 0); callers
  // compare ObjectId() with what they asked for.
  bool ReadByObjectId(rapi::CEOID oid, store::Kind kind, CCeDBDatabase& db);
  void Clear();

  std::uint32_t GetUInt32(PropertyId id) const;
  std::uint16_t GetUInt16(PropertyId id) const;
  std::string GetString(PropertyId id) const;  // ANSI
  std::u16string GetText(PropertyId id) const;  // the device's wide text as stored
  sys::FileTime GetFileTime(PropertyId id) const;
  double GetDouble(PropertyId id) const;  // the 8-byte blob; 0.0 when it is not 8 bytes

  bool SetUInt32(PropertyId id, std::uint32_t value);
  bool SetInt32(PropertyId id, std::int32_t value);
  bool SetUInt16(PropertyId id, std::uint16_t value);
  bool SetString(PropertyId id, std::string_view ansi);
  bool SetText(PropertyId id, std::u16string_view text);
  bool SetFileTime(PropertyId id, sys::FileTime value);
  bool SetDouble(PropertyId id, double value);
  bool SetParentId(rapi::CEOID parent) { return SetUInt32(store::kParentIdProperty, parent); }

  // Writes the record as a new record; stores its new object id (0 on
  // failure, when the record stays new). true when written.
  bool Add(CCeDBDatabase& db);
  // Deletes the record of this object id when it is of `kind` (one seek by
  // object id and a kind check); whether it was deleted.
  bool Delete(store::Kind kind, CCeDBDatabase& db);

  // The properties as the store takes them, in record order (a batched add).
  std::vector<objstore::PropVal> ToPropVals() const;

  rapi::CEOID ObjectId() const { return oid_; }
  bool HasParent() const { return hasParent_; }
  bool IsNew() const { return new_; }
  const std::vector<CRemoteProp>& Props() const { return props_; }

 private:
  const CRemoteProp* Find(PropertyId id) const;
  CRemoteProp* Find(PropertyId id);

  std::vector<CRemoteProp> props_;
  std::uint8_t* buffer_ = nullptr;  // filled by reads; freed with LocalFree
  rapi::DWORD bufferSize_ = 0;
  rapi::CEOID oid_ = 0;
  bool hasParent_ = false;
  bool new_ = false;
};

}  // namespace connector
