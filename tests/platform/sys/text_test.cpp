/*
 * Checks the conversions between UTF-16, UTF-8 and Windows-1252, largely with tables of input and
 * expected output. Well-formed text must survive the way there and back. Ill-formed text becomes
 * U+FFFD in Unicode output and a question mark in Windows-1252 output. The checked pair refuses
 * such input instead, so a caller can tell that something would be lost.
 */
#include "platform/sys/text.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
  std::string utf8;
  std::u16string utf16;
};

TEST(sysText, Utf8RoundTripsWellFormedText) {
  const Utf8Case cases[] = {
      {"", u""},
      {"plain", u"plain"},
      {"caf\xC3\xA9 \xE2\x82\xAC", u"café €"},
      {"\xF0\x9D\x84\x9E", u"\U0001D11E"},  // outside the BMP: a surrogate pair
      {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\uFFFF\U0010FFFF"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::FromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(sys::ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
}

TEST(sysText, IllFormedUtf8BecomesReplacementCharacters) {
  // One mark replaces the longest run of bytes that could still begin a character. E2 82 is a
  // proper start, so it gives one mark. C0 can start nothing, so C0 AF gives two. After ED a byte
  // from 80 to 9F must follow, so ED A0 80 breaks at once and gives three.
  const Utf8Case cases[] = {
      {"\xE2\x82", u"\uFFFD"},                       // truncated at the end
      {"\xE2\x82x", u"\uFFFDx"},                     // truncated before ASCII
      {"a\x80" "b", u"a\uFFFDb"},                    // stray continuation byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                 // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},       // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xFF\xFE", u"\uFFFD\uFFFD"},
      {"\xF0\x9D\x84", u"\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(sys::FromUtf8(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
}

TEST(sysText, IsUtf8TellsWellFormedBytesApart) {
  struct Case {
    std::string_view bytes;
    bool utf8;
  };
  const Case kCases[] = {
      {"", true},
      {"K\xC3\x96LN", true},               // KÖLN
      {"\xF0\x9F\x98\x85", true},          // an emoji
      {"\xEF\xBF\xBD", true},              // U+FFFD itself
      {"K\xD6LN", false},                   // KÖLN in Windows-1252
      {"\xC0\xAF", false},                  // overlong
      {"\xED\xA0\x80", false},              // a surrogate
      {"\xE2\x82", false},                  // cut short
  };
  for (const Case& c : kCases) EXPECT_EQ(sys::IsUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(sysText, LoneSurrogatesBecomeReplacementCharacters) {
  // D834 and DD1E are the two halves of U+1D11E. Alone, each is one mark; a high half must not
  // swallow the x after it, and the halves in the wrong order give two marks, not a character.
  const std::u16string cases[] = {
      std::u16string(1, char16_t{0xD834}),
      std::u16string(1, char16_t{0xDD1E}),
      std::u16string{char16_t{0xD834}, u'x'},
      std::u16string{char16_t{0xDD1E}, char16_t{0xD834}},
  };
  const std::string expected[] = {"\xEF\xBF\xBD", "\xEF\xBF\xBD", "\xEF\xBF\xBDx",
                                  "\xEF\xBF\xBD\xEF\xBF\xBD"};
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(sys::ToUtf8(cases[i]), expected[i]) << i;
}

TEST(sysText, AnsiIsWindows1252) {
  const struct {
    std::u16string text;
    std::string ansi;
  } cases[] = {
      {u"caf\u00E9", "caf\xE9"},
      {u"\u20AC 12", "\x80 12"},
      {u"\u0153uvre", "\x9Cuvre"},
      {u"\u201Cq\u201D", "\x93q\x94"},
      {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},  // undefined bytes: same value
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::ToAnsi(c.text), c.ansi) << sys::ToUtf8(c.text);
    EXPECT_EQ(sys::FromAnsi(c.ansi), c.text) << sys::ToUtf8(c.text);
  }
}

TEST(sysText, CharactersWindows1252LacksBecomeQuestionMarks) {
  EXPECT_EQ(sys::ToAnsi(u"a\u4E2Db"), "a?b");
  EXPECT_EQ(sys::ToAnsi(u"\U0001D11E"), "?");  // one mark for the whole pair
  EXPECT_EQ(sys::ToAnsi(std::u16string{u'a', char16_t{0xD834}}), "a?");
  // Byte 0x80 is the euro sign, so U+0080 has no byte of its own.
  EXPECT_EQ(sys::ToAnsi(u"\u0080"), "?");  // a C1 control the code page maps elsewhere
}

TEST(sysText, EveryAnsiByteRoundTrips) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const std::u16string text = sys::FromAnsi(all);
  // A byte without a mapping would show up here as U+FFFD.
  EXPECT_EQ(text.find(u'\uFFFD'), std::u16string::npos);
  EXPECT_EQ(sys::ToAnsi(text), all);
}

TEST(sysText, TheCheckedPairPassesExactlyTheDefinedBytes) {
  std::string defined;
  for (int byte = 0; byte < 256; ++byte)
    if (byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D)
      defined.push_back(static_cast<char>(byte));
  // 256 byte values less the five undefined ones.
  ASSERT_EQ(defined.size(), 251u);
  const auto text = sys::FromAnsiChecked(defined);
  ASSERT_TRUE(text);
  EXPECT_EQ(sys::ToAnsiChecked(*text), defined);
  EXPECT_EQ(sys::ToAnsiChecked(u"Th\u00E9 \u20AC"), "Th\xE9 \x80");

  // ToAnsi lets the five undefined points through and marks the other losses with a question mark;
  // the checked form must refuse both kinds.
  const std::u16string refused[] = {
      u"Th\u00E9 \u2615",                       // a character the code page lacks
      u"\U0001D11E",                             // outside the BMP
      std::u16string{u'a', char16_t{0xD834}},    // a lone surrogate
      u"\u0081", u"\u008D", u"\u008F", u"\u0090", u"\u009D",  // the undefined bytes' points
      u"\uFFFD",
  };
  for (const auto& t : refused) EXPECT_FALSE(sys::ToAnsiChecked(t)) << sys::ToUtf8(t);
  // The literal is split after \x90 because a hex escape would take the b as another digit.
  for (const char* bytes : {"\x81", "a\x8D", "\x8F", "\x90" "b", "\x9D"})
    EXPECT_FALSE(sys::FromAnsiChecked(bytes)) << bytes;
}

}  // namespace
