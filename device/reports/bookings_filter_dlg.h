#pragma once
// The filter and report dialog of bookings (159) and of planned payments
// (178), on the overview's filter, which it changes as the user goes.
//
// Opening sets the period to the dates the overview last listed (every
// time) and fills the account list with "<Tout>", the two type lists with
// "<Tout>" and "<aucune>" (32831 for each empty table); the lists show the
// filter's values, so lists, totals and criteria agree from the first
// opening on. A list or a date changed goes into the filter at once (32806
// when the period runs backwards: nothing passes then) and the totals are
// counted again: 1169 incomes, 1168 expenses, 1170 their balance.
//
// "Afficher aperçu" (1167) ends with OK; "Afficher rapport" (1171) writes
// the list report of exactly the records counted and stays open.

#include "device/bookings/bookings_filter.h"
#include "device/tables/lookup_combo.h"
#include "platform/ui/dialog.h"
#include "store/schema.h"

namespace shell {
struct ShellContext;
}

namespace reports {

class CBookingsFilterDlg : public ui::Dialog {
 public:
  // `kind` is Booking (dialog 159) or PlannedPayment (178).
  // REQUIRES: `context` and `filter` outlive the dialog.
  CBookingsFilterDlg(shell::ShellContext& context, bookings::BookingsFilter& filter,
                     store::Kind kind);

 protected:
  bool OnInitDialog() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void ShowTotals();
  void OnListChanged();
  void OnDateChanged();
  void OnReport();

  shell::ShellContext& context_;
  bookings::BookingsFilter& filter_;
  store::Kind kind_;
  tables::CLookupCombo accounts_{true};
  tables::CLookupCombo income_types_{true};
  tables::CLookupCombo expense_types_{true};
};

}  // namespace reports
