// The remote API's messages, declared once: each names its id, its direction
// and its fields in wire order (Fields). A frame is
//   u32 length of what follows | u16 message id | the fields (wire_format.h)
// and is at most kMaxFrameBytes long after its length word.
//
// A connection starts with Hello (client) and HelloReply (server); then the
// client sends one request at a time and reads its one reply.
//
// Version 2 adds, beyond the platform's calls, a transaction per connection
// (Transaction) and batched writes of new records and deletes (WriteRecords,
// DeleteRecords). A server of version 2 still serves version-1 clients.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/objstore/object_store.h"
#include "platform/objstore/prop_val.h"

namespace rapi {

inline constexpr std::uint32_t kProtocolMagic = 0x50524C54;  // "TLRP"
inline constexpr std::uint16_t kProtocolVersion = 2;
inline constexpr std::uint16_t kOldestProtocolVersion = 1;
inline constexpr std::uint32_t kMaxFrameBytes = 4u << 20;
inline constexpr std::size_t kFrameLengthBytes = 4;
// Records one value seek may read ahead.
inline constexpr std::uint16_t kMaxSeekBatch = 256;
// Records one batched write or delete may carry.
inline constexpr std::uint16_t kMaxWriteBatch = 1024;

enum class MessageId : std::uint16_t {
  Hello = 1,
  CreateDatabase = 2,
  OpenDatabase = 3,
  Seek = 4,
  SeekValue = 5,
  ReadRecord = 6,
  WriteRecord = 7,
  DeleteRecord = 8,
  CloseHandle = 9,
  Transaction = 10,
  WriteRecords = 11,
  DeleteRecords = 12,
  HelloReply = 101,
  Result = 102,
  OpenResult = 103,
  RecordResult = 104,
  SeekResult = 105,
  OidsResult = 106,
};

// ---- client to server ------------------------------------------------------

struct Hello {
  static constexpr MessageId kId = MessageId::Hello;
  std::uint32_t magic = kProtocolMagic;
  std::uint16_t version = kProtocolVersion;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.magic); v(m.version); }
  bool operator==(const Hello&) const = default;
};

struct CreateDatabase {  // -> Result: the database's object id
  static constexpr MessageId kId = MessageId::CreateDatabase;
  std::u16string name;
  std::uint32_t type = 0;
  std::vector<objstore::SortOrder> sortOrders;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.name); v(m.type); v(m.sortOrders); }
  bool operator==(const CreateDatabase&) const = default;
};

struct OpenDatabase {  // -> OpenResult
  static constexpr MessageId kId = MessageId::OpenDatabase;
  std::uint32_t oid = 0;  // 0: open by name
  std::u16string name;
  std::uint32_t sortPropid = 0;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.oid); v(m.name); v(m.sortPropid); }
  bool operator==(const OpenDatabase&) const = default;
};

struct Seek {  // -> SeekResult: at most one entry
  static constexpr MessageId kId = MessageId::Seek;
  std::uint32_t handle = 0;
  std::uint32_t seekType = 0;  // CEDB_SEEK_CEOID, _BEGINNING, _END or _CURRENT
  std::uint32_t value = 0;     // an object id, or a signed 32-bit count or offset
  template <class M, class V> static void Fields(M& m, V& v) { v(m.handle); v(m.seekType); v(m.value); }
  bool operator==(const Seek&) const = default;
};

// The seek, then up to count - 1 next-equal seeks on the same value, each
// with the record it reached; the handle stays where the last seek left it.
struct SeekValue {  // -> SeekResult: at most `count` entries
  static constexpr MessageId kId = MessageId::SeekValue;
  std::uint32_t handle = 0;
  std::uint32_t seekType = 0;  // CEDB_SEEK_VALUEFIRSTEQUAL or _VALUENEXTEQUAL
  std::vector<objstore::PropVal> value;  // exactly one property
  std::uint16_t count = 1;               // 1 to kMaxSeekBatch
  template <class M, class V> static void Fields(M& m, V& v) { v(m.handle); v(m.seekType); v(m.value); v(m.count); }
  bool operator==(const SeekValue&) const = default;
};

struct ReadRecord {  // -> RecordResult: the current record
  static constexpr MessageId kId = MessageId::ReadRecord;
  std::uint32_t handle = 0;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.handle); }
  bool operator==(const ReadRecord&) const = default;
};

struct WriteRecord {  // -> Result: the record's object id
  static constexpr MessageId kId = MessageId::WriteRecord;
  std::uint32_t handle = 0;
  std::uint32_t oid = 0;  // 0: a new record
  std::vector<objstore::PropVal> props;
  std::vector<std::uint16_t> flags;  // one per property
  template <class M, class V> static void Fields(M& m, V& v) { v(m.handle); v(m.oid); v(m.props); v(m.flags); }
  bool operator==(const WriteRecord&) const = default;
};

struct DeleteRecord {  // -> Result: 1 deleted, 0 not
  static constexpr MessageId kId = MessageId::DeleteRecord;
  std::uint32_t handle = 0;
  std::uint32_t oid = 0;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.handle); v(m.oid); }
  bool operator==(const DeleteRecord&) const = default;
};

