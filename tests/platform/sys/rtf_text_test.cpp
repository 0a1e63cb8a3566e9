// Text as rich text: markup and data, every byte 7-bit, nothing dropped.

#include "platform/sys/rtf_text.h"

#include <gtest/gtest.h>

#include "tests/support/rtf_reader.h"

namespace {

TEST(sysRtfText, DataTextIsNeverMarkup) {
  const struct {
    std::u16string text;
    std::string bytes;
  } cases[] = {
      {u"Loyer", "Loyer"},
      {u"{\\rtf evil}", "\\{\\\\rtf evil\\}"},
      {u"a\\b{c}", "a\\\\b\\{c\\}"},
      {u"ligne 1\r\nligne 2", "ligne 1\\line ligne 2"},
      {u"un\rdeux\ntrois\r\n\r\n", "un\\line deux\\line trois\\line \\line "},
      {u"Période", "P\\'e9riode"},
      {u"€ 5", "\\'80 5"},
      {u"Łódź", "\\u321?\\'f3d\\u378?"},
      {u"日本", "\\u26085?\\u26412?"},
      {u"\U0001F600", "\\u-10179?\\u-8704?"},  // a character beyond U+FFFF: its two units
      {u"tab\there", "tab\\'09here"},
      {std::u16string(1, u'\xD800') + u"x", "\\u-3?x"},  // a lone surrogate is U+FFFD
  };
  for (const auto& c : cases) {
    const std::string bytes = sys::RtfDataText(c.text);
    EXPECT_EQ(bytes, c.bytes) << sys::ToUtf8(c.text);
    // Where char is signed, a byte above 0x7F is negative and would pass without the cast.
    for (const char byte : bytes) EXPECT_LT(static_cast<unsigned char>(byte), 0x80);
  }
}

TEST(sysRtfText, EveryDataTextReadsBackAsItself) {
  const std::u16string texts[] = {u"{\\rtf evil}", u"Ærø — Łódź €12", u"x\\'e9y", u"\\u123?",
                                  u"\U0001F600 ok"};
  for (const std::u16string& text : texts) {
    const std::string document = "{\\rtf1\\ansi\\uc1 " + sys::RtfDataText(text) + "}";
    const testing_support::RtfReading reading = testing_support::ReadRtf(document);
    EXPECT_EQ(reading.error, "") << document;
    EXPECT_EQ(reading.text, sys::ToUtf8(text)) << document;
  }
}

TEST(sysRtfText, MarkupKeepsItsControlWordsAndEncodesItsLetters) {
  EXPECT_EQ(sys::RtfMarkup(u"\\b Période\\cell "), "\\b P\\'e9riode\\cell ");
  EXPECT_EQ(sys::RtfMarkup(u"{\\par}"), "{\\par}");
}

}  // namespace
