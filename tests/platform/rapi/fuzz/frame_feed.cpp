/*
 * Runs one server session over a byte stream held in memory. FrameBuffer cuts out one body at a
 * time, each is tried as a request and as a reply, and the session then handles it. Only a failed
 * re-encoding gives false; bad input and a refusal by the session merely end the loop.
 */
#include "tests/platform/rapi/fuzz/frame_feed.h"

#include <string>

#include "platform/rapi/frame_buffer.h"
#include "platform/rapi/protocol.h"
#include "platform/rapi/server_session.h"

namespace rapi::testing {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Whether a decoded message encodes back to exactly `body`.
template <class Message>
bool EncodesBack(const Message& message, const std::string& body) {
  // Drops the length prefix, which Next has already removed from the body.
  return EncodeFrame(message).substr(kFrameLengthBytes) == body;
}

}  // namespace

bool FeedServerConnection(std::span<const std::uint8_t> bytes, SharedStore& shared) {
  ServerSession session(shared);
  FrameBuffer frames;
  frames.Append(Bytes(EncodeFrame(Request{Hello{}})));
  frames.Append(bytes);
  std::string body, reply, why;
  while (frames.Next(body) == FrameBuffer::Status::Frame) {
    Request request;
    if (DecodeRequest(Bytes(body), request) && !EncodesBack(request, body)) return false;
    Reply answer;
    if (DecodeReply(Bytes(body), answer) && !EncodesBack(answer, body)) return false;
    if (!session.Handle(Bytes(body), reply, why)) break;
  }
  return true;
}

}  // namespace rapi::testing
