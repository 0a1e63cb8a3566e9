#pragma once
// Style bits of controls in dialog templates. Each bit has one meaning; a bit
// that does not apply to a control's kind is ignored.

#include <cstdint>

namespace ui::style {

// Every kind
inline constexpr std::uint32_t kDisabled = 1u << 0;  // starts disabled
inline constexpr std::uint32_t kHidden = 1u << 1;    // starts hidden
inline constexpr std::uint32_t kGroup = 1u << 2;     // starts a new group of radio buttons

// Static text
inline constexpr std::uint32_t kCenter = 1u << 3;
inline constexpr std::uint32_t kRight = 1u << 4;

// Edit
inline constexpr std::uint32_t kMultiLine = 1u << 5;
inline constexpr std::uint32_t kPassword = 1u << 6;
inline constexpr std::uint32_t kReadOnly = 1u << 7;
inline constexpr std::uint32_t kDigits = 1u << 8;      // the user can type digits only
inline constexpr std::uint32_t kWantReturn = 1u << 9;  // multi-line: Enter types a line break

// Button
inline constexpr std::uint32_t kDefault = 1u << 10;  // the default push button
inline constexpr std::uint32_t kManual = 1u << 11;   // check box or radio the code ticks itself

// Combo box and list box
inline constexpr std::uint32_t kEditable = 1u << 12;  // combo box with an edit field
inline constexpr std::uint32_t kSorted = 1u << 13;

// List view (always the report layout: columns and rows)
inline constexpr std::uint32_t kSingleSelection = 1u << 14;
inline constexpr std::uint32_t kOwnerDraw = 1u << 15;  // the program's colours per row

// Date picker
inline constexpr std::uint32_t kShowTime = 1u << 16;     // date and time, else date only
inline constexpr std::uint32_t kUpDownStyle = 1u << 17;  // arrows instead of a drop-down calendar
inline constexpr std::uint32_t kShowNone = 1u << 18;     // may hold no value

// Up-down
// The buddy is the control just before the up-down in the template.
inline constexpr std::uint32_t kAutoBuddy = 1u << 19;
inline constexpr std::uint32_t kSetBuddyInt = 1u << 20;  // keeps the buddy's text = the position

}  // namespace ui::style
