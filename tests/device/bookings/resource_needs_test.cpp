// Every resource the bookings ask for is in the resource library, with the
// kind the bookings expect.

#include "platform/ui/resource_check.h"

#include <gmock/gmock.h>

#include "device/shell/orvendal_resources.h"
#include "resources/resource_ids.h"

namespace bookings_test {
namespace {

// A missing dialog, menu or string would otherwise show up only when a user reaches the place that
// needs it. The lists are kept by hand, so a resource newly used by the bookings has to be added
// here to be covered.
TEST(bookingsResources, TheLibraryHoldsEveryResourceTheBookingsUse) {
  shell::OrvendalResources resources;
  std::string error;
  // Stops at once and prints the loader's reason, because looking for single resources says
  // nothing when the library itself is not there.
  ASSERT_TRUE(resources.EnsureLoaded(&error)) << error;

  const int dialogs[] = {res::IDD_BOOKING, res::IDD_CONFIRM,  res::IDD_NOTES,
                         res::IDD_SPLIT,   res::IDD_TRANSFER, res::IDD_OVERVIEW,
                         res::IDD_BOOKING_VIEW, res::IDD_BUDGET, res::IDD_LIMIT,
                         res::IDD_LIMIT_WARNING, res::IDD_ALARM_SETTINGS};
  const int menus[] = {res::IDR_POPUP_BOOKINGS, res::IDR_POPUP_PLANNED, res::IDR_POPUP_TRIPS};
  // Covers messages and captions as well as the column headings and marks of the lists.
  const int strings[] = {
      res::IDS_BOOKING_FIELDS_MISSING, res::IDS_CHANGE_FAILED, res::IDS_CONFIRM_DELETE,
      res::IDS_CREATE_FAILED, res::IDS_DATE_IN_FUTURE, res::IDS_EDIT_BOOKING_CAPTION,
      res::IDS_NEW_BOOKING_CAPTION, res::IDS_NEW_ENTRY_NAME, res::IDS_NOTHING_CHANGED,
      res::IDS_SAME_ACCOUNTS, res::IDS_SPLIT_ABOVE_REMAINDER, res::IDS_SPLIT_EXPENSE_CAPTION,
      res::IDS_SPLIT_INCOME_CAPTION, res::IDS_TABLES_EMPTY, res::IDS_LABEL_EXPENSE_TYPE,
      res::IDS_LABEL_INCOME_TYPE, res::IDS_MARK_BUSINESS, res::IDS_MARK_EXPENSE,
      res::IDS_MARK_INCOME, res::IDS_MARK_PRIVATE, res::IDS_YES, res::IDS_NO,
      res::IDS_CRITERION_ACCOUNT, res::IDS_COLUMN_ACCOUNT, res::IDS_COLUMN_ADVANCE,
      res::IDS_COLUMN_AMOUNT, res::IDS_COLUMN_ARRIVAL, res::IDS_COLUMN_ARRIVAL_KM,
      res::IDS_COLUMN_ARRIVAL_TIME, res::IDS_COLUMN_CATEGORY, res::IDS_COLUMN_CHECKED,
      res::IDS_COLUMN_DATE, res::IDS_COLUMN_DEPARTURE, res::IDS_COLUMN_DEPARTURE_KM,
      res::IDS_COLUMN_DEPARTURE_TIME, res::IDS_COLUMN_DOCUMENT_NUMBER, res::IDS_COLUMN_EXPENSES,
      res::IDS_COLUMN_INCOME_EXPENSE, res::IDS_COLUMN_LODGING, res::IDS_COLUMN_MILEAGE,
      res::IDS_COLUMN_NAME, res::IDS_COLUMN_OBJECT, res::IDS_COLUMN_PRIVATE_BUSINESS,
      res::IDS_COLUMN_SUBSISTENCE, res::IDS_COLUMN_TRANSPORT, res::IDS_COLUMN_TRIP,
      res::IDS_COLUMN_TRIP_PURPOSE, res::IDS_COLUMN_TRIP_REASON, res::IDS_BAD_AMOUNT_CHARACTER,
      res::IDS_BUDGET_ACCOUNTS, res::IDS_BUDGET_INCOME_TYPES, res::IDS_BUDGET_EXPENSE_TYPES,
      res::IDS_BUDGET_TRAVEL, res::IDS_COLUMN_BUDGET, res::IDS_COLUMN_ACTUAL,
      res::IDS_COLUMN_PERCENT, res::IDS_COLUMN_LIMIT, res::IDS_TOTAL,
      res::IDS_COLUMN_EXPENSE_CATEGORY, res::IDS_COLUMN_INCOME_CATEGORY};
  // Each control is named together with its dialog, and its kind is compared too. The name
  // IDC_LIST alone would not do: it is a list view in the overview and in the budget dialog, but a
  // list box in the limit warning. Code written for one kind does not work with the other, even if
  // the id exists.
  const ui::ControlNeed controls[] = {
      {res::IDD_OVERVIEW, res::overview::IDC_LIST, ui::ControlKind::kListView},
      {res::IDD_SPLIT, res::split::IDC_PARTS, ui::ControlKind::kListView},
      {res::IDD_BOOKING, res::booking::IDC_NAME, ui::ControlKind::kComboBox},
      {res::IDD_BOOKING, res::booking::IDC_DATE, ui::ControlKind::kDatePicker},
      {res::IDD_BUDGET, res::budget::IDC_LIST, ui::ControlKind::kListView},
      {res::IDD_LIMIT, res::limit::IDC_AMOUNT, ui::ControlKind::kEdit},
      {res::IDD_LIMIT_WARNING, res::limit_warning::IDC_LIST, ui::ControlKind::kListBox},
      {res::IDD_ALARM_SETTINGS, res::alarm_settings::IDC_EXPENSES_ACTIVE,
       ui::ControlKind::kCheckBox},
  };
  const ui::ResourceNeeds needs{
      .dialogs = dialogs, .menus = menus, .strings = strings, .controls = controls};
  // The search returns what is missing instead of stopping at the first gap, and the matcher
  // prints the elements of a list that is not empty, so one run names everything that has to be
  // added.
  EXPECT_THAT(ui::FindMissingResources(resources.chain(), needs), ::testing::IsEmpty());
}

}  // namespace
}  // namespace bookings_test
