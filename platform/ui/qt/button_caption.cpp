/*
 * Switches a check box or radio button between its own text and a child label, deciding anew on
 * each call from the button's current size and font. No state is kept besides the label itself,
 * which is looked up among the button's children, so the text must be set again after a resize.
 */
#include "platform/ui/qt/button_caption.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include "platform/ui/qt/text_fit.h"

namespace ui::qt {
namespace {

// The label beside the indicator; a left click on it clicks its button.
class Caption : public QLabel {
 public:
  explicit Caption(QAbstractButton& button) : QLabel(&button), button_(button) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // As buddy, the button is what a mnemonic in the label's text acts on; its own text is empty
    // and has none.
    setBuddy(&button);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A release outside the label is dropped, as when the user drags off a button. The event stays
    // accepted and does not travel on to the parent button.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    button_.setFocus(Qt::MouseFocusReason);
    button_.click();
  }

 private:
  QAbstractButton& button_;
};

// Where a check box or radio button draws its text: right of its indicator.
QRect TextArea(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const bool check = button.inherits("QCheckBox");
  const QRect indicator = button.style()->subElementRect(
      check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, &button);
  const int spacing = button.style()->pixelMetric(
      check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, &option, &button);
  // QRect::right() is the last column inside: an indicator 13 wide at 0 gives 12, so with spacing
  // 4 the text starts at 17.
  const int left = indicator.right() + 1 + spacing;
  return QRect(left, 0, std::max(0, button.width() - left), button.height());
}

}  // namespace

void ShowButtonText(QAbstractButton& button, const QString& text) {
  // The caption is the button's only label.
  auto* caption = button.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  const QFontMetrics metrics = button.fontMetrics();
  const bool tall = button.height() >= 2 * metrics.height();
  const bool fits = metrics.size(Qt::TextShowMnemonic, text).width() <= TextArea(button).width();
  if (!tall && fits) {
    // Does nothing when there is no label; otherwise the label also leaves the button's children.
    delete caption;
    button.setText(text);
    return;
  }
  button.setText(QString());
  if (!caption) {
    caption = new Caption(button);
    // A child added to a parent already visible stays hidden until shown.
    caption->show();
  }
  caption->setText(text);
  caption->setGeometry(TextArea(button));
  // Comes last, since it has only the label's text and geometry to work from.
  FitText(*caption);
}

}  // namespace ui::qt
