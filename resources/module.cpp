// The library's one exported function: it joins the tables of every area
// into one resource module the first time it is asked.

#include <initializer_list>
#include <vector>

#include "resources/library_parts.h"

namespace res::parts {
namespace {

template <typename Record>
std::vector<Record> Join(std::initializer_list<std::span<const Record>> areas) {
  std::vector<Record> all;
  for (std::span<const Record> area : areas) all.insert(all.end(), area.begin(), area.end());
  return all;
}

// Dialogs and strings come from several files and are joined; the other
// tables come from one file each.
struct Library {
  std::vector<ui::DialogTemplate> dialogs = Join<ui::DialogTemplate>(
      {ShellDialogs(), LookupDialogs(), BookingDialogs(), AttachmentDialogs(), BudgetDialogs(),
       PlannedDialogs(), TravelDialogs(), ReportDialogs()});
  std::vector<ui::StringEntry> strings = Join<ui::StringEntry>(
      {TitleStrings(), ReportStrings(), LookupDefaultStrings(), CommandStrings(), MessageStrings()});
  ui::ResourceModule module{.name = "TalveroRes (français)",
                            .dialogs = dialogs,
                            .menus = Menus(),
                            .accelerators = Accelerators(),
                            .strings = strings,
                            .bitmaps = Bitmaps()};
};

}  // namespace
}  // namespace res::parts

extern "C" __attribute__((visibility("default"))) const ui::ResourceModule* ui_resource_module() {
  static const res::parts::Library library;
  return &library.module;
}
