#pragma once
// The filter and report dialog of trips (179), on the overview's trips
// filter, which it changes as the user goes.
//
// Opening sets the period to the dates the overview last listed (every
// time) and ticks the filter's choice ("tout" at first). A choice or a date
// changed goes into the filter (32806 when the period runs backwards) and
// the totals of the trips that pass are counted again: 1168 their
// expenses, 1214 the deductible part, 1215 the rest, 1213 the advances.
//
// "Afficher aperçu" (1167) ends with OK; "Afficher rapport" (1171) writes
// the trip list report of exactly the trips counted and stays open.

#include "device/bookings/bookings_filter.h"
#include "platform/ui/dialog.h"

namespace shell {
struct ShellContext;
}

namespace reports {

class CTripsFilterDlg : public ui::Dialog {
 public:
  // REQUIRES: `context` and `filter` outlive the dialog.
  CTripsFilterDlg(shell::ShellContext& context, bookings::TripsFilter& filter);

 protected:
  bool OnInitDialog() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void ShowTotals();
  void OnChoice();
  void OnDateChanged();
  void OnReport();

  shell::ShellContext& context_;
  bookings::TripsFilter& filter_;
};

}  // namespace reports
