// The record bodies of backup and archive files: which properties a body
// carries, in file order, and how each travels.
//
//   int     4 bytes, 32-bit, little-endian (object ids unsigned, the odometer
//           readings of a trip signed)
//   short   a 16-bit value written as an int, zero-extended; reading keeps
//           the low 16 bits when the value goes back into a record
//   date    8 bytes: the FILETIME, low 32 bits first
//   amount  8 bytes: the IEEE-754 double
//   text    an int byte count, then that many Windows-1252 bytes, no terminator
//
// A Body holds a record's fields in the layout's order exactly as the file
// holds them (raw bits and raw text bytes), so a body read from a file is
// written back byte for byte.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "connector/remote_record.h"
#include "store/schema.h"

namespace connector::backup {

enum class Item : std::uint8_t { Int, Short, Date, Amount, Text };

struct BodyField {
  store::PropertyId property;
  Item item;
};

struct FieldValue {
  std::uint64_t bits = 0;  // int, short, date, amount
  std::string text;        // text: the file's bytes
  bool operator==(const FieldValue&) const = default;
};
using Body = std::vector<FieldValue>;

// The body layout of a kind: Booking, PlannedPayment, CurrencySettings,
// CurrencyFactor, Trip or TravelExpense; empty for the others.
std::span<const BodyField> BodyLayout(store::Kind kind);
// The position of `property` in the layout of `kind`; -1 when absent.
int FieldIndex(store::Kind kind, store::PropertyId property);
// The fewest bytes one body of `kind` takes in a file.
std::size_t MinBodyBytes(store::Kind kind);
// Bytes one item takes, a text's count word included (its bytes not).
std::size_t ItemBytes(Item item);

// The body of `record`, a record of `kind`. Each text whose characters
// Windows-1252 cannot all hold (they become '?') adds one to `lossyTexts`.
Body BodyOf(const CRemoteRecord& record, store::Kind kind, int& lossyTexts);
// The text `id` of `record` in Windows-1252; a text that loses characters
// on the way (they become '?') adds one to `lossyTexts`.
std::string AnsiText(const CRemoteRecord& record, store::PropertyId id, int& lossyTexts);
// Sets the body's fields into `record`, built from the template of `kind`.
// REQUIRES: body.size() equals the layout's size.
void SetBody(CRemoteRecord& record, store::Kind kind, const Body& body);

}  // namespace connector::backup
