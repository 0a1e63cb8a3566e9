/*
 * Turns dates, list selections and lookup ids into the texts of a report. Criterion reads the list
 * control itself, so it describes what the user sees at that moment. NamesOfTable reads a table
 * once into a map, and NameIn then answers each row from it without going back to the store.
 */
#include "device/reports/report_texts.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/window_system.h"
#include "store/lookup_tables.h"

namespace reports {

std::u16string DateText(const sys::ShortDateFormat& format, sys::FileTime time) {
  return format.Text(sys::ToSystemTime(time));
}

std::u16string PeriodText(sys::FileTime from, sys::FileTime to, std::u16string_view separator) {
  const sys::ShortDateFormat format;
  return DateText(format, from) + std::u16string(separator) + DateText(format, to);
}

std::u16string Criterion(ui::WindowSystem& system, const tables::CLookupCombo& list, int all_id,
                         int label_id) {
  if (list.SelectedData() == tables::kAllEntries) return system.LoadString(all_id);
  // The text comes from the control behind the list. If that is missing or no combo box, the cast
  // gives null and the criterion ends after " = ".
  const auto* box = dynamic_cast<const ui::ComboBox*>(list.control());
  return system.LoadString(label_id) + u" = " + (box ? box->Text() : std::u16string());
}

EntryNames NamesOfTable(store::StoreAccess& access, std::uint32_t table) {
  EntryNames names;
  for (store::LookupItem& entry : store::EntriesOf(access, table))
    names.emplace(entry.id, std::move(entry.name));
  return names;
}

const std::u16string& NameIn(const EntryNames& names, std::uint32_t id) {
  // Static because the function returns a reference, which must stay valid after the call. A found
  // name is valid only as long as `names` lives.
  static const std::u16string kNone;
  const auto found = names.find(id);
  return found == names.end() ? kNone : found->second;
}

}  // namespace reports
