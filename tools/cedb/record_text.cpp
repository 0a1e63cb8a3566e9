/*
 * Turns one record into a line of text for the dump. RecordLine walks the properties and ValueText
 * picks a format by type, handing strings, times and blobs to the helpers. Blobs need the whole
 * record, since its kind decides whether one is a number.
 */
#include "tools/cedb/record_text.h"

#include <charconv>
#include <cstdio>

#include "platform/sys/text.h"
#include "store/schema.h"

namespace cedb {
namespace {

std::string Quoted(std::u16string_view text) {
  std::string out = "\"";
  for (char c : sys::ToUtf8(text)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      // Keeps a record on a single line whatever its strings contain.
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Room for the backslash, the x, two digits and the terminator; a tab becomes \x09.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Anything finer than a second is dropped.
std::string DateTime(sys::FileTime value) {
  const sys::SystemTime t = sys::ToSystemTime(value);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::string Hex(std::span<const std::uint8_t> bytes) {
  std::string out = "x'";
  for (std::uint8_t b : bytes) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", b);
    out += pair;
  }
  return out + "'";
}

// A blob is shown as a double when the record's kind declares it one.
bool IsDeclaredDouble(std::span<const objstore::PropVal> props, std::uint16_t id) {
  // The kind must be the record's first property. Comparing the whole propid checks its type too,
  // so AsUI2 below reads the right kind of value.
  if (props.empty() || props[0].propid != store::kKindPropid) return false;
  const store::KindDef* kind = store::FindKind(props[0].AsUI2());
  if (!kind) return false;
  const store::PropertyDef* property = store::FindProperty(kind->kind, id);
  return property && property->type == store::PropertyType::Double;
}

std::string ValueText(std::span<const objstore::PropVal> props, const objstore::PropVal& p) {
  switch (p.Type()) {
    case objstore::CEVT_I2: return std::to_string(p.AsI2());
    case objstore::CEVT_UI2: return std::to_string(p.AsUI2());
    case objstore::CEVT_I4: return std::to_string(p.AsI4());
    case objstore::CEVT_UI4: return std::to_string(p.AsUI4());
    case objstore::CEVT_FILETIME: return DateTime(p.AsFileTime());
    case objstore::CEVT_LPWSTR: return Quoted(p.text);
  }
  // Both tests must pass: bytes that merely decode as a double stay hex unless the schema declares
  // the property one, and a declared double that does not decode is shown as hex too.
  if (auto value = store::DecodeDouble(p.blob); value && IsDeclaredDouble(props, p.Number())) {
    char text[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // such as 12.5. It writes no terminator, so the string ends at result.ptr.
    auto result = std::to_chars(text, text + sizeof text, *value);
    return std::string(text, result.ptr);
  }
  return Hex(p.blob);
}

}  // namespace

// No newline is added; the caller ends the line. A lookup table with id 1023 gives its object id,
// then 99:18=1 101:19=1023.
std::string RecordLine(objstore::CEOID oid, std::span<const objstore::PropVal> props) {
  std::string line = std::to_string(oid);
  for (const objstore::PropVal& p : props)
    line += ' ' + std::to_string(p.Number()) + ':' + std::to_string(p.Type()) + '=' + ValueText(props, p);
  return line;
}

}  // namespace cedb
