// The items of a backup or archive file (record_body.h gives their
// encodings), written into a byte buffer and read back from one.
//
// The reader is strict: every item must lie wholly inside the bytes, and a
// count is accepted only when the bytes left could hold that many of the
// smallest element it counts, so nothing is allocated from a count the file
// cannot back up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "connector/backup/record_body.h"

namespace connector::backup {

class TransferWriter {
 public:
  // REQUIRES: `out` outlives the writer; items are appended to it.
  explicit TransferWriter(std::string& out) : out_(out) {}

  void Int(std::uint32_t value);
  void Date(std::uint64_t value);
  void Text(std::string_view ansi);
  void Put(Item item, const FieldValue& value);
  void PutBody(store::Kind kind, const Body& body);

 private:
  void Bytes(std::uint64_t value, int count);
  std::string& out_;
};

class TransferReader {
 public:
  explicit TransferReader(std::string_view bytes) : bytes_(bytes) {}

  // Each false, consuming nothing, when the item does not fit in what is left.
  bool Int(std::uint32_t& value);
  bool Date(std::uint64_t& value);
  bool Text(std::string& ansi);
  bool Get(Item item, FieldValue& value);
  bool GetBody(store::Kind kind, Body& body);
  // A count of elements of at least `minBytes` each: false when negative or
  // more than the bytes left can hold.
  bool Count(std::uint32_t& count, std::size_t minBytes);

  std::size_t left() const { return bytes_.size() - at_; }

 private:
  bool Fixed(std::uint64_t& value, std::size_t count);
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace connector::backup
