#pragma once
// Texts as scripts and dumps write them: UTF-8 in double quotes, with the
// quote, the backslash and line breaks escaped (\", \\, \n, \r), so that every
// text stays on one line.

#include <string>
#include <string_view>

namespace ui {

std::string Quote(std::u16string_view text);

}  // namespace ui
