#pragma once
// The landscape trips view, form 154 (tab "Frais de voyage"): the current
// trip's name, destination, dates (with the time of day as picked),
// odometer readings and mileage allowance beside the list 1121 of all trips
// (name and total expenses). Selecting a trip, or a navigation command,
// makes it current and shows it.
//
// Typing marks a field; "Übernehmen" (1124), enabled only while something is
// marked, writes the marked fields into the trip shown (1029 when it is
// gone). Pending changes are also written before another trip is shown,
// before a tab change and before the expense list opens. "Neue Reise"
// creates a trip named "[Nouveau voyage]" and selects it; "Löschen" deletes
// the trip with its travel expenses after 1027; "Ausgaben" opens the expense
// list of the trip; "Notizen" edits its notes; "Prévisualisation" (32771)
// writes the expense report of the trip shown, pending changes first. The
// daily allowance 1118 (table 1036, which has no entries) is never stored;
// an allowance below zero is refused with 32856 and the list goes back to
// its former choice.

#include <cstdint>
#include <string>

#include "device/shell/form_view_ex.h"
#include "device/shell/grid_list_ctrl.h"
#include "device/tables/lookup_combo.h"

namespace travel {

class CReiseausgabenView : public shell::CFormViewEx {
 public:
  // REQUIRES: `context` outlives the view; `row` is a row of context.views.
  CReiseausgabenView(shell::ShellContext& context, int row);

  void OnInitialUpdate() override;
  // Writes pending changes; always true (a failed write is reported).
  bool SaveIfModified() override;
  void ShowCurrentRecord() override;

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  struct Marks {
    bool name = false, destination = false, departure_date = false, arrival_date = false,
         departure_km = false, arrival_km = false, mileage = false, notes = false;
    bool Any() const;
  };

  // Lists every trip; selects the current one (else the last) and shows it.
  void LoadTrips();
  // Fills the fields from the trip shown (empty for none or a trip gone).
  void ShowTrip();
  void Changed(bool& mark);
  // Writes the marked fields into the trip shown; false after 1029.
  bool Apply();
  void SelectRow(int row);

  void OnItemChanged(ui::Event& event);
  void OnApply() { Apply(); }
  void OnNew();
  void OnDelete();
  void OnExpenses();
  void OnNotes();
  void OnPreview();
  void OnFirst() { SelectRow(0); }
  void OnPrevious() { SelectRow(grid_.SelectedRow() - 1); }
  void OnNext() { SelectRow(grid_.SelectedRow() + 1); }
  void OnLast() { SelectRow(grid_.row_count() - 1); }
  void OnNameChanged() { Changed(marks_.name); }
  void OnDestinationChanged() { Changed(marks_.destination); }
  void OnDepartureDateChanged() { Changed(marks_.departure_date); }
  void OnArrivalDateChanged() { Changed(marks_.arrival_date); }
  void OnDepartureKmChanged() { Changed(marks_.departure_km); }
  void OnArrivalKmChanged() { Changed(marks_.arrival_km); }
  void OnDailyAllowanceChanged();
  void OnMileageChanged();
  // 32836 for a bad text, 32856 and false for an allowance below zero.
  bool TakeAllowance(tables::CLookupCombo& list, int& taken);

  shell::CGridListCtrl grid_;
  tables::CLookupCombo daily_list_;
  tables::CLookupCombo mileage_list_;
  int daily_taken_ = -1;  // the choices the lists last accepted
  int mileage_taken_ = -1;
  std::uint32_t shown_trip_ = 0;  // the trip the fields show; 0 = none
  Marks marks_;
  bool filling_ = false;
  std::u16string notes_;
};

}  // namespace travel
