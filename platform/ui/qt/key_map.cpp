/*
 * Translates a Qt key event into the model's key number and modifier bits, each function reading
 * the event on its own without keeping state.
 */
#include "platform/ui/qt/key_map.h"

namespace ui::qt {

Key ModelKey(const QKeyEvent& event) {
  const int key = event.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<Key>(key);  // Qt uses the same codes for these
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
    // Relies on both enums numbering F1 to F12 consecutively: F5 is Qt's F1 plus 4 and becomes kF1
    // plus 4.
    return static_cast<Key>(static_cast<int>(Key::kF1) + (key - Qt::Key_F1));
  }
  switch (key) {
    case Qt::Key_Backspace:
      return Key::kBackspace;
    case Qt::Key_Tab:
      return Key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::kEnter;
    case Qt::Key_Escape:
      return Key::kEscape;
    case Qt::Key_Space:
      return Key::kSpace;
    case Qt::Key_Left:
      return Key::kLeft;
    case Qt::Key_Up:
      return Key::kUp;
    case Qt::Key_Right:
      return Key::kRight;
    case Qt::Key_Down:
      return Key::kDown;
    case Qt::Key_Insert:
      return Key::kInsert;
    case Qt::Key_Delete:
      return Key::kDelete;
    // Shift+Tab also ends here, since Qt reports it as Key_Backtab.
    default:
      return Key::kNone;
  }
}

// Bits add up, so Ctrl+Shift gives kCtrl | kShift; other Qt modifiers, such as the keypad's, are
// dropped.
std::uint8_t ModelModifiers(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  std::uint8_t bits = kNoModifier;
  if (held & Qt::ShiftModifier) bits |= kShift;
  if (held & Qt::ControlModifier) bits |= kCtrl;
  if (held & Qt::AltModifier) bits |= kAlt;
  return bits;
}

}  // namespace ui::qt
