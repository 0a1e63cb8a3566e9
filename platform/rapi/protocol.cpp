/*
 * Turns message variants into frames and back. Encode writes the active alternative's id and
 * fields; Decode reads the id, finds the alternative that has it and lets the same Fields list
 * read the rest.
 */
#include "platform/rapi/protocol.h"

#include <utility>

#include "platform/rapi/wire_format.h"

namespace rapi {
namespace {

template <class Variant>
std::string Encode(const Variant& message) {
  return std::visit(
      [](const auto& m) {
        WireWriter out;
        out(std::uint32_t{0});  // length, filled in below
        out(static_cast<std::uint16_t>(m.kId));
        std::decay_t<decltype(m)>::Fields(m, out);
        std::string& bytes = out.bytes();
        const std::size_t length = bytes.size() - kFrameLengthBytes;
        // The length leaves out its own word and goes low byte first, as FrameBuffer::Next reads
        // it: a Hello has 2 + 4 + 2 = 8.
        for (std::size_t i = 0; i < kFrameLengthBytes; ++i) bytes[i] = static_cast<char>(length >> (8 * i));
        return std::move(bytes);
      },
      message);
}

// Decodes into the alternative whose id is `id`; false when none has it.
template <class Variant, std::size_t... I>
bool DecodeAlternative(std::uint16_t id, WireReader& in, Variant& out, std::index_sequence<I...>) {
  auto tryOne = [&]<std::size_t N>(std::integral_constant<std::size_t, N>) {
    using Message = std::variant_alternative_t<N, Variant>;
    if (static_cast<std::uint16_t>(Message::kId) != id) return false;
    // This replaces what out held, so after a failed decode it may contain a partly filled
    // message.
    Message& message = out.template emplace<N>();
    Message::Fields(message, in);
    // True means only that the id matched; a field that failed to decode is left for Decode's last
    // check.
    return true;
  };
  // The fold stops at the first match, so at most one alternative reads from the input.
  return (tryOne(std::integral_constant<std::size_t, I>{}) || ...);
}

template <class Variant>
bool Decode(std::span<const std::uint8_t> body, Variant& out) {
  WireReader in(body);
  std::uint16_t id = 0;
  in(id);
  return in.ok() &&
         DecodeAlternative(id, in, out, std::make_index_sequence<std::variant_size_v<Variant>>{}) &&
         in.Complete();
}

}  // namespace

std::string EncodeFrame(const Request& message) { return Encode(message); }
std::string EncodeFrame(const Reply& message) { return Encode(message); }

bool DecodeRequest(std::span<const std::uint8_t> body, Request& out) { return Decode(body, out); }
bool DecodeReply(std::span<const std::uint8_t> body, Reply& out) { return Decode(body, out); }

}  // namespace rapi
