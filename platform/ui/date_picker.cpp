/*
 * Holds a date picker's optional value, formats it as text and plays out a user's pick. UserPick
 * stores the value through SetValue, as code does, and adds the notifications around it.
 */
#include "platform/ui/date_picker.h"

#include <cstdio>

#include "platform/ui/style.h"

namespace ui {

DatePicker::DatePicker(WindowSystem& system) : Control(system, ControlKind::kDatePicker) {}

bool DatePicker::ShowsTime() const { return (style() & style::kShowTime) != 0; }

void DatePicker::SetValue(const DateTime& value) {
  value_ = value;
  NotifyChange(Change::kState);
}

void DatePicker::SetNone() {
  value_.reset();
  NotifyChange(Change::kState);
}

std::u16string DatePicker::Text() const {
  if (!value_) return {};
  char text[32];
  // The length returned is where the time is appended: 10 for a four-digit year, as in
  // "2024-03-05".
  int length =
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", value_->year, value_->month, value_->day);
  if (ShowsTime()) {
    length += std::snprintf(text + length, sizeof text - length, " %02d:%02d", value_->hour,
                            value_->minute);
  }
  return std::u16string(text, text + length);
}

void DatePicker::UserPick(const DateTime& picked) {
  DateTime value = picked;
  // A picker holding 14:30 still holds 14:30 after another day is picked.
  if (!ShowsTime() && value_) {
    value.hour = value_->hour;
    value.minute = value_->minute;
    value.second = value_->second;
    value.millisecond = value_->millisecond;
  }
  const bool calendar = !(style() & style::kUpDownStyle);
  if (calendar) {
    dropped_down_ = true;
    NotifyParent(Notify::kDropDown);
  }
  // Stored before kDateChange goes out, so a handler that reads value() gets the new one.
  SetValue(value);
  NotifyParent(Notify::kDateChange);
  if (calendar) {
    dropped_down_ = false;
    NotifyParent(Notify::kCloseUp);
  }
}

}  // namespace ui
