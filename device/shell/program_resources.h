#pragma once
// Orvendal's own resources, linked first in its chain ahead of the resource
// library: the command-bar button bitmaps, drawn here as 16 x 16 images
// side by side (128: one image; 129: eleven, in the order of the button
// table), and the command bar's button table.

#include <span>

#include "platform/ui/command_bar.h"
#include "platform/ui/resource_module.h"

namespace shell {

inline constexpr int kCommandBarBitmap = 128;      // the one image of the bar as built
inline constexpr int kFullCommandBarBitmap = 129;  // the images of the full button table

// The program's module; static data, alive for the whole run.
const ui::ResourceModule& ProgramResources();
// The full button table for a larger command bar, images from bitmap 129;
// the frame inserts only its first entry, a separator.
std::span<const ui::CommandBarButton> CommandBarButtons();

}  // namespace shell
