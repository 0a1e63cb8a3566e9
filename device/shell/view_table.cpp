#include "device/shell/view_table.h"

#include "device/shell/orvendal_base_view.h"
#include "device/shell/tabellen_view.h"
#include "resources/resource_ids.h"

namespace shell {
namespace {

std::unique_ptr<CFormViewEx> MakeFormView(ShellContext& context, int row) {
  return std::make_unique<CFormViewEx>(context, row);
}

std::unique_ptr<CFormViewEx> MakeTablesView(ShellContext& context, int row) {
  return std::make_unique<CTabellenView>(context, row);
}

std::unique_ptr<CFormViewEx> MakeBaseView(ShellContext& context, int row) {
  return std::make_unique<COrvendalBaseView>(context, row);
}

}  // namespace

std::unique_ptr<CFormViewEx> ViewTable::CreateView(ShellContext& context, int row) const {
  if (row < 0 || row >= size()) return nullptr;
  return rows[row].create(context, row);
}

ViewTable DefaultViewTable() {
  return ViewTable{{
      {res::IDS_TAB_OVERVIEW, res::IDD_OVERVIEW, &MakeFormView},
      {res::IDS_TAB_BASE_DATA, res::IDD_BOOKING_VIEW, &MakeBaseView},
      {res::IDS_TAB_PLANNED, res::IDD_PLANNED_VIEW, &MakeFormView},
      {res::IDS_TAB_TABLES, res::IDD_TABLES_VIEW, &MakeTablesView},
      {res::IDS_TAB_MULTIMEDIA, res::IDD_MULTIMEDIA_VIEW, &MakeBaseView},
      {res::IDS_TAB_TRAVEL_EXPENSES, res::IDD_TRIPS_VIEW, &MakeFormView},
      {res::IDS_TAB_REPORTS, res::IDD_REPORTS_VIEW, &MakeFormView},
  }};
}

}  // namespace shell
