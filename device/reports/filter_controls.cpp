/*
 * Moves values between the filter dialogs' controls and the filters behind them. Lists are filled
 * and the choice actually shown is returned; periods are widened to whole days on the way in and
 * shown as plain days on the way out. Both ends of a period are inclusive, which the arithmetic in
 * EndOfDay relies on.
 */
#include "device/reports/filter_controls.h"

#include "device/bookings/form_dates.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/message_box.h"
#include "resources/resource_ids.h"
#include "store/report_document.h"

namespace reports {

std::uint32_t FillFilterList(ui::TemplateWindow& dialog, store::StoreAccess& access,
                             tables::CLookupCombo& list, int id, std::uint32_t table,
                             bool with_none, std::uint32_t wanted) {
  list.AttachTo(dialog, id);
  list.Fill(access, table, with_none, false);
  const auto* box = dialog.ItemAs<ui::ComboBox>(id);
  // The special entries always stand in the list, so an empty table shows as a count of no more
  // than these: 2 with the "none" entry, otherwise 1.
  const int specials = with_none ? 2 : 1;
  if (box && box->count() <= specials) {
    ui::ShowMessage(dialog.system(), res::IDS_TABLES_EMPTY, ui::Buttons::kOk);
  }
  // A negative result means that `wanted` is not in the list, for instance because the entry was
  // deleted; the filter then falls back to "all".
  if (list.SelectByData(wanted) < 0) list.SelectByData(tables::kAllEntries);
  return static_cast<std::uint32_t>(list.SelectedData());
}

namespace {
constexpr sys::FileTime kDay = 864'000'000'000ull;  // 100-ns units
}  // namespace

sys::FileTime EndOfDay(sys::FileTime time) {
  // One unit short of the next midnight, so the moment still belongs to the same day. Any time on
  // 31 March gives 23:59:59.9999999 of 31 March, and a text made from it shows the 31st.
  return bookings::MidnightOf(bookings::DayOf(time)) + kDay - 1;
}

std::pair<sys::FileTime, sys::FileTime> ListedPeriod(bool any, sys::FileTime earliest,
                                                     sys::FileTime latest) {
  // Both ends become today, which the next line widens to one whole day.
  if (!any) earliest = latest = bookings::MidnightOf(bookings::Today());
  return {bookings::MidnightOf(bookings::DayOf(earliest)), EndOfDay(latest)};
}

void ShowDay(ui::TemplateWindow& dialog, int id, sys::FileTime time) {
  if (auto* picker = dialog.ItemAs<ui::DatePicker>(id)) picker->SetValue(bookings::DayOf(time));
}

sys::FileTime PickedDay(const ui::TemplateWindow& dialog, int id) {
  const auto* picker = dialog.ItemAs<ui::DatePicker>(id);
  if (!picker || !picker->value()) return 0;
  return bookings::MidnightOf(*picker->value());
}

void TakePeriod(ui::TemplateWindow& dialog, int from_id, int to_id, sys::FileTime& from,
                sys::FileTime& to) {
  from = PickedDay(dialog, from_id);
  to = EndOfDay(PickedDay(dialog, to_id));
  // The same day in both pickers is no reversal, because `to` is already at the end of its day.
  // The period is stored before this test, so the caller keeps a reversed one too.
  if (from > to) ui::ShowMessage(dialog.system(), res::IDS_PERIOD_REVERSED, ui::Buttons::kOk);
}

void ShowAmount(ui::TemplateWindow& dialog, int id, double value) {
  dialog.SetItemText(id, store::ReportAmountText(value));
}

}  // namespace reports
