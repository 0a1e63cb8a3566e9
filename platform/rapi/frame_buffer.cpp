/*
 * Append adds stream bytes at the back of one string and Next takes frames from the front by
 * advancing start_, so reads need not match frame boundaries.
 */
#include "platform/rapi/frame_buffer.h"

#include "platform/rapi/protocol.h"

namespace rapi {

void FrameBuffer::Append(std::span<const std::uint8_t> bytes) {
  if (start_ > 0 && start_ == data_.size()) {
    data_.clear();
    start_ = 0;
  }
  data_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

FrameBuffer::Status FrameBuffer::Next(std::string& body) {
  if (bad_) return Status::Bad;
  if (Pending() < kFrameLengthBytes) return Status::NeedMore;
  std::uint32_t length = 0;
  // Low byte first: 05 00 00 00 is length 5.
  for (std::size_t i = 0; i < kFrameLengthBytes; ++i)
    length |= std::uint32_t{static_cast<std::uint8_t>(data_[start_ + i])} << (8 * i);
  if (length < sizeof(std::uint16_t) || length > kMaxFrameBytes) {
    bad_ = true;
    return Status::Bad;
  }
  // Nothing is taken yet, so the next call reads the same length word again.
  if (Pending() - kFrameLengthBytes < length) return Status::NeedMore;
  body.assign(data_, start_ + kFrameLengthBytes, length);
  start_ += kFrameLengthBytes + length;
  if (start_ == data_.size()) {
    data_.clear();
    start_ = 0;
  } else if (start_ > data_.size() / 2) {
    data_.erase(0, start_);
    start_ = 0;
  }
  return Status::Frame;
}

}  // namespace rapi
