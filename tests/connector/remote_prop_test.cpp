// Property values: their types, the 8-byte double, and who owns a string or
// blob when properties are copied and moved.
#include "connector/remote_prop.h"

#include <gtest/gtest.h>

#include <vector>

namespace connector {
namespace {

TEST(ConnectorRemotePropTest, SortOrdersTakeTheirTypeFromTheIndexTable) {
  // Listed in index order, so the position in this array is the index passed to SortOrder.
  const std::uint16_t expected[] = {rapi::CEVT_I2, rapi::CEVT_UI2, rapi::CEVT_I4, rapi::CEVT_UI4,
                                    rapi::CEVT_FILETIME, rapi::CEVT_LPWSTR, rapi::CEVT_BLOB};
  for (int index = 0; index < 7; ++index) {
    const CRemoteProp order = CRemoteProp::SortOrder(index, 99, 0x10);
    EXPECT_EQ(order.Type(), expected[index]) << index;
    EXPECT_EQ(order.Id(), 99) << index;
    EXPECT_EQ(order.SortFlags(), 0x10u) << index;
  }
}

TEST(ConnectorRemotePropTest, EachConstructorGivesItsType) {
  const std::u16string text = u"Boulangerie";
  const struct {
    const char* what;
    CRemoteProp prop;
    std::uint16_t type;
  } cases[] = {
      {"16-bit", CRemoteProp::UInt16(7, 213), rapi::CEVT_UI2},
      {"signed 32-bit", CRemoteProp::Int32(-5, 406), rapi::CEVT_I4},
      {"unsigned 32-bit", CRemoteProp::UInt32(0xFFFFFFFF, 202), rapi::CEVT_UI4},
      {"FILETIME", CRemoteProp::FileTime(0x01D9'0000'0000'0001, 211), rapi::CEVT_FILETIME},
      {"string", CRemoteProp::String(text, 200, true), rapi::CEVT_LPWSTR},
      {"double", CRemoteProp::Double(12.5, 212), rapi::CEVT_BLOB},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.prop.Type(), c.type) << c.what;
    // The upper 16 bits of propid hold the id, so the packed value and Id() must agree.
    EXPECT_EQ(c.prop.Value().propid >> 16, c.prop.Id()) << c.what;
  }
  // These checks pick rows by position, so a row inserted above them shifts what they test.
  EXPECT_EQ(cases[1].prop.Value().val.lVal, -5);
  EXPECT_EQ(cases[2].prop.AsUInt32(), 0xFFFFFFFFu);
  EXPECT_EQ(cases[3].prop.AsFileTime(), 0x01D9'0000'0000'0001u);
}

TEST(ConnectorRemotePropTest, ADoubleIsAnEightByteLittleEndianBlobOfItsOwn) {
  const CRemoteProp amount = CRemoteProp::Double(12.5, 212);
  const std::vector<std::uint8_t> bytes(amount.AsBytes().begin(), amount.AsBytes().end());
  // 12.5 is 1.5625 times 2 to the 3rd, which as an IEEE double is 0x4029000000000000; lowest byte
  // first, 0x29 and 0x40 come last.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0x29, 0x40}));
  EXPECT_TRUE(amount.OwnsBuffer());
}

TEST(ConnectorRemotePropTest, AStringIsCopiedOnlyWhenAsked) {
  const std::u16string text = u"Repas";
  const CRemoteProp copied = CRemoteProp::String(text, 102, true);
  const CRemoteProp pointing = CRemoteProp::String(text, 102, false);
  EXPECT_TRUE(copied.OwnsBuffer());
  EXPECT_NE(copied.Value().val.lpwstr, text.c_str());
  EXPECT_FALSE(pointing.OwnsBuffer());
  // Without a copy the property holds the caller's own pointer, so the string must outlive it.
  EXPECT_EQ(pointing.Value().val.lpwstr, text.c_str());
  EXPECT_EQ(copied.AsText(), u"Repas");
}

TEST(ConnectorRemotePropTest, ACopyOwnsItsOwnBufferAndAMoveHandsTheBufferOver) {
  CRemoteProp original = CRemoteProp::Double(1.0, 212);
  CRemoteProp copy = original;
  // An ASSERT, because with a shared buffer the write below would change the original as well.
  ASSERT_NE(copy.Value().val.blob.lpb, original.Value().val.blob.lpb);
  copy.SetBytes(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8});
  // 1.0 is 0x3FF0000000000000, so its last stored byte is 0x3F; the copy now has 8 there.
  EXPECT_EQ(original.AsBytes()[7], 0x3F) << "the original keeps its value";

  const std::u16string text = u"borrowed";
  const CRemoteProp pointing = CRemoteProp::String(text, 1, false);
  const CRemoteProp owned = pointing;
  EXPECT_TRUE(owned.OwnsBuffer()) << "a copy never points into someone else's memory";
  EXPECT_EQ(owned.AsText(), u"borrowed");

  // Taken before the move, since the same address afterwards proves that the buffer was handed
  // over and not copied.
  const std::uint8_t* buffer = original.Value().val.blob.lpb;
  CRemoteProp moved = std::move(original);
  EXPECT_EQ(moved.Value().val.blob.lpb, buffer);
  EXPECT_TRUE(moved.OwnsBuffer());
  EXPECT_FALSE(original.OwnsBuffer());  // NOLINT(bugprone-use-after-move): the handing over is tested

  std::vector<CRemoteProp> grown;
  // A hundred additions without reserve make the vector reallocate several times, so its elements
  // are moved or copied; a buffer freed twice or lost would show here.
  for (int i = 0; i < 100; ++i) grown.push_back(CRemoteProp::String(u"x", 1, true));
  for (const CRemoteProp& prop : grown) EXPECT_EQ(prop.AsText(), u"x") << "growing a list keeps every value";
}

TEST(ConnectorRemotePropTest, SettersKeepTheTypeAndRefuseAnother) {
  CRemoteProp number = CRemoteProp::UInt16(1, 213);
  // A number too wide is cut, not refused: the setter returns true and 0x12345 keeps its low 16
  // bits, 0x2345.
  EXPECT_TRUE(number.SetNumber(0x12345));
  EXPECT_EQ(number.AsUInt32(), 0x2345u) << "a 16-bit value keeps 16 bits";
  EXPECT_FALSE(number.SetText(u"x"));
  EXPECT_FALSE(number.SetFileTime(1));
  CRemoteProp text = CRemoteProp::String(u"a", 200, true);
  EXPECT_FALSE(text.SetNumber(1));
  // The explicit length 5 carries the inner zero into the string; the literal alone would already
  // stop after "ab" and test nothing.
  EXPECT_TRUE(text.SetText(std::u16string(u"ab\0cd", 5)));
  EXPECT_EQ(text.AsText(), u"ab") << "a string ends at its first zero";
}

}  // namespace
}  // namespace connector
