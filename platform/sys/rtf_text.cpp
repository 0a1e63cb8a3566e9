#include "platform/sys/rtf_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/sys/text.h"

namespace sys {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendHexByte(std::string& out, int byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\'";
  out.push_back(kDigits[(byte >> 4) & 0xF]);
  out.push_back(kDigits[byte & 0xF]);
}

void AppendUnicode(std::string& out, char16_t unit) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "\\u%d?", static_cast<int>(static_cast<std::int16_t>(unit)));
  out += buffer;
}

// Appends text[i] (and its low surrogate) encoded; advances i past it. A lone
// surrogate is written as U+FFFD.
void AppendEncoded(std::string& out, std::u16string_view text, std::size_t& i) {
  const char16_t unit = text[i++];
  if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
    AppendUnicode(out, unit);
    AppendUnicode(out, text[i++]);
    return;
  }
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
    AppendUnicode(out, u'\uFFFD');
    return;
  }
  if (unit < 0x20 || unit == 0x7F) {
    AppendHexByte(out, unit);
    return;
  }
  if (unit < 0x80) {
    out.push_back(static_cast<char>(unit));
    return;
  }
  const int byte = AnsiByte(unit);
  if (byte >= 0) {
    AppendHexByte(out, byte);
  } else {
    AppendUnicode(out, unit);
  }
}

}  // namespace

std::string RtfMarkup(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) AppendEncoded(out, text, i);
  return out;
}

void AppendRtfDataText(std::string& out, std::u16string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    if (c == u'\\' || c == u'{' || c == u'}') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
      ++i;
    } else if (c == u'\r' || c == u'\n') {
      out += "\\line ";
      i += c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
    } else {
      AppendEncoded(out, text, i);
    }
  }
}

std::string RtfDataText(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendRtfDataText(out, text);
  return out;
}

}  // namespace sys
