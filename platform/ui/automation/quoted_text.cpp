/*
 * Converts to UTF-8 first and escapes byte by byte; bytes of multi-byte characters never equal an
 * ASCII quote, backslash or line break.
 */
#include "platform/ui/automation/quoted_text.h"

#include "platform/sys/text.h"

namespace ui {

std::string Quote(std::u16string_view text) {
  std::string quoted = "\"";
  for (char c : sys::ToUtf8(text)) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace ui
