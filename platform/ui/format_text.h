#pragma once
// Fills the placeholders %1 to %9 of a text, as message texts with counts and
// names use them.

#include <initializer_list>
#include <string>
#include <string_view>

namespace ui {

// Each %n with an argument n is replaced by it; any other % stays as it is.
std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> args);

}  // namespace ui
