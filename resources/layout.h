#pragma once
// The handheld's screen shapes and standard grids, over the window model's
// template helpers (platform/ui/template_layout.h).

#include "platform/ui/template_layout.h"
#include "resources/resource_ids.h"

namespace res::layout {

using namespace ui::layout;

// The two screen shapes.
inline constexpr ui::Rect kNarrow{0, 0, 155, 158};  // portrait dialogs and the overview
inline constexpr ui::Rect kWide{0, 0, 426, 123};    // landscape form views

// Standard grids: rows under the tab strip of a wide form, and the rows of a
// narrow dialog (12 of them fill the screen; the dense grid holds 13).
inline constexpr ui::Rect kTabStripRect{0, 0, kWide.width, 14};
inline constexpr Rows kWideRows{.top = 18, .pitch = 14};
inline constexpr Rows kNarrowRows{.top = 3, .pitch = 13};
inline constexpr Rows kDenseRows{.top = 3, .pitch = 12, .height = 11};

// The full-width column of a narrow dialog, with labels `label_width` wide.
constexpr Column NarrowColumn(int label_width) {
  return Column{.width = kNarrow.width - 2 * kMargin, .label_width = label_width};
}

// The tab strip across the top of a wide form.
constexpr ui::ControlTemplate TabStrip(std::uint32_t style = 0, ui::Rect rect = kTabStripRect) {
  return {IDC_TAB_STRIP, ui::ControlKind::kTabStrip, u"", style, rect};
}

}  // namespace res::layout
