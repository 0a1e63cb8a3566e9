/*
 * Builds the table that gives each tab its title, its form and the factory for its view. A row's
 * position serves both as tab index and as the row number the view uses to look up its form, so
 * reordering the rows reorders the tabs.
 */
#include "device/shell/default_view_table.h"

#include "device/bookings/ein_aus_view.h"
#include "device/bookings/multimedia_view.h"
#include "device/bookings/uebersicht_view.h"
#include "device/planned/zahlung_view.h"
#include "device/reports/berichte_view.h"
#include "device/shell/orvendal_base_view.h"
#include "device/shell/tabellen_view.h"
#include "device/travel/reiseausgaben_view.h"
#include "resources/resource_ids.h"

namespace shell {
namespace {

// Gives every view class the same factory signature, so the rows can hold their addresses side by
// side.
template <class View>
std::unique_ptr<CFormViewEx> Make(ShellContext& context, int row) {
  return std::make_unique<View>(context, row);
}

}  // namespace

ViewTable DefaultViewTable() {
  return ViewTable{{
      {res::IDS_TAB_OVERVIEW, res::IDD_OVERVIEW, &Make<bookings::CUebersichtView>},
      {res::IDS_TAB_BASE_DATA, res::IDD_BOOKING_VIEW, &Make<bookings::CEinAusView>},
      {res::IDS_TAB_PLANNED, res::IDD_PLANNED_VIEW, &Make<planned::CZahlungView>},
      {res::IDS_TAB_TABLES, res::IDD_TABLES_VIEW, &Make<CTabellenView>},
      {res::IDS_TAB_MULTIMEDIA, res::IDD_MULTIMEDIA_VIEW, &Make<bookings::CMultimediaView>},
      {res::IDS_TAB_TRAVEL_EXPENSES, res::IDD_TRIPS_VIEW, &Make<travel::CReiseausgabenView>},
      {res::IDS_TAB_REPORTS, res::IDD_REPORTS_VIEW, &Make<reports::CBerichteView>},
  }};
}

}  // namespace shell
