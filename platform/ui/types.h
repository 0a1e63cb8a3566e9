#pragma once
// Small value types shared by the whole window model.

#include <compare>
#include <cstdint>

namespace ui {

// Position relative to the parent window, and size. Templates give it in
// dialog units; live windows keep it in pixels.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// The value a list keeps beside each item, usually an object id. It is 32 bits
// wide, so the item data -1 and the all-bits-set id are one and the same value.
using ItemData = std::uint32_t;

// Names a live window for as long as it exists; 0 names none. Posted messages
// carry handles, so a message for a window that went away is dropped.
using Handle = std::uint32_t;

// Command and button numbers every dialog knows.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// The number of a control the code never addresses (labels, frames); it may
// stand on several controls of one template.
inline constexpr int kNoId = -1;

// A calendar date and time as the user sees it, without time zone.
struct DateTime {
  int year = 1601;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  auto operator<=>(const DateTime&) const = default;
};

// Keys, numbered as keyboards commonly number them; letters and digits are
// their upper-case ASCII codes ('A', '7').
enum class Key : std::uint16_t {
  kNone = 0,
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,
  kLeft = 37,
  kUp = 38,
  kRight = 39,
  kDown = 40,
  kInsert = 45,
  kDelete = 46,
  kF1 = 112,
  kF6 = 117,
  kF12 = 123,
};

// Modifier keys held with a key, as bits.
enum Modifier : std::uint8_t { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

}  // namespace ui
