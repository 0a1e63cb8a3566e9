/*
 * Fills placeholders in one pass over the pattern, so a "%1" inside an argument is not expanded
 * again.
 */
#include "platform/ui/format_text.h"

namespace ui {

std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> args) {
  std::u16string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : 0;
    // Only one digit counts: "%12" is argument 1 followed by "2". Zero means no placeholder.
    const std::size_t number = next >= u'1' && next <= u'9' ? next - u'0' : 0;
    if (pattern[i] == u'%' && number >= 1 && number <= args.size()) {
      text += *(args.begin() + number - 1);
      ++i;
    } else {
      text.push_back(pattern[i]);
    }
  }
  return text;
}

}  // namespace ui
