#pragma once
// The landscape reports view, form 133 (tab "Rapports"): the same reports
// as the filter dialogs, chosen with its own controls, written by "Bericht
// zeigen ..." (1071).
//
// - "Gebuchte Vorgänge" (1067): the bookings of the period whose account
//   matches (or "<Tout>"); incomes only while 1084 is ticked, expenses only
//   while 1083 is ticked, each of the type chosen (or "<Tout>"). Rows carry
//   the booking's object and its signed amount; the filter block's total is
//   the sum of the rows.
// - "geplante Ausgaben" (1068): the planned expenses of the period (by due
//   date) as negative amounts, on the account and, while 1083 is ticked,
//   the expense type; planned incomes are not listed.
// - "Reisekosten" (1069): the expense report of the trip chosen in 1144,
//   with all, only deductible or only non-deductible expenses. The trip
//   controls show only in this mode.
//
// The type lists are enabled only while their check box is ticked. On
// opening every list shows "<Tout>", the trip list its first trip, both
// check boxes and "Alle Reiseausgaben" are ticked and the period is today.

#include "device/shell/form_view_ex.h"
#include "device/tables/lookup_combo.h"

namespace reports {

class CBerichteView : public shell::CFormViewEx {
 public:
  // REQUIRES: `context` outlives the view; `row` is a row of context.views.
  CBerichteView(shell::ShellContext& context, int row);

  void OnInitialUpdate() override;

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void FillTrips();
  void ShowMode();
  void ReportBookings();
  void ReportPlanned();
  void ReportTrip();

  void OnMode() { ShowMode(); }
  void OnUseType();
  void OnReport();

  tables::CLookupCombo accounts_{true};
  tables::CLookupCombo expense_types_{true};
  tables::CLookupCombo income_types_{true};
};

}  // namespace reports