struct CloseHandle {  // -> Result: 1 closed, 0 not
  static constexpr MessageId kId = MessageId::CloseHandle;
  std::uint32_t handle = 0;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.handle); }
  bool operator==(const CloseHandle&) const = default;
};

// The connection's transaction. While it is open every write of the
// connection joins it, the other connections' calls wait for its end, and
// it is rolled back when the connection ends or stays silent too long.
enum class TransactionAction : std::uint16_t { Begin = 1, Commit = 2, Rollback = 3 };
struct Transaction {  // -> Result: 1 done, 0 not (Commit: nothing was written)
  static constexpr MessageId kId = MessageId::Transaction;
  std::uint16_t action = 0;  // a TransactionAction
  template <class M, class V> static void Fields(M& m, V& v) { v(m.action); }
  bool operator==(const Transaction&) const = default;
};

// One new record of a batched write.
struct NewRecord {
  std::vector<objstore::PropVal> props;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.props); }
  bool operator==(const NewRecord&) const = default;
};

// Writes each record as a new record, all or none.
struct WriteRecords {  // -> OidsResult: the new object ids in order, none on failure
  static constexpr MessageId kId = MessageId::WriteRecords;
  std::uint32_t handle = 0;
  std::vector<NewRecord> records;  // 1 to kMaxWriteBatch
  template <class M, class V> static void Fields(M& m, V& v) { v(m.handle); v(m.records); }
  bool operator==(const WriteRecords&) const = default;
};

// Deletes each record, all or none.
struct DeleteRecords {  // -> Result: 1 all deleted, 0 none
  static constexpr MessageId kId = MessageId::DeleteRecords;
  std::uint32_t handle = 0;
  std::vector<std::uint32_t> oids;  // 1 to kMaxWriteBatch
  template <class M, class V> static void Fields(M& m, V& v) { v(m.handle); v(m.oids); }
  bool operator==(const DeleteRecords&) const = default;
};

// ---- server to client ------------------------------------------------------

struct HelloReply {
  static constexpr MessageId kId = MessageId::HelloReply;
  std::uint32_t magic = kProtocolMagic;
  std::uint16_t version = kProtocolVersion;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.magic); v(m.version); }
  bool operator==(const HelloReply&) const = default;
};

struct Result {  // `error` is the store's last error after the call
  static constexpr MessageId kId = MessageId::Result;
  std::uint32_t value = 0;
  std::uint32_t error = 0;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.value); v(m.error); }
  bool operator==(const Result&) const = default;
};

// One record a seek reached: `carried` tells whether its properties came
// along (a record that could not be read or is too large to travel here is
// read again by ReadRecord).
struct SeekEntry {
  std::uint32_t oid = 0;
  std::uint16_t carried = 0;
  std::vector<objstore::PropVal> props;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.oid); v(m.carried); v(m.props); }
  bool operator==(const SeekEntry&) const = default;
};

// The records the seeks reached, in order. `ended`: the last seek found
// nothing (the handle stands past the end) and `error` is its last error;
// else `error` is 0.
struct SeekResult {
  static constexpr MessageId kId = MessageId::SeekResult;
  std::uint32_t error = 0;
  std::uint16_t ended = 0;
  std::vector<SeekEntry> entries;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.error); v(m.ended); v(m.entries); }
  bool operator==(const SeekResult&) const = default;
};

struct OpenResult {
  static constexpr MessageId kId = MessageId::OpenResult;
  std::uint32_t handle = 0;
  std::uint32_t oid = 0;
  std::uint32_t error = 0;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.handle); v(m.oid); v(m.error); }
  bool operator==(const OpenResult&) const = default;
};

struct RecordResult {
  static constexpr MessageId kId = MessageId::RecordResult;
  std::uint32_t oid = 0;  // 0: nothing read
  std::uint32_t error = 0;
  std::vector<objstore::PropVal> props;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.oid); v(m.error); v(m.props); }
  bool operator==(const RecordResult&) const = default;
};

struct OidsResult {
  static constexpr MessageId kId = MessageId::OidsResult;
  std::uint32_t error = 0;
  std::vector<std::uint32_t> oids;
  template <class M, class V> static void Fields(M& m, V& v) { v(m.error); v(m.oids); }
  bool operator==(const OidsResult&) const = default;
};

using Request = std::variant<Hello, CreateDatabase, OpenDatabase, Seek, SeekValue, ReadRecord,
                             WriteRecord, DeleteRecord, CloseHandle, Transaction, WriteRecords,
                             DeleteRecords>;
using Reply = std::variant<HelloReply, Result, OpenResult, RecordResult, SeekResult, OidsResult>;

// The whole frame, length word first. REQUIRES: property values of known
// types (objstore::IsKnownValueType).
std::string EncodeFrame(const Request& message);
std::string EncodeFrame(const Reply& message);

// Decodes a frame's body (what follows the length word). false for an
// unknown id, a field that does not decode, or bytes left over.
bool DecodeRequest(std::span<const std::uint8_t> body, Request& out);
bool DecodeReply(std::span<const std::uint8_t> body, Reply& out);

}  // namespace rapi
