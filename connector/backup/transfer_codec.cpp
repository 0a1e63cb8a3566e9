/*
 * Writes items to a byte buffer as little-endian values and parses them back from one. The bytes
 * carry no tags or field names: writer and reader both walk BodyLayout for the kind, so items must
 * be read in exactly the order they were written. Fixed-width reads all go through Fixed, which
 * checks the bounds and advances at_.
 */
#include "connector/backup/transfer_codec.h"

namespace connector::backup {

// Lowest byte first whatever the host's byte order: 0x0102 with a count of 4 appends 02 01 00 00.
void TransferWriter::Bytes(std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) out_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void TransferWriter::Int(std::uint32_t value) { Bytes(value, 4); }
void TransferWriter::Date(std::uint64_t value) { Bytes(value, 8); }

void TransferWriter::Text(std::string_view ansi) {
  Int(static_cast<std::uint32_t>(ansi.size()));
  out_.append(ansi);
}

void TransferWriter::Put(Item item, const FieldValue& value) {
  switch (item) {
    case Item::Int:
    case Item::Short: Int(static_cast<std::uint32_t>(value.bits)); break;
    case Item::Date:
    case Item::Amount: Date(value.bits); break;
    case Item::Text: Text(value.text); break;
  }
}

void TransferWriter::PutBody(store::Kind kind, const Body& body) {
  const auto layout = BodyLayout(kind);
  // REQUIRES: `body` holds a value for each layout field, as the index is not checked.
  for (std::size_t i = 0; i < layout.size(); ++i) Put(layout[i].item, body[i]);
}

bool TransferReader::Fixed(std::uint64_t& value, std::size_t count) {
  if (left() < count) return false;
  value = 0;
  // Each byte is made unsigned before widening; a signed char of 0x80 or above would otherwise set
  // all the higher bits.
  for (std::size_t i = 0; i < count; ++i)
    value |= std::uint64_t{static_cast<std::uint8_t>(bytes_[at_ + i])} << (8 * i);
  at_ += count;
  return true;
}

bool TransferReader::Int(std::uint32_t& value) {
  std::uint64_t bits;
  if (!Fixed(bits, 4)) return false;
  value = static_cast<std::uint32_t>(bits);
  return true;
}

bool TransferReader::Date(std::uint64_t& value) { return Fixed(value, 8); }

bool TransferReader::Text(std::string& ansi) {
  // Count has already consumed the size word when the text proves too long, so the position is put
  // back to before it.
  const std::size_t start = at_;
  std::uint32_t size;
  if (!Count(size, 1)) return false;
  if (left() < size) {
    at_ = start;
    return false;
  }
  ansi.assign(bytes_.substr(at_, size));
  at_ += size;
  return true;
}

bool TransferReader::Get(Item item, FieldValue& value) {
  switch (item) {
    case Item::Int:
    case Item::Short: {
      std::uint32_t number;
      if (!Int(number)) return false;
      value.bits = number;
      return true;
    }
    case Item::Date:
    case Item::Amount: return Date(value.bits);
    case Item::Text: return Text(value.text);
  }
  return false;
}

bool TransferReader::GetBody(store::Kind kind, Body& body) {
  const auto layout = BodyLayout(kind);
  body.assign(layout.size(), FieldValue{});
  for (std::size_t i = 0; i < layout.size(); ++i)
    if (!Get(layout[i].item, body[i])) return false;
  return true;
}

bool TransferReader::Count(std::uint32_t& count, std::size_t minBytes) {
  const std::size_t start = at_;
  std::uint32_t raw;
  if (!Int(raw)) return false;
  // Dividing avoids the overflow that raw * minBytes could cause. With 10 bytes left and minBytes
  // 4, a count of 2 passes and 3 is refused; minBytes 0 leaves only the sign check.
  if (static_cast<std::int32_t>(raw) < 0 || (minBytes > 0 && raw > left() / minBytes)) {
    at_ = start;
    return false;
  }
  count = raw;
  return true;
}

}  // namespace connector::backup
