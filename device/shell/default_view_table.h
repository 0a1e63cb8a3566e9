#pragma once
// Orvendal's table of views, with each feature's view class in its row: the
// overview and booking detail views of the bookings, CZahlungView for the
// planned payments, CTabellenView for the tables, COrvendalBaseView for
// multimedia, CReiseausgabenView for the trips, and a plain CFormViewEx
// showing its form for the views still to come.

#include "device/shell/view_table.h"

namespace shell {

ViewTable DefaultViewTable();

}  // namespace shell
