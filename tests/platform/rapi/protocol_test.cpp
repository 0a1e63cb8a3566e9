// Every message survives encoding and decoding; anything that is not a
// well-formed frame is refused, and frames are cut from a stream correctly.
#include "platform/rapi/protocol.h"

#include <gtest/gtest.h>

#include "platform/objstore/errors.h"
#include "platform/rapi/frame_buffer.h"
#include "platform/rapi/wire_format.h"

namespace rapi {
namespace {

using objstore::PropVal;

// The span points into `text`, so the text must outlive it; a temporary passed in lasts until the
// end of the full expression.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The body of an encoded frame: what follows the length word.
std::string Body(const std::string& frame) { return frame.substr(kFrameLengthBytes); }

// Encodes `fields` after a message id as a raw frame body.
template <class... Fields>
std::string RawBody(MessageId id, const Fields&... fields) {
  WireWriter out;
  // The id is written as a plain number, so ids that belong to no message, such as 50 or 0, can be
  // built too.
  out(static_cast<std::uint16_t>(id));
  (out(fields), ...);
  return out.bytes();
}

// Covers negative, largest and empty values as well as U+1F600, which takes two UTF-16 units.
std::vector<PropVal> SampleProps() {
  return {PropVal::UI2(99, 10),
          PropVal::I2(5, -3),
          PropVal::UI4(98, 0xFFFFFFFF),
          PropVal::I4(406, -12),
          PropVal::FileTime(211, 0x01D9'0000'1234'5678),
          PropVal::String(200, u"Boulangerie \u00e9t\u00e9 \U0001F600"),
          PropVal::String(205, u""),
          PropVal::Blob(212, {0, 0, 0, 0, 0, 0, 0x29, 0x40}),
          PropVal::Blob(7, {})};
}

// Each message decodes from its own encoding into an equal message.
template <class Message>
void ExpectRoundTrips(std::span<const Message> messages, bool (*decode)(std::span<const std::uint8_t>, Message&)) {
  for (const Message& message : messages) {
    const std::string frame = EncodeFrame(message);
    Message decoded;
    ASSERT_TRUE(decode(Bytes(Body(frame)), decoded)) << "message " << message.index();
    EXPECT_TRUE(decoded == message) << "message " << message.index();
  }
}

TEST(RapiProtocolTest, RequestsRoundTrip) {
  // Counts at exactly kMaxSeekBatch and kMaxWriteBatch must pass here; MalformedRequestsAreRefused
  // goes one over the write limit. The seek offset -5 travels as 0xFFFFFFFB.
  const Request requests[] = {
      Hello{},
      CreateDatabase{u"Talvero", 0, {{objstore::MakePropId(99, objstore::CEVT_UI2), 0},
                                     {objstore::MakePropId(98, objstore::CEVT_UI4), 0}}},
      CreateDatabase{u"x", 7, {}},
      OpenDatabase{0, u"Talvero", objstore::MakePropId(99, objstore::CEVT_UI2)},
      OpenDatabase{42, u"", 0},
      Seek{3, objstore::CEDB_SEEK_END, static_cast<std::uint32_t>(-5)},
      Seek{3, objstore::CEDB_SEEK_CEOID, 0xFFFFFFFF},
      SeekValue{1, objstore::CEDB_SEEK_VALUEFIRSTEQUAL, {PropVal::UI2(99, 60)}, 1},
      SeekValue{1, objstore::CEDB_SEEK_VALUENEXTEQUAL, {PropVal::UI2(99, 60)}, kMaxSeekBatch},
      ReadRecord{9},
      WriteRecord{1, 0, SampleProps(), std::vector<std::uint16_t>(SampleProps().size(), 0)},
      WriteRecord{1, 77, {PropVal::String(200, u"")}, {objstore::CEDB_PROPDELETE}},
      DeleteRecord{2, 1234},
      CloseHandle{2},
      Hello{kProtocolMagic, kOldestProtocolVersion},
      Transaction{static_cast<std::uint16_t>(TransactionAction::Begin)},
      Transaction{static_cast<std::uint16_t>(TransactionAction::Rollback)},
      WriteRecords{1, {{SampleProps()}, {{PropVal::UI2(99, 2)}}}},
      WriteRecords{1, std::vector<NewRecord>(kMaxWriteBatch, {{PropVal::UI2(99, 10)}})},
      DeleteRecords{3, {5, 0xFFFFFFFF}},
      DeleteRecords{3, std::vector<std::uint32_t>(kMaxWriteBatch, 7)},
  };
  // Message is named explicitly because it can't be deduced from an array through std::span.
  ExpectRoundTrips<Request>(requests, DecodeRequest);
}

TEST(RapiProtocolTest, RepliesRoundTrip) {
  // An error code and records can travel together: one SeekResult has ERROR_NO_MORE_ITEMS and a
  // full batch of entries.
  const Reply replies[] = {
      HelloReply{},
      Result{0, objstore::ERROR_FILE_NOT_FOUND},
      Result{0xFFFFFFFF, 0},
      OpenResult{objstore::kInvalidHandle, 0, objstore::ERROR_FILE_NOT_FOUND},
      OpenResult{4, 17, 0},
      RecordResult{12, 0, SampleProps()},
      RecordResult{0, objstore::ERROR_NO_MORE_ITEMS, {}},
      SeekResult{0, 0, {{5, 1, SampleProps()}, {6, 0, {}}}},
      SeekResult{objstore::ERROR_NO_MORE_ITEMS, 1, {}},
      SeekResult{objstore::ERROR_NO_MORE_ITEMS, 1, std::vector<SeekEntry>(kMaxSeekBatch, {9, 1, {PropVal::UI2(99, 1)}})},
      OidsResult{0, {17, 18, 19}},
      OidsResult{objstore::ERROR_DISK_FULL, {}},
  };
  ExpectRoundTrips<Reply>(replies, DecodeReply);
}

TEST(RapiProtocolTest, FrameLengthWordCountsWhatFollows) {
  const std::string frame = EncodeFrame(Request{CloseHandle{2}});
  ASSERT_GE(frame.size(), kFrameLengthBytes);
  // Assembled by hand from the lowest byte up, so the byte order is tested without the writer's
  // help. The last byte is widened before its shift, because a value of 0x80 or more shifted by 24
  // does not fit an int.
  const std::uint32_t length = std::uint8_t(frame[0]) | std::uint8_t(frame[1]) << 8 |
                               std::uint8_t(frame[2]) << 16 | std::uint32_t(std::uint8_t(frame[3])) << 24;
  EXPECT_EQ(length, frame.size() - kFrameLengthBytes);
}

TEST(RapiProtocolTest, WireSizeIsWhatAPropertyListTakes) {
  // An empty list and an empty string are included because a size computed apart from the writer
  // could miss their fixed parts.
  for (const auto& props : {SampleProps(), std::vector<PropVal>{}, std::vector<PropVal>{PropVal::String(1, u"")}}) {
    WireWriter out;
    out(props);
    EXPECT_EQ(WireSize(props), out.bytes().size());
  }
}

// A UTF-16LE text field from raw bytes.
std::string RawText(std::string units) {
  WireWriter out;
  // The prefix counts bytes, not UTF-16 units: "T\0a\0\0\0" gives 6. That lets a test state an odd
  // length.
  out(static_cast<std::uint32_t>(units.size()));
  return out.bytes() + units;
}

// A property list field holding `bytes` as its codec bytes.
std::string RawProps(const std::string& bytes) {
  WireWriter out;
  out(static_cast<std::uint32_t>(bytes.size()));
  return out.bytes() + bytes;
}

std::string Le32(std::uint32_t value) {
  WireWriter out;
  out(value);
  return out.bytes();
}

TEST(RapiProtocolTest, MalformedRequestsAreRefused) {
  const std::uint16_t openId = static_cast<std::uint16_t>(MessageId::OpenDatabase);
  // Id, a zero word, the name field, another zero word: only the name varies, so a refusal comes
  // from it.
  auto open = [&](const std::string& nameField) {
    WireWriter head;
    head(openId);
    head(std::uint32_t{0});
    WireWriter tail;
    tail(std::uint32_t{0});
    return head.bytes() + nameField + tail.bytes();
  };
  // Same idea for the property list: handle 1, seek kind and a trailing count of 1 stay valid.
  auto seekValue = [&](const std::string& propsField) {
    WireWriter head;
    head(static_cast<std::uint16_t>(MessageId::SeekValue));
    head(std::uint32_t{1});
    head(std::uint32_t{objstore::CEDB_SEEK_VALUEFIRSTEQUAL});
    WireWriter count;
    count(std::uint16_t{1});
    return head.bytes() + propsField + count.bytes();
  };
  // One past the limit, with each property valid in itself, so that the count alone is at fault.
  std::vector<PropVal> tooMany(kMaxPropsPerRecord + 1, PropVal::UI2(99, 1));
  const std::vector<objstore::SortOrder> fiveOrders(5, {objstore::MakePropId(99, 18), 0});

  // Text cases pass the literal's byte count, since the literal has zeros in it. 4 bytes of
  // "T\0a\0" are T and a with no ending zero; 8 bytes of "T\0\0\0a\0\0\0" end properly but hold a
  // zero after T.
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"empty body", ""},
      {"half a message id", std::string(1, '\x09')},
      {"unknown message id", RawBody(static_cast<MessageId>(50))},
      {"message id zero", RawBody(static_cast<MessageId>(0))},
      {"a reply where a request belongs", Body(EncodeFrame(Reply{Result{1, 0}}))},
      {"truncated field", Body(EncodeFrame(Request{Seek{1, 2, 3}})).substr(0, 12)},
      {"trailing byte", Body(EncodeFrame(Request{Hello{}})) + "x"},
      {"text of odd length", open(RawText(std::string("T\0a\0\0", 5)))},
      {"text without terminator", open(RawText(std::string("T\0a\0", 4)))},
      {"text with a zero inside", open(RawText(std::string("T\0\0\0a\0\0\0", 8)))},
      {"empty text field", open(RawText(""))},
      {"text longer than the frame", open(Le32(1000) + std::string("T\0\0\0", 4))},
      {"property of unknown type", seekValue(RawProps(Le32(objstore::MakePropId(99, 77)) + "ab"))},
      {"property value cut short", seekValue(RawProps(Le32(objstore::MakePropId(99, 19)) + "ab"))},
      {"blob longer than its list", seekValue(RawProps(Le32(objstore::MakePropId(1, 65)) + Le32(9) + "ab"))},
      {"property list longer than the frame", seekValue(Le32(64))},
      {"more properties than a record holds", Body(EncodeFrame(Request{WriteRecord{1, 0, tooMany, {}}}))},
      {"five sort orders", Body(EncodeFrame(Request{CreateDatabase{u"T", 0, fiveOrders}}))},
      {"a batched write over its limit",
       Body(EncodeFrame(Request{WriteRecords{1, std::vector<NewRecord>(kMaxWriteBatch + 1)}}))},
      {"a batched delete over its limit",
       Body(EncodeFrame(Request{DeleteRecords{1, std::vector<std::uint32_t>(kMaxWriteBatch + 1)}}))},
      {"a batched delete cut short", Body(EncodeFrame(Request{DeleteRecords{1, {1, 2}}})).substr(0, 12)},
      {"flag list longer than the frame", RawBody(MessageId::WriteRecord, std::uint32_t{1}, std::uint32_t{0},
                                                  std::vector<PropVal>{}) + "\x05\x00\x01\x00"},
  };
  for (const auto& c : cases) {
    Request decoded;
    EXPECT_FALSE(DecodeRequest(Bytes(c.body), decoded)) << c.what;
  }
  // The builders above make good frames when given good fields.
  Request decoded;
  // Two units and a zero, 6 bytes: shows that the text cases fail for their name field and not for
  // the builder.
  EXPECT_TRUE(DecodeRequest(Bytes(open(RawText(std::string("T\0a\0\0\0", 6)))), decoded));
  // Type 18 takes the two bytes "ab", where the same bytes after type 19 are refused as cut short.
  EXPECT_TRUE(DecodeRequest(Bytes(seekValue(RawProps(Le32(objstore::MakePropId(99, 18)) + "ab"))), decoded));
}

TEST(RapiProtocolTest, MalformedRepliesAreRefused) {
  const std::vector<SeekEntry> tooMany(kMaxSeekBatch + 1, {9, 1, {}});
  // The first body is a sound frame of the wrong direction; the others are sound replies made too
  // long or cut.
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"a request where a reply belongs", Body(EncodeFrame(Request{CloseHandle{1}}))},
      {"more seek entries than a batch holds", Body(EncodeFrame(Reply{SeekResult{0, 0, tooMany}}))},
      {"seek entries cut short", Body(EncodeFrame(Reply{SeekResult{0, 0, {{5, 1, SampleProps()}}}})).substr(0, 20)},
      {"trailing byte", Body(EncodeFrame(Reply{Result{1, 0}})) + "x"},
  };
  for (const auto& c : cases) {
    Reply decoded;
    EXPECT_FALSE(DecodeReply(Bytes(c.body), decoded)) << c.what;
  }
}

