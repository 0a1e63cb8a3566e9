#pragma once
// The text of a check box or radio button. QCheckBox and QRadioButton draw
// their text on one line only; a button whose rectangle is two lines tall or
// more shows its text instead in a word-wrapped label beside its indicator
// (the button's own text left empty); so does a one-line button whose text
// is wider than the room beside its indicator, where the label's smaller
// font lets it fit. A click on that label clicks the button, so it reaches
// the model as a click on the button would, once.

#include <QString>

class QAbstractButton;

namespace ui::qt {

// Shows `text` on `button`, on as many lines as its height gives.
void ShowButtonText(QAbstractButton& button, const QString& text);

}  // namespace ui::qt
