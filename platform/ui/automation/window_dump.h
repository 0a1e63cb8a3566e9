#pragma once
// Text views of the model for people: one line naming a window, and the dump
// of a whole top window with every control and its state.

#include <string>

namespace ui {

class Window;
class WindowSystem;

// "dialog 136", "message box 1027", "frame \"Title\"", "no window", ...
std::string DescribeWindow(const Window* window);

// "OK", "Cancel", "Yes", "No" for the answers of message boxes.
std::string AnswerName(int answer);

// The top window and, indented below it, every control it shows (a frame's
// view, a sheet's shown page) with its number, kind, text and state; lists
// with their items or rows. Ends with a newline.
std::string DumpTopWindow(const WindowSystem& system);

}  // namespace ui
