#pragma once
// The texts the filter dialogs and the reports view put into a report: the
// period, a lookup list's criterion and the names of lookup entries.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "device/tables/lookup_combo.h"
#include "platform/sys/clock.h"
#include "store/store_access.h"

namespace ui {
class WindowSystem;
}

namespace reports {

// The short date text of `time`'s day, as the date pickers show it.
std::u16string DateText(const sys::ShortDateFormat& format, sys::FileTime time);
// "<from> - <to>" (or another separator) in short date texts.
std::u16string PeriodText(sys::FileTime from, sys::FileTime to, std::u16string_view separator);

// A list's criterion: string `all_id` for "<Tout>", else string `label_id`,
// " = " and the selected entry's text ("<aucune>" included).
std::u16string Criterion(ui::WindowSystem& system, const tables::CLookupCombo& list, int all_id,
                         int label_id);

// The names of the entries of `table` by object id.
using EntryNames = std::unordered_map<std::uint32_t, std::u16string>;
EntryNames NamesOfTable(store::StoreAccess& access, std::uint32_t table);
// The name of `id`; empty for 0 or an entry gone.
const std::u16string& NameIn(const EntryNames& names, std::uint32_t id);

}  // namespace reports
