/*
 * Turns script text into a list of runnable steps without touching a program. ParseScript cuts the
 * text into lines, gives each to a ScriptCursor and reads the first word as the verb; ParseStep,
 * and ParseExpect for the checks, then read the arguments that verb takes and store a closure in
 * run. The closures capture their arguments by value, so they outlive the cursor and the script
 * text. Each form reads up to End before it sets run, so a surplus token is an error and not
 * ignored.
 */
#include "platform/ui/automation/script_parser.h"

#include <filesystem>

#include "platform/ui/automation/script_cursor.h"

namespace ui {
namespace {

using Run = std::function<Status(Automation& run, std::ostream& out)>;

constexpr std::string_view kControl = "a control number";

// A step of one control number and nothing more.
template <Status (Automation::*Step)(int)>
bool ParseNumber(ScriptCursor& in, Run& run, std::string_view what) {
  int number = 0;
  if (!in.Int(number, what) || !in.End()) return false;
  // The member function is a template argument, so the closure has just the number to carry; the
  // Automation to call it on arrives when the step runs.
  run = [number](Automation& a, std::ostream&) { return (a.*Step)(number); };
  return true;
}

// A step of a control number and a text.
template <Status (Automation::*Step)(int, std::u16string)>
bool ParseControlText(ScriptCursor& in, Run& run) {
  int control = 0;
  std::u16string text;
  // The chain stops at the first reader that fails, and that reader has already set the error to
  // report.
  if (!in.Int(control, kControl) || !in.Text(text, "a text in quotes") || !in.End()) return false;
  run = [control, text](Automation& a, std::ostream&) { return (a.*Step)(control, text); };
  return true;
}

bool ParseExpect(ScriptCursor& in, Run& run) {
  // The position of a word here is cast to steps::Condition further down, so this order must match
  // the order of that enum.
  static constexpr std::string_view kConditions[] = {
      "enabled", "disabled", "visible", "hidden", "checked", "unchecked", "readonly", "writable"};
  std::string what;
  if (!in.Word(what, "what to expect")) return false;
  int number = 0;
  if (what == "dialog") return ParseNumber<&Automation::ExpectDialog>(in, run, "a dialog number");
  if (what == "exit") return ParseNumber<&Automation::ExpectExit>(in, run, "an exit code");
  if (what == "text") return ParseControlText<&Automation::ExpectText>(in, run);
  if (what == "selected") return ParseControlText<&Automation::ExpectSelected>(in, run);
  if (what == "caption") {
    std::u16string caption;
    if (!in.Text(caption, "a caption in quotes") || !in.End()) return false;
    run = [caption](Automation& a, std::ostream&) { return a.ExpectCaption(caption); };
    return true;
  }
  if (what == "file" || what == "no") {
    const bool present = what == "file";
    std::u16string name;
    std::optional<std::u16string> text;
    // The choice list has a single entry, so number is just a place for OneOf to write to and is
    // not used afterwards.
    if (!present && !in.OneOf({"file"}, number, "file")) return false;
    if (!in.Text(name, "a file name in quotes")) return false;
    // emplace() runs when a token is left, so `expect file "a.txt"` keeps text as nullopt, while
    // `expect file "a.txt" ""` asks for an empty text. After `no file "a.txt"` a second text is
    // not read here and fails at End.
    if (present && !in.AtEnd() && !in.Text(text.emplace(), "a text in quotes or the end of the line"))
      return false;
    if (!in.End()) return false;
    const std::filesystem::path file(name);
    run = [file, text, present](Automation& a, std::ostream&) {
      return a.ExpectFile(file, text, present);
    };
    return true;
  }
  if (what == "none") {
    if (!in.End()) return false;
    run = [](Automation& a, std::ostream&) { return a.ExpectNone(); };
    return true;
  }
  if (what == "message") {
    std::optional<std::u16string> text;
    if (!in.Int(number, "a string number")) return false;
    // As with a file, a message without a text leaves the optional unset, which is distinct from
    // expecting an empty one.
    if (!in.AtEnd() && !in.Text(text.emplace(), "a text in quotes or the end of the line"))
      return false;
    if (!in.End()) return false;
    run = [number, text](Automation& a, std::ostream&) { return a.ExpectMessage(number, text); };
    return true;
  }
  if (what == "rows") {
    int rows = 0;
    if (!in.Int(number, kControl) || !in.Int(rows, "a number of rows") || !in.End()) return false;
    run = [number, rows](Automation& a, std::ostream&) { return a.ExpectRows(number, rows); };
    return true;
  }
  if (what == "cell") {
    int row = 0;
    int column = 0;
    std::u16string text;
    // The row is written as #n and the column as a plain number, so swapping the two is caught
    // while parsing: `expect cell 5 #0 2 "x"` reads, `expect cell 5 2 #0 "x"` does not.
    if (!in.Int(number, kControl) || !in.Index(row, "a row #n") ||
        !in.Int(column, "a column number") || !in.Text(text, "a text in quotes") || !in.End()) {
      return false;
    }
    run = [number, row, column, text](Automation& a, std::ostream&) {
      return a.ExpectCell(number, row, column, text);
    };
    return true;
  }
  if (what == "menu") {
    int state = 0;
    if (!in.Int(number, "a command number") ||
        !in.OneOf({"enabled", "disabled", "absent"}, state, "enabled, disabled or absent") ||
        !in.End()) {
      return false;
    }
    run = [number, state](Automation& a, std::ostream&) {
      // The state is the position in the list above, 0 for enabled up to 2 for absent, so that
      // list and steps::MenuState must keep the same order.
      return a.ExpectMenu(number, static_cast<steps::MenuState>(state));
    };
    return true;
  }
  // Counts the names passed over, so at a match it holds the position in kConditions: `expect
  // visible 12` gets there with 2.
  int condition = 0;
  for (std::string_view name : kConditions) {
    if (what != name) {
      ++condition;
      continue;
    }
    if (!in.Int(number, kControl) || !in.End()) return false;
    run = [number, condition](Automation& a, std::ostream&) {
      return a.Expect(number, static_cast<steps::Condition>(condition));
    };
    return true;
  }
  // The word has been consumed by now, and Fail with a plain text would describe the token after
  // it. The ready-made Status names the word itself as what was found.
  return in.Fail(
      Status::Failed("dialog, message, none, caption, text, enabled, disabled, "
                     "visible, hidden, checked, unchecked, readonly, writable, "
                     "selected, rows, cell, menu, exit, file or no file",
                     what));
}

// Parses the rest of a step whose first word was `verb`.
bool ParseStep(const std::string& verb, ScriptCursor& in, Run& run) {
  int control = 0;
  int number = 0;
  std::u16string text;
  if (verb == "command") return ParseNumber<&Automation::Command>(in, run, "a command number");
  if (verb == "click") return ParseNumber<&Automation::Click>(in, run, kControl);
  if (verb == "focus") return ParseNumber<&Automation::Focus>(in, run, kControl);
  if (verb == "tab") return ParseNumber<&Automation::Tab>(in, run, "a tab index");
  if (verb == "page") return ParseNumber<&Automation::Page>(in, run, "a page index");
  if (verb == "choose") return ParseNumber<&Automation::Choose>(in, run, "a command number");
  if (verb == "type") return ParseControlText<&Automation::Type>(in, run);
  if (verb == "set") return ParseControlText<&Automation::Set>(in, run);
  if (verb == "expect") return ParseExpect(in, run);
  if (verb == "select" || verb == "row") {
    if (!in.Int(control, kControl)) return false;
    // Looks ahead without consuming, because the kind of the second argument decides which call is
    // made: `select 12 #3` goes by position, `select 12 "Red"` by text. Anything else falls to the
    // Text reader, whose message names both forms.
    const bool by_index = in.Peek().kind == ScriptToken::Kind::kIndex;
    if (by_index ? !in.Index(number, "#n") : !in.Text(text, "a text in quotes or #n")) return false;
    if (!in.End()) return false;
    const bool row = verb == "row";
    run = [control, number, text, by_index, row](Automation& a, std::ostream&) {
      if (row) return by_index ? a.Row(control, number) : a.Row(control, text);
      return by_index ? a.SelectIndex(control, number) : a.Select(control, text);
    };
    return true;
  }
  if (verb == "date") {
    DateTime value;
    // The readers must keep this order: Date overwrites the whole value and Time then adds to it.
    // Without a time, Time succeeds at the end of the line and leaves value as Date set it.
    if (!in.Int(control, kControl) || !in.Date(value) || !in.Time(value) || !in.End()) return false;
    run = [control, value](Automation& a, std::ostream&) { return a.Date(control, value); };
    return true;
  }
  if (verb == "dblclick") {
    if (!in.Int(control, kControl) || !in.Index(number, "a row #n") || !in.End()) return false;
    run = [control, number](Automation& a, std::ostream&) {
      return a.DoubleClick(control, number);
    };
    return true;
  }
  if (verb == "header") {
    if (!in.Int(control, kControl) || !in.Int(number, "a column number") || !in.End()) return false;
    run = [control, number](Automation& a, std::ostream&) { return a.Header(control, number); };
    return true;
  }
  if (verb == "key") {
    // Runs parallel to the words given to OneOf below: Escape is at position 2 in both. A new key
    // has to go into both lists at the same place, and into the message.
    constexpr Key kKeys[] = {Key::kDelete, Key::kEnter, Key::kEscape, Key::kUp, Key::kDown};
    if (!in.Int(control, kControl) ||
        !in.OneOf({"Delete", "Enter", "Escape", "Up", "Down"}, number,
                  "Delete, Enter, Escape, Up or Down") ||
        !in.End()) {
      return false;
    }
    const Key key = kKeys[number];
    run = [control, key](Automation& a, std::ostream&) { return a.Key(control, key); };
    return true;
  }
  if (verb == "spin") {
    int direction = 0;
    int count = 1;
    if (!in.Int(control, kControl) || !in.OneOf({"up", "down"}, direction, "up or down")) {
      return false;
    }
    // When Int has failed, its own error is already set and the Fail below cannot replace it. The
    // lower bound keeps the sign free to carry the direction alone.
    if (!in.AtEnd() && (!in.Int(count, "a count") || count < 1))
      return in.Fail("a count of 1 or more");
    if (!in.End()) return false;
    // Direction and count merge into one signed number: `spin 7 up` gives 1, `spin 7 down 3` gives
    // -3.
    const int steps = direction == 0 ? count : -count;
    run = [control, steps](Automation& a, std::ostream&) { return a.Spin(control, steps); };
    return true;
  }
  if (verb == "answer") {
    // Parallel to the words below, so that No, at position 3, picks kIdNo.
    constexpr int kAnswers[] = {kIdOk, kIdCancel, kIdYes, kIdNo};
    if (!in.OneOf({"OK", "Cancel", "Yes", "No"}, number, "OK, Cancel, Yes or No") || !in.End()) {
      return false;
    }
    const int answer = kAnswers[number];
    run = [answer](Automation& a, std::ostream&) { return a.Answer(answer); };
    return true;
  }
  if (verb == "file") {
    int cancel = 0;
    std::optional<std::filesystem::path> path;
    if (in.Peek().kind == ScriptToken::Kind::kText) {
      // Peek has just shown a text, so this read cannot fail; that is why its result is ignored
      // and the expected text is empty.
      in.Text(text, "");
      path = std::filesystem::path(text);
    } else if (!in.OneOf({"cancel"}, cancel, "a path in quotes or cancel")) {
      return false;
    }
    if (!in.End()) return false;
    // For cancel the path is still nullopt, which is how the closure tells a cancelled dialog from
    // a chosen file, even one with an empty path.
    run = [path](Automation& a, std::ostream&) { return a.File(path); };
    return true;
  }
  if (verb == "screenshot") {
    if (!in.Text(text, "a file name in quotes") || !in.End()) return false;
    const std::filesystem::path file(text);
    run = [file](Automation& a, std::ostream&) { return a.Screenshot(file); };
    return true;
  }
  if (verb == "resize") {
    int width = 0;
    int height = 0;
    if (!in.Int(width, "a width") || !in.Int(height, "a height") || !in.End()) return false;
    run = [width, height](Automation& a, std::ostream&) { return a.Resize(width, height); };
    return true;
  }
  if (verb == "restart") {
    if (!in.End()) return false;
    run = [](Automation& a, std::ostream&) { return a.Restart(); };
    return true;
  }
  if (verb == "close") {
    if (!in.End()) return false;
    run = [](Automation& a, std::ostream&) { return a.Close(); };
    return true;
  }
  if (verb == "dump") {
    if (!in.End()) return false;
    // The one step that writes to out. It returns Ok whatever the dump contains, so it cannot fail
    // the script.
    run = [](Automation& a, std::ostream& out) {
      out << a.Dump();
      return Status::Ok();
    };
    return true;
  }
  // Reached when no verb matched. As in ParseExpect, the verb is already consumed and has to be
  // named explicitly.
  return in.Fail(
      Status::Failed("a step (command, click, type, set, select, date, focus, row, "
                     "dblclick, header, key, spin, tab, page, choose, answer, file, "
                     "close, restart, resize, expect, dump, screenshot)",
                     verb));
}

}  // namespace

std::variant<std::vector<ScriptStep>, ScriptError> ParseScript(std::string_view script) {
  // A UTF-8 byte order mark is not a blank to the cursor and would become part of the first word,
  // so it is removed first.
  if (script.starts_with("\xEF\xBB\xBF")) script.remove_prefix(3);
  std::vector<ScriptStep> steps;
  int line_number = 0;
  while (!script.empty()) {
    const std::size_t end = script.find('\n');
    const std::string_view line = script.substr(0, end);
    // A last line without a line break leaves end at npos; the whole rest is then removed and the
    // loop ends.
    script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    // Blank and comment lines count too, so the numbers agree with those a text editor shows.
    ++line_number;
    ScriptStep step;
    step.line = line_number;
    ScriptCursor in(line, step.source);
    // Has to come before the test for empty(): an unclosed quote also leaves no tokens, and the
    // line would otherwise be skipped like a blank one.
    if (!in.error().ok()) return ScriptError{line_number, step.source, in.error()};
    if (in.empty()) continue;
    std::string verb;
    // Word refuses a line that starts with a quoted text; ParseStep refuses unknown verbs and
    // wrong arguments. Either way the cursor holds the reason.
    if (!in.Word(verb, "a step") || !ParseStep(verb, in, step.run)) {
      return ScriptError{line_number, step.source, in.error()};
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace ui
