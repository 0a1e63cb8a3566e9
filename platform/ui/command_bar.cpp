/*
 * Fills a command bar's list of entries from button tables and keeps their enabled state.
 */
#include "platform/ui/command_bar.h"

#include <algorithm>

namespace ui {

int CommandBar::ImageCount(const BitmapTemplate& bitmap) {
  if (bitmap.height != kCommandBarImageSize) return 0;
  // Whole images count: a strip 40 wide holds 2, so the valid image numbers are 0 and 1.
  return bitmap.width / kCommandBarImageSize;
}

bool CommandBar::Add(const BitmapTemplate& bitmap, std::span<const CommandBarButton> buttons) {
  const int images = ImageCount(bitmap);
  // Checks the entire table before anything is appended, so a refused table leaves the bar
  // unchanged.
  const bool fits = std::all_of(buttons.begin(), buttons.end(), [images](const auto& button) {
    return button.IsSeparator() || (button.image >= 0 && button.image < images);
  });
  if (!fits || images == 0) return false;
  bitmap_id_ = bitmap.id;
  for (const CommandBarButton& button : buttons) entries_.push_back(Entry{button});
  return true;
}

bool CommandBar::SetEnabled(int index, bool enabled) {
  // An index out of range throws from at(); a negative one converts to a huge value and throws
  // too.
  Entry& entry = entries_.at(static_cast<std::size_t>(index));
  if (entry.enabled == enabled) return false;
  entry.enabled = enabled;
  return true;
}

}  // namespace ui
