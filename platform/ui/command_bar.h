#pragma once
// The buttons of a frame's command bar, under its menu: an ordered list of
// separators and command buttons. A button shows image `image` of the bar's
// bitmap, a strip of 16 x 16 images side by side; clicking it runs its
// command as a click on a menu item would, and command update enables it.

#include <span>
#include <vector>

#include "platform/ui/resource_module.h"

namespace ui {

inline constexpr int kCommandBarImageSize = 16;

// One entry of a button table; command 0 is a separator (its image unused).
struct CommandBarButton {
  int command = 0;
  int image = 0;

  bool IsSeparator() const { return command == 0; }
};

class CommandBar {
 public:
  struct Entry {
    CommandBarButton button;
    bool enabled = true;
  };

  // The number of images `bitmap` holds.
  static int ImageCount(const BitmapTemplate& bitmap);

  // Appends `buttons`, whose images come from `bitmap` (its number is kept).
  // False, adding nothing, when a button's image lies outside `bitmap` or its
  // height is not one image's.
  bool Add(const BitmapTemplate& bitmap, std::span<const CommandBarButton> buttons);
  // Sets entry `index`'s state; false when it was so already.
  bool SetEnabled(int index, bool enabled);

  int bitmap_id() const { return bitmap_id_; }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  int bitmap_id_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace ui
