/*
 * Takes property lists through EncodeProps and DecodeProps and compares what comes back, then
 * feeds DecodeProps hand-made damaged bytes that it must refuse. EncodeProps yields a string while
 * DecodeProps reads a byte vector, so Bytes converts between the two. The tests share no state:
 * each builds its own input and its own output vector.
 */
#include "platform/objstore/prop_codec.h"

#include <gtest/gtest.h>

namespace objstore {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(PropCodec, EveryTypeRoundTripsInOrder) {
  const std::vector<PropVal> props = {
      PropVal::UI2(99, 10),           PropVal::UI4(98, 0xFFFFFFFF),
      PropVal::I2(7, -3),             PropVal::I4(406, -120000),
      PropVal::FileTime(211, 0x01D9'0000'1234'5678ull),
      PropVal::String(200, u"Épicerie €"), PropVal::String(205, u""),
      PropVal::Blob(212, {0, 0, 0, 0, 0, 0, 0x29, 0x40}), PropVal::Blob(3, {})};
  std::vector<PropVal> back;
  ASSERT_TRUE(DecodeProps(Bytes(EncodeProps(props)), back));
  EXPECT_EQ(back, props);
}

TEST(PropCodec, StringIsCutAtItsFirstZero) {
  // The length 5 is given because a constructor without it would stop at the zero and the tail
  // would not reach the encoder.
  const std::vector<PropVal> props = {PropVal::String(1, std::u16string(u"ab\0cd", 5))};
  std::vector<PropVal> back;
  ASSERT_TRUE(DecodeProps(Bytes(EncodeProps(props)), back));
  EXPECT_EQ(back[0].text, u"ab");
}

TEST(PropCodec, DamagedListsAreRefusedWithoutReadingPastTheEnd) {
  const std::string string1 = EncodeProps(std::vector{PropVal::String(1, u"x")});
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"unknown type", std::string("\x07\x00\x01\x00", 4) + "ab"},
      {"truncated propid", std::string("\x12\x00", 2)},
      {"truncated number", std::string("\x12\x00\x63\x00\x0A", 5)},
      {"string without terminator", std::string("\x1F\x00\x01\x00\x02\x00\x00\x00x\x00", 10)},
      {"odd string length", std::string("\x1F\x00\x01\x00\x03\x00\x00\x00x\x00\x00", 11)},
      {"zero inside string", std::string("\x1F\x00\x01\x00\x04\x00\x00\x00\x00\x00\x00\x00", 12)},
      {"string past the end", string1.substr(0, string1.size() - 1)},
      {"blob past the end", std::string("\x41\x00\x01\x00\xFF\xFF\xFF\x7F", 8) + "12345678"},
  };
  for (const auto& c : cases) {
    // Starts with one element, so the emptiness check shows that a refusal also clears what the
    // caller had there.
    std::vector<PropVal> out = {PropVal::UI2(1, 1)};
    EXPECT_FALSE(DecodeProps(Bytes(c.bytes), out)) << c.what;
    EXPECT_TRUE(out.empty()) << c.what;
  }
}

}  // namespace
}  // namespace objstore
