/*
 * Joins a date editor and an optional drop-down calendar into one field and carries values both
 * ways. The model's value enters through ShowValue; a change in the editor or a click in the
 * calendar leaves through Pick, which delivers it to the picker by handle. The editor's minimum
 * doubles as the mark for no value, so both directions must treat it alike.
 */
#include "platform/ui/qt/date_field.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLocale>
#include <QStyle>
#include <QToolButton>

#include "platform/ui/date_picker.h"
#include "platform/ui/qt/date_format.h"
#include "platform/ui/style.h"

namespace ui::qt {
namespace {

// Fields pass over unchanged, so the model counts months and days from 1, as QDate does.
QDateTime ToQDateTime(const DateTime& value) {
  return QDateTime(QDate(value.year, value.month, value.day),
                   QTime(value.hour, value.minute, value.second, value.millisecond));
}

DateTime ToModel(const QDateTime& value) {
  const QDate date = value.date();
  const QTime time = value.time();
  return DateTime{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                  time.second(), time.msec()};
}

}  // namespace

DateField::DateField(const DatePicker& picker, InputSink& sink, QWidget* parent)
    : QWidget(parent), handle_(picker.handle()), sink_(sink) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  editor_ = new QDateTimeEdit(this);
  QString format = ShortDateFormat();
  if (picker.ShowsTime()) format += " " + QLocale::system().timeFormat(QLocale::ShortFormat);
  editor_->setDisplayFormat(format);
  // A space, because Qt shows a special text only when it is not empty.
  editor_->setSpecialValueText(" ");  // the minimum stands for "no value"
  // Must be set before ShowValue, which reads it back for a picker without a value.
  editor_->setMinimumDateTime(QDateTime(QDate(1601, 1, 1), QTime(0, 0)));
  layout->addWidget(editor_, 1);
  setFocusProxy(editor_);
  if (picker.style() & style::kUpDownStyle) {
    editor_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  } else {
    editor_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    button_ = new QToolButton(this);
    button_->setArrowType(Qt::DownArrow);
    // Clicking the button leaves the keyboard focus in the editor.
    button_->setFocusPolicy(Qt::NoFocus);
    // As narrow as a scroll bar, so that the date keeps the field's room.
    button_->setFixedWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    layout->addWidget(button_);
    QObject::connect(button_, &QToolButton::clicked, this, [this] { DropDown(); });
  }
  QObject::connect(editor_, &QDateTimeEdit::dateTimeChanged, this,
                   [this](const QDateTime& value) { Pick(value); });
  ShowValue(picker);
}

void DateField::ShowValue(const DatePicker& picker) {
  const auto& value = picker.value();
  editor_->setDateTime(value ? ToQDateTime(*value) : editor_->minimumDateTime());
}

QCalendarWidget* DateField::calendar() const {
  // The calendar is kept after its first use, so its existence alone does not mean it is open.
  return calendar_ && calendar_->isVisible() ? calendar_ : nullptr;
}

void DateField::DropDown() {
  if (!calendar_) {
    calendar_ = new QCalendarWidget(this);
    // A popup is a window of its own despite its parent, so its geometry below is in screen
    // coordinates.
    calendar_->setWindowFlags(Qt::Popup);
    QObject::connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
      calendar_->hide();
      // The calendar yields only a day; the time of day is kept from the editor.
      Pick(QDateTime(date, editor_->time()));
    });
  }
  // Emits no clicked signal, so preselecting the day picks nothing.
  calendar_->setSelectedDate(editor_->date());
  const QSize size = calendar_->minimumSizeHint();
  const QPoint below_right = mapToGlobal(QPoint(width(), height()));
  // With the field's lower right corner at (500, 300) and a calendar 200 wide, it opens at x 300,
  // y 300.
  calendar_->setGeometry(below_right.x() - size.width(), below_right.y(), size.width(),
                         size.height());
  calendar_->show();
}

void DateField::Pick(const QDateTime& picked) {
  // The minimum means no value and must not reach the model as a real date.
  if (picked == editor_->minimumDateTime()) return;
  const DateTime value = ToModel(picked);
  // The lambda holds a copy of the value and finds the picker through the handle, so it depends
  // neither on `picked` nor on this widget. A window of another kind is ignored.
  sink_.Deliver(handle_, [value](Window& window) {
    if (auto* picker = dynamic_cast<DatePicker*>(&window)) picker->UserPick(value);
  });
}

}  // namespace ui::qt
