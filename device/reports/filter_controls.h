#pragma once
// The pieces the filter dialogs and the reports view share: filling a lookup list with the
// filter's choice shown, the period pickers and the totals' text.

#include <cstdint>
#include <utility>

#include "device/tables/lookup_combo.h"
#include "platform/sys/clock.h"
#include "platform/ui/template_window.h"
#include "store/store_access.h"

namespace reports {

// Fills `list` from `table` ("<Tout>" first, with `with_none` "<aucune>"
// too) and selects `wanted`, else "<Tout>"; 32831 when the table is empty.
// The data now selected.
std::uint32_t FillFilterList(ui::TemplateWindow& dialog, store::StoreAccess& access,
                             tables::CLookupCombo& list, int id, std::uint32_t table,
                             bool with_none, std::uint32_t wanted);

// A period is held from the first day's midnight to the last moment of its
// last day, so the last day counts whatever time of day a record carries.
sys::FileTime EndOfDay(sys::FileTime time);
// The days the overview last listed (today when it listed nothing) as a period.
std::pair<sys::FileTime, sys::FileTime> ListedPeriod(bool any, sys::FileTime earliest,
                                                     sys::FileTime latest);
// Shows `time`'s day in the date picker `id`.
void ShowDay(ui::TemplateWindow& dialog, int id, sys::FileTime time);
// The day of the picker `id` at midnight.
sys::FileTime PickedDay(const ui::TemplateWindow& dialog, int id);
// Reads both pickers into the period; 32806 (no icon) when from is after to.
void TakePeriod(ui::TemplateWindow& dialog, int from_id, int to_id, sys::FileTime& from,
                sys::FileTime& to);

// An amount in a totals field.
void ShowAmount(ui::TemplateWindow& dialog, int id, double value);

}  // namespace reports
