/*
 * Decides on wrapping from the label's height, then tries font sizes downwards in half-point steps
 * until the measured text fits.
 */
#include "platform/ui/qt/text_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

namespace ui::qt {

void FitText(QLabel& label) {
  // Starts from the application's font and not the label's, so an earlier shrinking does not carry
  // over.
  const QFont base = QApplication::font();
  const QSize room = label.size();
  const bool wrap = room.height() >= 2 * QFontMetrics(base).height();
  label.setWordWrap(wrap);
  const int flags = Qt::TextShowMnemonic | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
  QFont font = base;
  const qreal full = base.pointSizeF();
  // From 10 points the sizes run down to 7.5; if none fits, the last one tried stays.
  for (qreal size = full; size >= full * 3 / 4; size -= 0.5) {
    font.setPointSizeF(size);
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(), room), flags, label.text());
    if (needed.width() <= room.width() && needed.height() <= room.height()) break;
  }
  label.setFont(font);
}

}  // namespace ui::qt
