// One record of the handheld's database: its properties in record order and
// its object id. A record owns its property values (a copy of a template or
// of what was read). Typed accessors address properties by id; every record
// of a kind carries all of its kind's properties, so an id is present unless
// the stored record is damaged: a getter then answers 0 (or empty) and a
// setter false, never touching anything else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/objstore/prop_val.h"
#include "platform/sys/clock.h"
#include "store/record_templates.h"
#include "store/schema.h"

namespace store {

class BudgetDatabase;

enum class LoadBy { ObjectId, ParentId };

class BudgetRecord {
 public:
  // An empty record: no properties, object id 0.
  BudgetRecord() = default;

  // A new record of `kind` built from its template (`Kind`, `ParentId` = 0
  // for child kinds, then the template); not stored yet.
  static BudgetRecord New(const RecordTemplates& templates, Kind kind);
  // The database's current record when it is of `kind`; else an empty record.
  static BudgetRecord FromCurrent(BudgetDatabase& database, Kind kind);

  // Loads the record of `kind` whose object id (LoadBy::ObjectId) or whose
  // `ParentId` (LoadBy::ParentId, the first in store order) equals `key`.
  // Not found: this record is empty (object id 0), which is how callers tell.
  bool LoadRecord(CEOID key, LoadBy by, BudgetDatabase& database, Kind kind);

  // Deletes the stored record of this object id, when it is of `kind`.
  bool DeleteRecord(Kind kind, BudgetDatabase& database);

  CEOID ObjectId() const { return oid_; }
  bool HasParent() const { return hasParent_; }
  bool NotStored() const { return notStored_; }
  bool IsEmpty() const { return props_.empty(); }
  const std::vector<objstore::PropVal>& Properties() const { return props_; }

  std::uint16_t GetUInt16(PropertyId id) const;
  std::uint32_t GetUInt32(PropertyId id) const;
  std::int32_t GetInt32(PropertyId id) const;
  std::u16string GetString(PropertyId id) const;
  sys::FileTime GetFileTime(PropertyId id) const;
  // 0.0 unless the property holds exactly 8 bytes.
  double GetDouble(PropertyId id) const;
  CEOID ParentId() const { return GetUInt32(kParentIdProperty); }

  bool SetUInt16(PropertyId id, std::uint16_t value);
  bool SetUInt32(PropertyId id, std::uint32_t value);
  bool SetInt32(PropertyId id, std::int32_t value);
  bool SetString(PropertyId id, std::u16string_view value);
  bool SetFileTime(PropertyId id, sys::FileTime value);
  bool SetDouble(PropertyId id, double value);
  bool SetParentId(CEOID parent) { return SetUInt32(kParentIdProperty, parent); }

  // Called by BudgetDatabase::AddRecord with the new object id, 0 on failure.
  void MarkWritten(CEOID oid);

 private:
  const objstore::PropVal* Find(PropertyId id, objstore::CeValueType type) const;
  objstore::PropVal* Find(PropertyId id, objstore::CeValueType type);
  // The bits of an integer or FILETIME property; 0 when it is missing.
  std::uint64_t NumberOf(PropertyId id, objstore::CeValueType type) const;
  bool SetNumber(PropertyId id, objstore::CeValueType type, std::uint64_t bits);
  // Takes the database's current record when it is of `kind`.
  bool TakeCurrent(BudgetDatabase& database, Kind kind);

  std::vector<objstore::PropVal> props_;
  CEOID oid_ = 0;
  bool hasParent_ = false;
  bool notStored_ = false;
};

}  // namespace store
