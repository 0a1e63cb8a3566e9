#pragma once
// Reads one line of a script: its tokens (words, texts in quotes, #n
// indices), then the tokens in order as a step's grammar asks for them.
// The first token that does not fit sets error: "expected <what>, found <it>".

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/status.h"
#include "platform/ui/types.h"

namespace ui {

struct ScriptToken {
  enum class Kind { kWord, kText, kIndex, kEnd } kind = Kind::kEnd;
  std::string text;  // a text without its quotes and escapes; an index without '#'
};

class ScriptCursor {
 public:
  // Splits `line` up to its comment. `source` gets the line without comment
  // and outer blanks. An unclosed quote sets error() and leaves no tokens.
  ScriptCursor(std::string_view line, std::string& source);

  const Status& error() const { return error_; }
  bool empty() const { return tokens_.empty(); }
  const ScriptToken& Peek() const;
  bool AtEnd() const { return Peek().kind == ScriptToken::Kind::kEnd; }

  // Each reads the next token when it fits and returns true; otherwise it
  // sets the error (once) and returns false.
  bool Word(std::string& word, std::string_view expected);
  bool Int(int& value, std::string_view expected);
  bool Index(int& value, std::string_view expected);
  bool Text(std::u16string& text, std::string_view expected);
  // One of `choices`; `chosen` gets its position.
  bool OneOf(std::initializer_list<std::string_view> choices, int& chosen,
             std::string_view expected);
  // YYYY-MM-DD, a real calendar day.
  bool Date(DateTime& value);
  // An optional HH:MM after a date.
  bool Time(DateTime& value);
  bool End();
  // Sets the error "expected <expected>, found <next token>"; returns false.
  bool Fail(std::string_view expected);
  // Sets the error as given, when none is set yet; returns false.
  bool Fail(Status error);

 private:
  bool Number(ScriptToken::Kind kind, int& value, std::string_view expected);

  std::vector<ScriptToken> tokens_;
  std::size_t next_ = 0;
  Status error_ = Status::Ok();
};

}  // namespace ui
