/*
 * Turns stored property lists into records with typed access and back. Loading goes through
 * TakeCurrent or a RecordCursor, both of which work on the database's one position, so a load
 * moves it. The getters and setters all go through Find, and changes stay in memory until
 * BudgetDatabase writes the record.
 */
#include "store/budget_record.h"

#include <algorithm>
#include <utility>

#include "store/budget_database.h"
#include "store/record_cursor.h"

namespace store {

using objstore::CeValueType;
using objstore::PropVal;

BudgetRecord BudgetRecord::New(const RecordTemplates& templates, Kind kind) {
  BudgetRecord record;
  record.props_ = templates.NewRecord(kind);
  record.hasParent_ = KindDefOf(kind).hasParent;
  record.notStored_ = true;
  return record;
}

BudgetRecord BudgetRecord::FromCurrent(BudgetDatabase& database, Kind kind) {
  BudgetRecord record;
  record.TakeCurrent(database, kind);
  return record;
}

bool BudgetRecord::TakeCurrent(BudgetDatabase& database, Kind kind) {
  *this = BudgetRecord();
  std::vector<PropVal> props;
  const CEOID oid = database.ReadCurrent(props);
  // The kind must be the first property, so records whose properties come in another order are
  // rejected. Reading into a local list leaves this record empty on a mismatch.
  if (oid == 0 || props.empty() || props[0].propid != kKindPropid ||
      props[0].AsUI2() != static_cast<std::uint16_t>(kind))
    return false;
  props_ = std::move(props);
  oid_ = oid;
  // Taken from the stored properties, whereas New asks the kind's definition.
  hasParent_ = Find(kParentIdProperty, objstore::CEVT_UI4) != nullptr;
  return true;
}

// Finding by object id seeks the id directly and then checks the kind: the
// same answer as walking the kind, at the cost of one index probe. Finding by
// parent walks the kind (a parent filter of 0 walks all, so compare again).
bool BudgetRecord::LoadRecord(CEOID key, LoadBy by, BudgetDatabase& database, Kind kind) {
  *this = BudgetRecord();
  // The seek must land on exactly this id, and TakeCurrent then rejects a record of another kind.
  if (by == LoadBy::ObjectId)
    return key != 0 && database.SeekToObject(key) == key && TakeCurrent(database, kind);
  for (RecordCursor cursor(database, kind, key); !cursor.AtEnd(); cursor.Advance()) {
    if (cursor.Current().ParentId() == key) {
      *this = cursor.Current();
      return true;
    }
  }
  return false;
}

bool BudgetRecord::DeleteRecord(Kind kind, BudgetDatabase& database) {
  // The check loads into a separate record, so this one keeps its values and its id even after a
  // successful delete.
  BudgetRecord stored;
  return oid_ != 0 && stored.LoadRecord(oid_, LoadBy::ObjectId, database, kind) &&
         database.DeleteRecord(oid_);
}

void BudgetRecord::MarkWritten(CEOID oid) {
  oid_ = oid;
  notStored_ = oid == 0;
}

const PropVal* BudgetRecord::Find(PropertyId id, CeValueType type) const {
  // The value type is part of the property id, so asking for an existing id with the wrong type
  // finds nothing.
  const objstore::CEPROPID propid = objstore::MakePropId(id, type);
  auto it = std::find_if(props_.begin(), props_.end(), [&](const PropVal& p) { return p.propid == propid; });
  return it == props_.end() ? nullptr : &*it;
}

PropVal* BudgetRecord::Find(PropertyId id, CeValueType type) {
  // Casting const away is legal because this overload runs only on a non-const record.
  return const_cast<PropVal*>(std::as_const(*this).Find(id, type));
}

std::uint64_t BudgetRecord::NumberOf(PropertyId id, CeValueType type) const {
  const PropVal* p = Find(id, type);
  return p ? p->number : 0;
}

bool BudgetRecord::SetNumber(PropertyId id, CeValueType type, std::uint64_t bits) {
  PropVal* p = Find(id, type);
  // A missing property is not added; the false result is the only sign.
  if (p) p->number = bits;
  return p;
}

std::uint16_t BudgetRecord::GetUInt16(PropertyId id) const {
  return static_cast<std::uint16_t>(NumberOf(id, objstore::CEVT_UI2));
}

std::uint32_t BudgetRecord::GetUInt32(PropertyId id) const {
  return static_cast<std::uint32_t>(NumberOf(id, objstore::CEVT_UI4));
}

std::int32_t BudgetRecord::GetInt32(PropertyId id) const {
  return static_cast<std::int32_t>(NumberOf(id, objstore::CEVT_I4));
}

sys::FileTime BudgetRecord::GetFileTime(PropertyId id) const {
  return NumberOf(id, objstore::CEVT_FILETIME);
}

std::u16string BudgetRecord::GetString(PropertyId id) const {
  const PropVal* p = Find(id, objstore::CEVT_LPWSTR);
  return p ? p->text : std::u16string();
}

double BudgetRecord::GetDouble(PropertyId id) const {
  const PropVal* p = Find(id, objstore::CEVT_BLOB);
  return p ? DecodeDouble(p->blob).value_or(0.0) : 0.0;
}

bool BudgetRecord::SetUInt16(PropertyId id, std::uint16_t value) {
  return SetNumber(id, objstore::CEVT_UI2, value);
}

bool BudgetRecord::SetUInt32(PropertyId id, std::uint32_t value) {
  return SetNumber(id, objstore::CEVT_UI4, value);
}

bool BudgetRecord::SetInt32(PropertyId id, std::int32_t value) {
  // Going through 32 unsigned bits prevents sign extension: -1 is stored as 4294967295, not as 64
  // set bits, and GetInt32 turns it back into -1.
  return SetNumber(id, objstore::CEVT_I4, static_cast<std::uint32_t>(value));
}

bool BudgetRecord::SetFileTime(PropertyId id, sys::FileTime value) {
  return SetNumber(id, objstore::CEVT_FILETIME, value);
}

bool BudgetRecord::SetString(PropertyId id, std::u16string_view value) {
  PropVal* p = Find(id, objstore::CEVT_LPWSTR);
  if (p) p->text = value;
  return p;
}

// Only a double property (an 8-byte blob) takes a double.
bool BudgetRecord::SetDouble(PropertyId id, double value) {
  PropVal* p = Find(id, objstore::CEVT_BLOB);
  // The size check keeps a blob of another length from being overwritten.
  if (!p || p->blob.size() != 8) return false;
  p->blob = EncodeDouble(value);
  return true;
}

}  // namespace store
