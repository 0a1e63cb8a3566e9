#pragma once
// Small constexpr helpers that place controls on a grid of rows and columns
// (all in dialog units) and build control templates by kind, so that the
// template tables of a resource module read as "a label and its field on
// row 3".

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ui/resource_module.h"
#include "platform/ui/style.h"

namespace ui::layout {


inline constexpr int kMargin = 4;  // from the template's edges
inline constexpr int kGap = 2;     // between neighbouring controls
inline constexpr int kButtonHeight = 13;

// A static text beside a field: two units lower, so their texts share a baseline.
constexpr ui::Rect Baseline(ui::Rect field) {
  return {field.x, field.y + 2, field.width, field.height - 2};
}

// Rows one under the other: row n starts at top + n * pitch and is `height` tall.
struct Rows {
  int top = kMargin;
  int pitch = 13;
  int height = 12;
  constexpr int Y(int row) const { return top + row * pitch; }
  // From the top of `first` to the bottom of `last`.
  constexpr int Span(int first, int last) const { return Y(last) + height - Y(first); }
};

// A column of labels and fields: labels start at x, their fields start
// label_width + kGap further right, and both end at x + width.
struct Column {
  int x = kMargin;
  int width = 0;
  int label_width = 50;

  constexpr int FieldX() const { return x + label_width + kGap; }
  constexpr int FieldWidth() const { return width - label_width - kGap; }

  constexpr ui::Rect Label(const Rows& rows, int row) const {
    return Baseline({x, rows.Y(row), label_width, rows.height});
  }
  constexpr ui::Rect Field(const Rows& rows, int row) const {
    return {FieldX(), rows.Y(row), FieldWidth(), rows.height};
  }
  // A field over rows first..last (lists, multi-line edits).
  constexpr ui::Rect Field(const Rows& rows, int first, int last) const {
    return {FieldX(), rows.Y(first), FieldWidth(), rows.Span(first, last)};
  }
  // Part `index` of the field area cut into `count` equal parts.
  constexpr ui::Rect FieldPart(const Rows& rows, int row, int index, int count) const {
    return Part({FieldX(), rows.Y(row), FieldWidth(), rows.height}, index, count);
  }
  // The whole width of the column, over rows first..last.
  constexpr ui::Rect Whole(const Rows& rows, int first, int last) const {
    return {x, rows.Y(first), width, rows.Span(first, last)};
  }
  constexpr ui::Rect Whole(const Rows& rows, int row) const { return Whole(rows, row, row); }
  // Part `index` of the column's whole width cut into `count` equal parts.
  constexpr ui::Rect Cell(const Rows& rows, int row, int index, int count) const {
    return Part(Whole(rows, row), index, count);
  }

  // Part `index` of `area` cut across into `count` equal parts, kGap apart;
  // the last part takes what the division leaves, so it ends where `area` ends.
  static constexpr ui::Rect Part(ui::Rect area, int index, int count) {
    const int part = (area.width - (count - 1) * kGap) / count;
    const int x = area.x + index * (part + kGap);
    const int width = index == count - 1 ? area.x + area.width - x : part;
    return {x, area.y, width, area.height};
  }
};

// Part `index` of `count` buttons along the bottom edge of a template.
constexpr ui::Rect BottomButton(ui::Rect dialog, int index, int count) {
  return Column::Part({kMargin, dialog.height - kMargin - kButtonHeight,
                       dialog.width - 2 * kMargin, kButtonHeight},
                      index, count);
}

// ---------------------------------------------------------------------------
// Control templates by kind. `style` takes further ui::style bits.

using ui::ControlKind;
using ui::ControlTemplate;

constexpr ControlTemplate Label(std::u16string_view text, ui::Rect rect, std::uint32_t style = 0) {
  return {ui::kNoId, ControlKind::kStatic, text, style, rect};
}
// A static text the code addresses (to change or hide it).
constexpr ControlTemplate Text(int id, std::u16string_view text, ui::Rect rect,
                               std::uint32_t style = 0) {
  return {id, ControlKind::kStatic, text, style, rect};
}
constexpr ControlTemplate Edit(int id, ui::Rect rect, std::uint32_t style = 0) {
  return {id, ControlKind::kEdit, u"", style, rect};
}
constexpr ControlTemplate ReadOnlyEdit(int id, ui::Rect rect, std::uint32_t style = 0) {
  return Edit(id, rect, ui::style::kReadOnly | style);
}
constexpr ControlTemplate Button(int id, std::u16string_view text, ui::Rect rect,
                                 std::uint32_t style = 0) {
  return {id, ControlKind::kButton, text, style, rect};
}
constexpr ControlTemplate DefaultButton(int id, std::u16string_view text, ui::Rect rect) {
  return Button(id, text, rect, ui::style::kDefault);
}
constexpr ControlTemplate CheckBox(int id, std::u16string_view text, ui::Rect rect,
                                   std::uint32_t style = 0) {
  return {id, ControlKind::kCheckBox, text, style, rect};
}
// The first radio button of a set carries ui::style::kGroup; FirstRadio says so.
constexpr ControlTemplate Radio(int id, std::u16string_view text, ui::Rect rect,
                                std::uint32_t style = 0) {
  return {id, ControlKind::kRadio, text, style, rect};
}
constexpr ControlTemplate FirstRadio(int id, std::u16string_view text, ui::Rect rect,
                                     std::uint32_t style = 0) {
  return Radio(id, text, rect, ui::style::kGroup | style);
}
// Combo boxes: the rectangle is the closed field; the drop-down is the backend's.
constexpr ControlTemplate DropList(int id, ui::Rect rect, std::uint32_t style = 0) {
  return {id, ControlKind::kComboBox, u"", style, rect};
}
constexpr ControlTemplate SortedDropList(int id, ui::Rect rect) {
  return DropList(id, rect, ui::style::kSorted);
}
constexpr ControlTemplate EditCombo(int id, ui::Rect rect, std::uint32_t style = 0,
                                    std::span<const std::u16string_view> items = {}) {
  return {id, ControlKind::kComboBox, u"", ui::style::kEditable | style, rect, items};
}
constexpr ControlTemplate ListBox(int id, ui::Rect rect, std::uint32_t style = ui::style::kSorted) {
  return {id, ControlKind::kListBox, u"", style, rect};
}
// Report-style lists; their columns are set up by the code.
constexpr ControlTemplate ListView(int id, ui::Rect rect,
                                   std::uint32_t style = ui::style::kSingleSelection) {
  return {id, ControlKind::kListView, u"", style, rect};
}
// The list of the program's own grid control: owner-drawn, one row at a time.
constexpr ControlTemplate GridList(int id, ui::Rect rect) {
  return ListView(id, rect, ui::style::kSingleSelection | ui::style::kOwnerDraw);
}
constexpr ControlTemplate DatePicker(int id, ui::Rect rect, std::uint32_t style = 0) {
  return {id, ControlKind::kDatePicker, u"", style, rect};
}
// An up-down whose buddy is the control just before it in the template.
constexpr ControlTemplate UpDown(int id, ui::Rect rect) {
  return {id, ControlKind::kUpDown, u"", ui::style::kAutoBuddy | ui::style::kSetBuddyInt, rect};
}
constexpr ControlTemplate GroupBox(std::u16string_view text, ui::Rect rect) {
  return {ui::kNoId, ControlKind::kGroupBox, text, 0, rect};
}
constexpr ControlTemplate Bitmap(int bitmap, ui::Rect rect) {
  return {ui::kNoId, ControlKind::kBitmap, u"", 0, rect, {}, bitmap};
}

}  // namespace ui::layout
