/*
 * Splits one script line into tokens in the constructor and hands them out in order through typed
 * readers. A reader looks at the next token with Peek and moves next_ on when the token fits, so
 * after a mismatch the position still points at the token to name in the error. The first error is
 * kept, which lets a caller chain readers with && and ask error() once at the end.
 */
#include "platform/ui/automation/script_cursor.h"

#include <charconv>
#include <cstdio>

#include "platform/sys/clock.h"
#include "platform/sys/text.h"

namespace ui {
namespace {

std::string Describe(const ScriptToken& token) {
  switch (token.kind) {
    case ScriptToken::Kind::kWord:
      return token.text;
    case ScriptToken::Kind::kText:
      return "\"" + token.text + "\"";
    case ScriptToken::Kind::kIndex:
      return "#" + token.text;
    case ScriptToken::Kind::kEnd:
      return "the end of the line";
  }
  return token.text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The carriage return counts as blank, so lines ending in CRLF read the same as those ending in a
// plain line feed.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

ScriptCursor::ScriptCursor(std::string_view line, std::string& source) {
  std::size_t i = 0;
  std::size_t source_end = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    const bool index = line[i] == '#' && i + 1 < line.size() && IsDigit(line[i + 1]);
    // A #n is an index unless it opens the line: `select 4 #2 # second` gives select, 4 and index
    // 2, then stops at the second #, which has no digit after it.
    if (line[i] == '#' && (!index || tokens_.empty())) break;
    ScriptToken token;
    if (line[i] == '"') {
      token.kind = ScriptToken::Kind::kText;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        const char next = i + 1 < line.size() ? line[i + 1] : 0;
        // Other escapes keep their backslash: "C:\data" stays as written, while "C:\new" gets a
        // line break after the colon.
        if (line[i] == '\\' && (next == '"' || next == '\\' || next == 'n')) {
          token.text += next == 'n' ? '\n' : next;
          ++i;
        } else {
          token.text += line[i];
        }
      }
      if (i == line.size()) {
        tokens_.clear();
        source = std::string(line);
        Fail(Status::Failed("a closing quote", "the end of the line"));
        return;
      }
      ++i;
    } else {
      token.kind = index ? ScriptToken::Kind::kIndex : ScriptToken::Kind::kWord;
      // The character at i is neither blank nor quote, so the loop below consumes at least one and
      // the scan moves on.
      const std::size_t start = index ? i + 1 : i;
      while (i < line.size() && !IsBlank(line[i]) && line[i] != '"') ++i;
      token.text = std::string(line.substr(start, i - start));
    }
    tokens_.push_back(std::move(token));
    source_end = i;
  }
  const std::size_t first = line.find_first_not_of(" \t\r");
  // For `  click 5  # go`, first is 2 and source_end 9, which gives `click 5`. On a blank or
  // comment line source_end stays 0, so the result is empty.
  source = first < source_end ? std::string(line.substr(first, source_end - first)) : "";
}

const ScriptToken& ScriptCursor::Peek() const {
  // One shared token of kind kEnd stands for everything past the last token, so readers need no
  // bounds check of their own.
  static const ScriptToken kEnd;
  return next_ < tokens_.size() ? tokens_[next_] : kEnd;
}

bool ScriptCursor::Fail(std::string_view expected) {
  return Fail(Status::Failed(std::string(expected), Describe(Peek())));
}

bool ScriptCursor::Fail(Status error) {
  if (error_.ok()) error_ = std::move(error);
  return false;
}

bool ScriptCursor::Word(std::string& word, std::string_view expected) {
  if (Peek().kind != ScriptToken::Kind::kWord) return Fail(expected);
  word = tokens_[next_++].text;
  return true;
}

bool ScriptCursor::Int(int& value, std::string_view expected) {
  return Number(ScriptToken::Kind::kWord, value, expected);
}

bool ScriptCursor::Index(int& value, std::string_view expected) {
  return Number(ScriptToken::Kind::kIndex, value, expected);
}

bool ScriptCursor::Text(std::u16string& text, std::string_view expected) {
  if (Peek().kind != ScriptToken::Kind::kText) return Fail(expected);
  text = sys::FromUtf8(tokens_[next_++].text);
  return true;
}

bool ScriptCursor::OneOf(std::initializer_list<std::string_view> choices, int& chosen,
                         std::string_view expected) {
  int position = 0;
  for (std::string_view choice : choices) {
    if (Peek().kind == ScriptToken::Kind::kWord && Peek().text == choice) {
      ++next_;
      chosen = position;
      return true;
    }
    ++position;
  }
  return Fail(expected);
}

bool ScriptCursor::Date(DateTime& value) {
  const ScriptToken& token = Peek();
  const std::optional<sys::SystemTime> day =
      token.kind == ScriptToken::Kind::kWord ? sys::ParseIsoDate(token.text) : std::nullopt;
  if (!day) return Fail("a date YYYY-MM-DD");
  ++next_;
  // Replaces the whole value, so Time has to run after Date or its hour and minute would be lost.
  value = DateTime{.year = day->year, .month = day->month, .day = day->day};
  return true;
}

bool ScriptCursor::Time(DateTime& value) {
  const ScriptToken& token = Peek();
  if (token.kind == ScriptToken::Kind::kEnd) return true;
  int hour = -1;
  int minute = -1;
  // The length check demands both digits: 09:30 passes, 9:30 fails with four characters, 24:00
  // fails on the hour.
  if (token.kind != ScriptToken::Kind::kWord || token.text.size() != 5 ||
      std::sscanf(token.text.c_str(), "%2d:%2d", &hour, &minute) != 2 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59) {
    return Fail("a time HH:MM or the end of the line");
  }
  ++next_;
  value.hour = hour;
  value.minute = minute;
  return true;
}

bool ScriptCursor::End() { return AtEnd() || Fail("the end of the line"); }

bool ScriptCursor::Number(ScriptToken::Kind kind, int& value, std::string_view expected) {
  const ScriptToken& token = Peek();
  const char* end = token.text.data() + token.text.size();
  // Parsing stops at the first character that is no digit, so 12ab leaves stop short of end and is
  // refused, though value already holds 12 by then. Callers must not use value after a failure.
  const auto [stop, error] = std::from_chars(token.text.data(), end, value);
  if (token.kind != kind || token.text.empty() || error != std::errc() || stop != end) {
    return Fail(expected);
  }
  ++next_;
  return true;
}

}  // namespace ui
