/*
 * Builds the default property values of each kind once and copies them out for new records. The
 * constructor fills one list per kind, which IndexOf then finds by the kind's place in AllKinds().
 */
#include "store/record_templates.h"

namespace store {
namespace {

objstore::PropVal DefaultValue(const PropertyDef& property, sys::FileTime date) {
  using objstore::PropVal;
  switch (property.type) {
    case PropertyType::UInt16: return PropVal::UI2(property.id, 0);
    case PropertyType::UInt32: return PropVal::UI4(property.id, 0);
    case PropertyType::Int32: return PropVal::I4(property.id, 0);
    case PropertyType::FileTime: return PropVal::FileTime(property.id, date);
    case PropertyType::String: return PropVal::String(property.id, u"");
    // Doubles are stored as a blob, so even the default 0.0 goes through EncodeDouble.
    case PropertyType::Double: return PropVal::Blob(property.id, EncodeDouble(0.0));
  }
  return {};
}

std::size_t IndexOf(Kind kind) {
  // Relies on KindDefOf returning a reference into the AllKinds() array itself: the pointer
  // difference is the index.
  return static_cast<std::size_t>(&KindDefOf(kind) - AllKinds().data());
}

}  // namespace

RecordTemplates::RecordTemplates(sys::FileTime defaultDate) {
  for (const KindDef& kind : AllKinds()) {
    auto& values = templates_.emplace_back();
    for (const PropertyDef& property : kind.properties)
      values.push_back(DefaultValue(property, defaultDate));
  }
}

RecordTemplates RecordTemplates::AtProgramStart() {
  sys::SystemTime today = sys::LocalNow();
  today.hour = today.minute = today.second = today.milliseconds = 0;
  return RecordTemplates(sys::ToFileTime(today).value_or(0));
}

const std::vector<objstore::PropVal>& RecordTemplates::Of(Kind kind) const {
  return templates_[IndexOf(kind)];
}

std::vector<objstore::PropVal> RecordTemplates::NewRecord(Kind kind) const {
  std::vector<objstore::PropVal> record = {
      objstore::PropVal::UI2(kKindProperty, static_cast<std::uint16_t>(kind))};
  // The 0 holds the place until the parent is set, as AddChild does in record_ops.cpp.
  if (KindDefOf(kind).hasParent) record.push_back(objstore::PropVal::UI4(kParentIdProperty, 0));
  const auto& values = Of(kind);
  record.insert(record.end(), values.begin(), values.end());
  return record;
}

}  // namespace store
