#pragma once
// The widget of a date picker: the date as the program writes it elsewhere
// (and the time as the user's locale does), with a narrow button that drops
// a calendar down directly below the field, its right edge on the field's right edge, at the calendar's minimum
// size (the up-down style has arrows instead). A picked day, or a date typed
// or stepped in the field, becomes DatePicker::UserPick. A picker without a
// value shows an empty field.

#include <QWidget>

#include "platform/ui/qt/input_sink.h"

class QCalendarWidget;
class QDateTimeEdit;
class QToolButton;

namespace ui {
class DatePicker;
}

namespace ui::qt {

class DateField : public QWidget {
 public:
  DateField(const DatePicker& picker, InputSink& sink, QWidget* parent);

  // Shows the model's value; the caller blocks the signals.
  void ShowValue(const DatePicker& picker);
  QDateTimeEdit* editor() const { return editor_; }
  // The calendar while it is dropped down; nullptr otherwise.
  QCalendarWidget* calendar() const;
  void DropDown();

 private:
  void Pick(const QDateTime& picked);

  Handle handle_;
  InputSink& sink_;
  QDateTimeEdit* editor_;
  QToolButton* button_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
};

}  // namespace ui::qt
