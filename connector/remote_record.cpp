/*
 * Holds a device record as a list of properties, built from a template or read into one buffer
 * that the properties point into. Getters and setters look a property up by id through Find, and
 * Add and ToPropVals hand the list on in its order. Since read properties borrow from the buffer,
 * a new read must drop them first.
 */
#include "connector/remote_record.h"

#include <algorithm>
#include <utility>

#include "platform/rapi/ceprop_convert.h"
#include "platform/sys/text.h"

namespace connector {

// Freed here and not in Clear, so later reads can reuse the buffer.
CRemoteRecord::~CRemoteRecord() { rapi::LocalFree(buffer_); }

void CRemoteRecord::Clear() {
  props_.clear();
  oid_ = 0;
  hasParent_ = false;
  new_ = false;
}

void CRemoteRecord::Create(const CRemoteTemplates& templates, store::Kind kind) {
  Clear();
  props_ = templates.NewRecord(kind);
  hasParent_ = store::KindDefOf(kind).hasParent;
  new_ = true;
}

bool CRemoteRecord::ReadCurrent(CCeDBDatabase& db) {
  // The read below may overwrite or move the buffer, which would leave the old properties pointing
  // at stale memory.
  Clear();
  rapi::WORD count = 0;
  // CEDB_ALLOWREALLOC lets the call enlarge the buffer and update its size; the null id list asks
  // for all properties.
  oid_ = db.client().CeReadRecordProps(db.handle(), rapi::CEDB_ALLOWREALLOC, &count, nullptr, &buffer_,
                                       &bufferSize_);
  if (oid_ == 0) return false;
  const auto* values = reinterpret_cast<const rapi::CEPROPVAL*>(buffer_);
  props_.reserve(count);
  for (rapi::WORD i = 0; i < count; ++i) props_.push_back(CRemoteProp::Borrowed(values[i]));
  // Judged by the property's presence, whereas Create asks the kind's definition.
  hasParent_ = Find(store::kParentIdProperty) != nullptr;
  return true;
}

bool CRemoteRecord::ReadByObjectId(rapi::CEOID oid, store::Kind kind, CCeDBDatabase& db) {
  Clear();
  if (oid == 0 || db.SeekObjectId(oid) != oid || !ReadCurrent(db)) return false;
  // A record of another kind has been read in full by now, so it is cleared to bring the object id
  // back to 0.
  if (oid_ == oid && GetUInt16(store::kKindProperty) == static_cast<std::uint16_t>(kind)) return true;
  Clear();
  return false;
}

// A linear search; if an id occurs twice, the first one answers.
const CRemoteProp* CRemoteRecord::Find(PropertyId id) const {
  auto it = std::find_if(props_.begin(), props_.end(), [id](const CRemoteProp& p) { return p.Id() == id; });
  return it == props_.end() ? nullptr : &*it;
}

CRemoteProp* CRemoteRecord::Find(PropertyId id) {
  // Reuses the const search; casting const away is valid because this overload runs on a non-const
  // record.
  return const_cast<CRemoteProp*>(std::as_const(*this).Find(id));
}

std::uint32_t CRemoteRecord::GetUInt32(PropertyId id) const {
  const CRemoteProp* prop = Find(id);
  return prop ? prop->AsUInt32() : 0;
}

std::uint16_t CRemoteRecord::GetUInt16(PropertyId id) const {
  // Keeps the low 16 bits of a wider value.
  return static_cast<std::uint16_t>(GetUInt32(id));
}

std::string CRemoteRecord::GetString(PropertyId id) const {
  const CRemoteProp* prop = Find(id);
  return prop ? sys::ToAnsi(prop->AsText()) : std::string();
}

std::u16string CRemoteRecord::GetText(PropertyId id) const {
  const CRemoteProp* prop = Find(id);
  return prop ? std::u16string(prop->AsText()) : std::u16string();
}

sys::FileTime CRemoteRecord::GetFileTime(PropertyId id) const {
  const CRemoteProp* prop = Find(id);
  return prop ? prop->AsFileTime() : 0;
}

double CRemoteRecord::GetDouble(PropertyId id) const {
  const CRemoteProp* prop = Find(id);
  return prop ? store::DecodeDouble(prop->AsBytes()).value_or(0.0) : 0.0;
}

bool CRemoteRecord::SetUInt32(PropertyId id, std::uint32_t value) {
  CRemoteProp* prop = Find(id);
  return prop && prop->SetNumber(value);
}

bool CRemoteRecord::SetInt32(PropertyId id, std::int32_t value) {
  return SetUInt32(id, static_cast<std::uint32_t>(value));
}

bool CRemoteRecord::SetUInt16(PropertyId id, std::uint16_t value) { return SetUInt32(id, value); }

bool CRemoteRecord::SetString(PropertyId id, std::string_view ansi) {
  CRemoteProp* prop = Find(id);
  // SetText copies, so the converted temporary may end here. A property that pointed into the read
  // buffer gets its own, and the read buffer is left unchanged.
  return prop && prop->SetText(sys::FromAnsi(ansi));
}

bool CRemoteRecord::SetText(PropertyId id, std::u16string_view text) {
  CRemoteProp* prop = Find(id);
  return prop && prop->SetText(text);
}

bool CRemoteRecord::SetFileTime(PropertyId id, sys::FileTime value) {
  CRemoteProp* prop = Find(id);
  return prop && prop->SetFileTime(value);
}

bool CRemoteRecord::SetDouble(PropertyId id, double value) {
  CRemoteProp* prop = Find(id);
  return prop && prop->SetBytes(store::EncodeDouble(value));
}

bool CRemoteRecord::Add(CCeDBDatabase& db) {
  oid_ = db.Add(props_);
  // A failed add leaves object id 0 and the record new, so it can be added again.
  new_ = oid_ == 0;
  return oid_ != 0;
}

std::vector<objstore::PropVal> CRemoteRecord::ToPropVals() const {
  std::vector<objstore::PropVal> values(props_.size());
  for (std::size_t i = 0; i < props_.size(); ++i) rapi::ToPropVal(props_[i].Value(), values[i]);
  return values;
}

// Checks the kind through a second record, so this one keeps its properties and object id even
// after the deletion. With object id 0 the read fails and nothing is deleted.
bool CRemoteRecord::Delete(store::Kind kind, CCeDBDatabase& db) {
  CRemoteRecord current;
  return current.ReadByObjectId(oid_, kind, db) && db.Delete(current.ObjectId());
}

}  // namespace connector
