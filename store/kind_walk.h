#pragma once
// The one walk over the records of one kind, for both sides of the cable:
// the handheld's own database and the connector's remote one. A Source gives
// the seeks and reads of its side:
//
//   using Record = ...;                  // default-constructible
//   std::uint32_t SeekFirst();           // the first record of the kind, 0 when none
//   std::uint32_t SeekNext();            // the next one, 0 when none
//   bool Read(Record& record);           // the record reached; false when damaged
//   void Clear(Record& record);
//   std::uint32_t ParentOf(const Record& record);
//   std::uint32_t EndError();            // after a seek answered 0: 0 when it ran
//                                        // past the last record, else why it failed
//
// A damaged record is skipped and counted; a seek that fails ends the walk,
// and error() says so, so that a short walk never passes for a whole one.

#include <cstdint>
#include <utility>

namespace store {

template <class Source>
class KindWalk {
 public:
  using Record = typename Source::Record;

  // `parent` 0 walks every record of the kind, else only the children of it.
  KindWalk(Source source, std::uint32_t parent) : source_(std::move(source)), parent_(parent) {}

  // Stands on the first matching record, or at the end.
  void Begin() { Settle(source_.SeekFirst()); }
  // Moves to the next matching record, or to the end.
  void Advance() {
    if (!atEnd_) Settle(source_.SeekNext());
  }
  bool AtEnd() const { return atEnd_; }
  // REQUIRES: !AtEnd().
  const Record& Current() const { return current_; }
  // Once AtEnd(): 0 when every record was walked, else the store's error code.
  std::uint32_t error() const { return error_; }
  // How many damaged records were skipped so far.
  int skipped() const { return skipped_; }

 private:
  void Settle(std::uint32_t oid) {
    for (; oid != 0; oid = source_.SeekNext()) {
      if (!source_.Read(current_)) {
        ++skipped_;
      } else if (parent_ == 0 || source_.ParentOf(current_) == parent_) {
        atEnd_ = false;
        return;
      }
    }
    source_.Clear(current_);
    atEnd_ = true;
    error_ = source_.EndError();
  }

  Source source_;
  std::uint32_t parent_;
  Record current_;
  bool atEnd_ = true;
  std::uint32_t error_ = 0;
  int skipped_ = 0;
};

}  // namespace store
