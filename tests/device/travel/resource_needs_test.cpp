// Every resource trips and travel expenses ask for is in the resource
// library, with the kind they expect.

#include "platform/ui/resource_check.h"

#include <gmock/gmock.h>

#include "device/shell/orvendal_resources.h"
#include "resources/resource_ids.h"

namespace travel_test {
namespace {

// Compares hand-kept lists of dialogs, strings and controls with the loaded library. A screen that
// starts to use another resource needs a line here, or its absence goes unnoticed by this test.
TEST(travelResources, TheLibraryHoldsEveryResourceTheTravelScreensUse) {
  shell::OrvendalResources resources;
  std::string error;
  // Stops the test when the library does not load, with the loader's own text, since the search
  // below would have nothing to look in.
  ASSERT_TRUE(resources.EnsureLoaded(&error)) << error;

  // The booking dialog is among them because transferring an expense opens it.
  const int dialogs[] = {res::IDD_TRIP, res::IDD_TRAVEL_EXPENSE, res::IDD_TRAVEL_EXPENSE_LIST,
                         res::IDD_TRIPS_VIEW, res::IDD_NOTES, res::IDD_BOOKING};
  const int strings[] = {
      res::IDS_NEW_TRIP_CAPTION, res::IDS_EDIT_TRIP_CAPTION, res::IDS_NEW_TRAVEL_EXPENSE_CAPTION,
      res::IDS_EDIT_TRAVEL_EXPENSE_CAPTION, res::IDS_NEW_ENTRY_NAME, res::IDS_NEW_TRIP_NAME,
      res::IDS_FIELDS_MISSING_SAVE_FAILED, res::IDS_BOOKING_FIELDS_MISSING, res::IDS_CREATE_FAILED,
      res::IDS_CHANGE_FAILED, res::IDS_INTERNAL_ERROR, res::IDS_NOTHING_SELECTED,
      res::IDS_CONFIRM_DELETE, res::IDS_ALREADY_POSTED, res::IDS_ALLOWANCE_NEGATIVE,
      res::IDS_BAD_AMOUNT_CHARACTER, res::IDS_YES, res::IDS_NO, res::IDS_COLUMN_NAME,
      res::IDS_COLUMN_AMOUNT, res::IDS_COLUMN_DATE, res::IDS_COLUMN_OBJECT,
      res::IDS_COLUMN_CATEGORY, res::IDS_COLUMN_ACCOUNT, res::IDS_COLUMN_DEDUCTIBLE,
      res::IDS_COLUMN_DOCUMENT_NUMBER, res::IDS_COLUMN_CHECKED, res::IDS_COLUMN_POSTED,
      res::IDS_COLUMN_TRIP, res::IDS_COLUMN_EXPENSES};
  // A control is named together with its dialog, because ids are declared per dialog: IDC_LIST
  // stands both in the expense list and in the trips view. The third value is the kind of control
  // expected, so a control of the right id but another kind counts as missing too.
  const ui::ControlNeed controls[] = {
      {res::IDD_TRIP, res::trip::IDC_PURPOSE, ui::ControlKind::kComboBox},
      {res::IDD_TRIP, res::trip::IDC_MILEAGE, ui::ControlKind::kComboBox},
      {res::IDD_TRIP, res::trip::IDC_DEPARTURE_DATE, ui::ControlKind::kDatePicker},
      {res::IDD_TRIP, res::trip::IDC_DEPARTURE_KM, ui::ControlKind::kEdit},
      {res::IDD_TRIP, res::trip::IDC_PRIVATE, ui::ControlKind::kRadio},
      {res::IDD_TRAVEL_EXPENSE, res::travel_expense::IDC_NAME, ui::ControlKind::kComboBox},
      {res::IDD_TRAVEL_EXPENSE, res::travel_expense::IDC_AMOUNT, ui::ControlKind::kEdit},
      {res::IDD_TRAVEL_EXPENSE, res::travel_expense::IDC_BASE_AMOUNT, ui::ControlKind::kStatic},
      {res::IDD_TRAVEL_EXPENSE_LIST, res::travel_expense_list::IDC_LIST, ui::ControlKind::kListView},
      {res::IDD_TRAVEL_EXPENSE_LIST, res::travel_expense_list::IDC_SHOW_ALL,
       ui::ControlKind::kCheckBox},
      {res::IDD_TRIPS_VIEW, res::trips_view::IDC_LIST, ui::ControlKind::kListView},
      {res::IDD_TRIPS_VIEW, res::trips_view::IDC_ARRIVAL_DATE, ui::ControlKind::kDatePicker},
  };
  const ui::ResourceNeeds needs{.dialogs = dialogs, .strings = strings, .controls = controls};
  // The result lists what was not found, and IsEmpty prints that list on failure, which names the
  // resources to add.
  EXPECT_THAT(ui::FindMissingResources(resources.chain(), needs), ::testing::IsEmpty());
}

}  // namespace
}  // namespace travel_test
