/*
 * Turns a property value into the pair that records are ordered by, a missing flag and a key, and
 * moves that pair in and out of SQLite. Of and Find build it from values in memory, FromRow from a
 * result row, and BindTo hands it to a query.
 */
#include "platform/objstore/sort_key.h"

namespace objstore {

SortKey SortKey::Of(const PropVal& value) {
  SortKey key;
  key.present = true;
  switch (value.Type()) {
    case CEVT_I2: key.number = value.AsI2(); break;
    case CEVT_I4: key.number = value.AsI4(); break;
    case CEVT_LPWSTR:
      key.isBlob = true;
      // High byte first: U+0100 gives 01 00, which sorts after U+00FF's 00 FF; low byte first
      // would reverse them.
      for (char16_t unit : value.text) {
        key.bytes.push_back(static_cast<char>(unit >> 8));
        key.bytes.push_back(static_cast<char>(unit & 0xFF));
      }
      break;
    case CEVT_BLOB:
      key.isBlob = true;
      key.bytes.assign(value.blob.begin(), value.blob.end());
      break;
    default: key.number = static_cast<std::int64_t>(value.number); break;  // unsigned, FILETIME
  }
  return key;
}

SortKey SortKey::Find(std::span<const PropVal> props, CEPROPID propid) {
  for (const PropVal& prop : props)
    if (prop.propid == propid) return Of(prop);
  // The default key has present false, so BindTo sends flag 1 and number 0.
  return {};
}

SortKey SortKey::FromRow(const Statement& row, int missingColumn) {
  SortKey key;
  key.present = row.Int(missingColumn) == 0;
  if (sqlite3_value_type(row.Value(missingColumn + 1)) == SQLITE_BLOB) {
    key.isBlob = true;
    auto blob = row.Blob(missingColumn + 1);
    key.bytes.assign(blob.begin(), blob.end());
  } else {
    key.number = row.Int(missingColumn + 1);
  }
  return key;
}

void SortKey::BindTo(Statement& query, const char* missingName, const char* keyName) const {
  query.Bind(missingName, std::int64_t{present ? 0 : 1});
  if (isBlob) {
    query.BindBlob(keyName, bytes);
  } else {
    query.Bind(keyName, number);
  }
}

}  // namespace objstore
