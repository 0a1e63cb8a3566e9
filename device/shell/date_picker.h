#pragma once
// The program's date field over a date picker control. It keeps the value
// last set or picked (now, when built) and by default only the date: setting
// a value clears its time of day. A change the control reports is taken only
// when the control's value differs from the kept one; then OnDateChanged
// runs. While the calendar is dropped down such a real change is kept from
// the parent window (an up-down picker always passes it on); every other
// change notification reaches the parent.

#include <optional>

#include "platform/sys/clock.h"
#include "platform/ui/control_hook.h"
#include "platform/ui/date_picker.h"

namespace shell {

class CDatePicker : public ui::ControlHook {
 public:
  CDatePicker();

  // Creates a picker control numbered `id` in `parent` (rectangle in dialog
  // units, ui::style bits) and attaches to it; false when that fails.
  bool Create(std::uint32_t style, const ui::Rect& rect, ui::Window& parent, int id);
  // Attaches to the picker `id` of a dialog or view; false when there is none.
  bool AttachTo(ui::Window& parent, int id);

  bool date_only() const { return date_only_; }
  void SetDateOnly(bool on) { date_only_ = on; }
  bool dropped_down() const { return dropped_down_; }

  // Keeps `value` (time cleared when date only) and shows it.
  void Set(const ui::DateTime& value);
  // false, changing nothing, for a FILETIME that is no valid date.
  bool Set(sys::FileTime value);
  // Shows the control's empty state; the kept value stays.
  void SetNone();
  // The kept value.
  sys::FileTime Get() const;
  const ui::DateTime& value() const { return value_; }
  // The control's value now; the current date and time when it has none.
  ui::DateTime ReadControl() const;

 protected:
  // The kept value changed through the control.
  virtual void OnDateChanged() {}
  const ui::MessageMap* GetMessageMap() const override;

 private:
  ui::DatePicker* picker() const;
  void OnDropDown(ui::Event& event);
  void OnCloseUp(ui::Event& event);
  void OnDateChange(ui::Event& event);

  ui::DateTime value_;
  bool date_only_ = true;
  bool dropped_down_ = false;
};

}  // namespace shell
