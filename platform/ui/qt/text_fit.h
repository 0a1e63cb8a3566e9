#pragma once
// Fits a label's text to the label's size, so that a text the template gives
// a tight rectangle stays readable: word-wrapped when the label is at least
// two lines tall, in the application's font or, when the text does not fit
// in it, in the largest smaller one (down to 3/4 of it) in which it does.

class QLabel;

namespace ui::qt {

// Sets `label`'s word wrap and font for its current text and size.
void FitText(QLabel& label);

}  // namespace ui::qt
