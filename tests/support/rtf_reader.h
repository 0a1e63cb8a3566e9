// A small strict reader of the rich text our reports write, for tests: it
// refuses anything but 7-bit bytes, unbalanced groups and malformed escapes,
// and gives the document's visible text as UTF-8. Destinations (font and
// colour tables, document info, "\*" groups) are skipped; \par, \line and
// \row end a line, \cell ends a cell with a tab; \'hh is read as code page
// 1252; \uN takes the one fallback character after it away (\uc1).
#pragma once

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/text.h"

namespace testing_support {

struct RtfReading {
  std::string text;   // the visible text, UTF-8
  std::string error;  // empty when the document is well formed
};

inline RtfReading ReadRtf(std::string_view bytes) {
  RtfReading result;
  std::u16string text;
  int depth = 0;
  int skip_depth = 0;  // > 0: inside a destination opened at this depth
  int skip_chars = 0;  // fallback characters of \uN still to drop
  bool group_start = false;
  const auto fail = [&](std::string why, std::size_t at) {
    result.error = why + " at byte " + std::to_string(at);
    return result;
  };
  const auto emit = [&](char16_t c) {
    if (skip_chars > 0) {
      --skip_chars;
      return;
    }
    if (skip_depth == 0) text.push_back(c);
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) return fail("8-bit byte", i);
  }
  if (bytes.substr(0, 6) != "{\\rtf1") return fail("no {\\rtf1 head", 0);
  for (std::size_t i = 0; i < bytes.size();) {
    const char c = bytes[i];
    const bool at_group_start = group_start;
    group_start = false;
    if (c == '{') {
      ++depth;
      group_start = true;
      ++i;
    } else if (c == '}') {
      if (depth == 0) return fail("unbalanced }", i);
      if (skip_depth == depth) skip_depth = 0;
      --depth;
      ++i;
      if (depth == 0 && i != bytes.size()) return fail("text after the document", i);
    } else if (c == '\r' || c == '\n') {
      ++i;
    } else if (c != '\\') {
      emit(static_cast<char16_t>(c));
      ++i;
    } else {
      if (++i == bytes.size()) return fail("lone backslash", i);
      const char s = bytes[i];
      if (std::isalpha(static_cast<unsigned char>(s))) {
        std::size_t end = i;
        while (end < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
        const std::string word(bytes.substr(i, end - i));
        std::optional<long> number;
        std::size_t digits = end;
        if (digits < bytes.size() && bytes[digits] == '-') ++digits;
        const std::size_t first_digit = digits;
        while (digits < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[digits])))
          ++digits;
        if (digits > first_digit) {
          if (digits - first_digit > 10) return fail("number too long", end);
          number = std::stol(std::string(bytes.substr(end, digits - end)));
          end = digits;
        } else if (digits != end) {
          return fail("minus without digits", end);
        }
        if (end < bytes.size() && bytes[end] == ' ') ++end;
        i = end;
        if (at_group_start && skip_depth == 0 &&
            (word == "fonttbl" || word == "colortbl" || word == "info")) {
          skip_depth = depth;
        } else if (word == "par" || word == "line" || word == "row") {
          emit(u'\n');
        } else if (word == "cell") {
          emit(u'\t');
        } else if (word == "tab") {
          emit(u'\t');
        } else if (word == "u") {
          if (!number || *number < -32768 || *number > 32767)
            return fail("\\u without a 16-bit number", i);
          emit(static_cast<char16_t>(static_cast<std::int16_t>(*number)));
          skip_chars = 1;
        } else if (word == "ldblquote" || word == "rdblquote") {
          emit(word == "ldblquote" ? u'\u201C' : u'\u201D');
        }
      } else if (s == '\'') {
        if (i + 2 >= bytes.size() + 0 || !std::isxdigit(static_cast<unsigned char>(bytes[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(bytes[i + 2])))
          return fail("\\' without two hex digits", i);
        const char byte = static_cast<char>(std::stoi(std::string(bytes.substr(i + 1, 2)), nullptr, 16));
        const std::u16string decoded = sys::FromAnsi(std::string_view(&byte, 1));
        emit(decoded[0]);
        i += 3;
      } else if (s == '\\' || s == '{' || s == '}') {
        emit(static_cast<char16_t>(s));
        ++i;
      } else if (s == '*') {
        if (!at_group_start && !(i >= 2 && bytes[i - 2] == '{')) return fail("\\* not at a group start", i);
        if (skip_depth == 0) skip_depth = depth;
        ++i;
      } else if (s == '~' || s == '-' || s == '_') {
        emit(s == '~' ? u'\u00A0' : s == '_' ? u'\u2011' : u'\u00AD');
        ++i;
      } else {
        return fail(std::string("unknown control symbol \\") + s, i);
      }
    }
  }
  if (depth != 0) return fail("unclosed group", bytes.size());
  result.text = sys::ToUtf8(text);
  return result;
}

}  // namespace testing_support
