/*
 * Keeps a date alongside a picker control and tells real changes from repeated notifications by
 * comparing the two. Set writes the kept value and the control together, while OnDateChange reads
 * the control back. The drop-down and close-up handlers maintain the flag that helps decide
 * whether a change reaches the parent.
 */
#include "device/shell/date_picker.h"

#include "platform/ui/style.h"
#include "platform/ui/system_time.h"
#include "platform/ui/window.h"

namespace shell {

using ui::FromSystemTime;

CDatePicker::CDatePicker() : value_(FromSystemTime(sys::LocalNow())) {}

bool CDatePicker::Create(std::uint32_t style, const ui::Rect& rect, ui::Window& parent, int id) {
  const ui::ControlTemplate control{.id = id, .kind = ui::ControlKind::kDatePicker,
                                    .style = style, .rect = rect};
  return Attach(parent.CreateControl(control));
}

bool CDatePicker::AttachTo(ui::Window& parent, int id) {
  return Attach(parent.ItemAs<ui::DatePicker>(id));
}

ui::DatePicker* CDatePicker::picker() const { return dynamic_cast<ui::DatePicker*>(control()); }

void CDatePicker::Set(const ui::DateTime& value) {
  value_ = value;
  if (date_only_) value_.hour = value_.minute = value_.second = value_.millisecond = 0;
  // The kept value is updated first and the control gets the same one, so a notification raised by
  // this call would compare equal and not count as a change.
  if (ui::DatePicker* shown = picker()) shown->SetValue(value_);
}

bool CDatePicker::Set(sys::FileTime value) {
  const sys::SystemTime time = sys::ToSystemTime(value);
  // Converting back serves as the validity check: a time with no FILETIME form is rejected before
  // anything changes.
  if (!sys::ToFileTime(time)) return false;
  Set(FromSystemTime(time));
  return true;
}

void CDatePicker::SetNone() {
  if (ui::DatePicker* shown = picker()) shown->SetNone();
}

sys::FileTime CDatePicker::Get() const {
  return sys::ToFileTime(ui::ToSystemTime(value_)).value_or(0);
}

ui::DateTime CDatePicker::ReadControl() const {
  const ui::DatePicker* shown = picker();
  if (shown && shown->value()) return *shown->value();
  return FromSystemTime(sys::LocalNow());
}

const ui::MessageMap* CDatePicker::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnReflect<&CDatePicker::OnDropDown>(ui::Notify::kDropDown),
      ui::OnReflect<&CDatePicker::OnCloseUp>(ui::Notify::kCloseUp),
      ui::OnReflect<&CDatePicker::OnDateChange>(ui::Notify::kDateChange),
  };
  static const ui::MessageMap kMap{kEntries, nullptr};
  return &kMap;
}

void CDatePicker::OnDropDown(ui::Event& event) {
  dropped_down_ = true;
  event.pass_on = true;
}

void CDatePicker::OnCloseUp(ui::Event& event) {
  dropped_down_ = false;
  event.pass_on = true;
}

void CDatePicker::OnDateChange(ui::Event& event) {
  const ui::DateTime now_shown = ReadControl();
  const bool changed = now_shown != value_;
  if (changed) {
    // Stored before the call, so an override of OnDateChanged sees the new date.
    value_ = now_shown;
    OnDateChanged();
  }
  const bool up_down = picker() && (picker()->style() & ui::style::kUpDownStyle);
  // A real change with the calendar open makes the first part false, so only an up-down picker
  // passes it on; with the calendar closed the first part is true.
  event.pass_on = !(changed && dropped_down_) || up_down;
}

}  // namespace shell
