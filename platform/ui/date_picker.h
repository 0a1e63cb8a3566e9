#pragma once
// Date picker, date only or (style::kShowTime) date and time. Setting the
// value from code sends nothing. A user's pick (UserPick) sends kDropDown,
// kDateChange and kCloseUp, in that order; with style::kUpDownStyle (no
// calendar) only kDateChange. dropped_down() holds between kDropDown and
// kCloseUp.

#include <optional>

#include "platform/ui/control.h"

namespace ui {

class DatePicker : public Control {
 public:
  explicit DatePicker(WindowSystem& system);

  bool ShowsTime() const;
  // Empty in the picker's "no value" state.
  const std::optional<DateTime>& value() const { return value_; }
  void SetValue(const DateTime& value);
  void SetNone();
  bool dropped_down() const { return dropped_down_; }

  // "YYYY-MM-DD", with " HH:MM" when it shows the time; empty without value.
  std::u16string Text() const override;

  // A date picked date-only keeps the time of day the picker held.
  void UserPick(const DateTime& picked);

 private:
  std::optional<DateTime> value_;
  bool dropped_down_ = false;
};

}  // namespace ui
