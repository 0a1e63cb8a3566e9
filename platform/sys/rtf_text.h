#pragma once
// Text as rich text (RTF) bytes, for documents whose head declares code page
// 1252 and \uc1. Every byte produced is 7-bit: ASCII stays as it is, a
// character of code page 1252 becomes \'hh, any other character \uN? with N
// its UTF-16 unit as a signed 16-bit number (two for a character beyond
// U+FFFF) and "?" what readers without Unicode show. No text is ever dropped.

#include <string>
#include <string_view>

namespace sys {

// A template: markup written as it is, only its characters encoded.
std::string RtfMarkup(std::u16string_view text);
// Data (a name, a note, a date): never markup. A backslash, "{" and "}" get a
// backslash before them; CR LF, a lone CR and a lone LF each become
// "\line " (its blank ends the control word and is not shown); control
// characters become \'hh.
std::string RtfDataText(std::u16string_view text);
// Appends RtfDataText(text) to `out`.
void AppendRtfDataText(std::string& out, std::u16string_view text);

}  // namespace sys