TEST(RapiProtocolTest, FrameBufferCutsFramesFromAnyChunking) {
  const std::string stream = EncodeFrame(Request{Hello{}}) + EncodeFrame(Request{ReadRecord{7}}) +
                             EncodeFrame(Request{CloseHandle{7}});
  // Chunks of 1 and 3 bytes split length words and bodies; the whole stream at once puts three
  // frames in a single Append.
  for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{7}, stream.size()}) {
    FrameBuffer buffer;
    std::vector<Request> got;
    std::string body;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      buffer.Append(Bytes(std::string_view(stream).substr(at, chunk)));
      // A loop, not an if: one chunk can complete several frames, and the next Append comes only
      // after they are all taken.
      while (buffer.Next(body) == FrameBuffer::Status::Frame) {
        // Decodes straight into the new element, so got.size() counts the frames cut.
        ASSERT_TRUE(DecodeRequest(Bytes(body), got.emplace_back())) << "chunk " << chunk;
      }
    }
    ASSERT_EQ(got.size(), 3u) << "chunk " << chunk;
    EXPECT_TRUE(got[1] == Request{ReadRecord{7}});
    // Nothing may stay buffered once the third frame is out.
    EXPECT_EQ(buffer.Pending(), 0u);
  }
}

TEST(RapiProtocolTest, FrameLengthsOutOfBoundsSpoilTheStream) {
  // 0 and 1 are too short for the two-byte message id; the others exceed the limit by one and by
  // as much as the word can hold.
  for (std::uint32_t length : {0u, 1u, kMaxFrameBytes + 1, 0xFFFFFFFFu}) {
    FrameBuffer buffer;
    buffer.Append(Bytes(Le32(length) + "abcdef"));
    std::string body;
    // Only six bytes follow the length, so an oversized one must be refused from the word alone,
    // not awaited.
    EXPECT_EQ(buffer.Next(body), FrameBuffer::Status::Bad) << length;
    // After a bad length there is no telling where the next frame starts, so a good frame appended
    // later must not be read.
    buffer.Append(Bytes(EncodeFrame(Request{Hello{}})));
    EXPECT_EQ(buffer.Next(body), FrameBuffer::Status::Bad) << "stays bad after " << length;
  }
  FrameBuffer largest;
  // The limit itself is allowed, and it counts the body without the length word.
  largest.Append(Bytes(Le32(kMaxFrameBytes) + std::string(kMaxFrameBytes, 'x')));
  std::string body;
  EXPECT_EQ(largest.Next(body), FrameBuffer::Status::Frame);
  EXPECT_EQ(body.size(), kMaxFrameBytes);
}

}  // namespace
}  // namespace rapi
