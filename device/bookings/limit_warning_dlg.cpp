/*
 * Copies the given lines into the list box and shows or hides the trip's controls as the dialog
 * opens.
 */
#include "device/bookings/limit_warning_dlg.h"

#include <utility>

#include "platform/ui/list_box.h"
#include "resources/resource_ids.h"

namespace bookings {

using namespace res::limit_warning;

CLimitWarningDlg::CLimitWarningDlg(ui::WindowSystem& system, std::vector<std::u16string> lines,
                                   std::optional<std::u16string> trip_name)
    : ui::Dialog(system, res::IDD_LIMIT_WARNING),
      lines_(std::move(lines)),
      trip_name_(std::move(trip_name)) {}

bool CLimitWarningDlg::OnInitDialog() {
  if (auto* list = ItemAs<ui::ListBox>(IDC_LIST)) {
    for (const std::u16string& line : lines_) list->AddString(line);
  }
  // Visibility depends on whether a name was given, not on its text: an empty name still shows
  // label and edit, while no value at all hides both.
  ShowItem(IDC_TRIP_LABEL, trip_name_.has_value());
  ShowItem(IDC_TRIP, trip_name_.has_value());
  if (trip_name_ && !trip_name_->empty()) SetItemText(IDC_TRIP, *trip_name_);
  return true;
}

}  // namespace bookings
