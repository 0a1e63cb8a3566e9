#pragma once
// The overview, form 135 (tab "Aperçu"): one list of the bookings, the
// planned payments or the trips, chosen by the radios 1170, 1172 and 1171,
// and the starting point for creating, opening, deleting and filtering them
// and for the "Programmes" pop-up menus (162, 163, 164 at button 1086).
//
// The list is loaded only while the run's DataChanged is set, which the load
// clears; a view being opened, a mode switch, "Afficher tout", a filter that
// ran and message 1138 set it first. A load lists the mode's records in store
// order (those passing the mode's filter while it is active, i.e. while
// "Afficher tout" is clear), keeps their ids in the mode's id list, sorts by
// date (planned payments descending) and makes the last row current
// (planned payments: the first). Selecting a row makes it the mode's current
// record. Column taps sort: dates by date, amounts as numbers, the rest by
// text; a second tap on the sort column reverses the program's direction.
//
// On a landscape screen the tab strip 1000 shows across the top, as on the
// wide forms, and switches views the same way; a portrait screen hides it.
//
// The filters live as long as the view; the current ids, the id lists and
// the direction are the run's.

#include <cstdint>
#include <vector>

#include "device/bookings/bookings_filter.h"
#include "device/bookings/uebersicht_view_grid.h"
#include "device/bookings/uebersicht_view_rows.h"
#include "device/bookings/uebersicht_view_sort.h"
#include "device/shell/form_view_ex.h"

namespace bookings {

class CUebersichtView : public shell::CFormViewEx {
 public:
  CUebersichtView(shell::ShellContext& context, int row);

  OverviewMode mode() const { return mode_; }
  void OnInitialUpdate() override;

 protected:
  const ui::MessageMap* GetMessageMap() const override;
  void OnSize(int width, int height) override;

 private:
  // Modes, loading and the list (uebersicht_view.cpp)
  void SwitchMode(OverviewMode mode);
  void Load();
  bool Passes(const store::BudgetRecord& record) const;
  // The mode's columns, sized for the view's present shape.
  void ShowColumns();
  // `column`'s width for the shape the columns in place were made for.
  int WidthOf(const OverviewColumn& column) const;
  void FitList(int width, int height);
  // The tab strip on a landscape screen, hidden on a portrait one.
  void PlaceTabStrip();
  // How far the tab strip pushes the other controls down (0 while hidden).
  int TabStripShift() const;
  bool IsLandscape() const { return rect().width > rect().height; }
  void OnItemChanged(ui::Event& event);
  void OnHeaderClick(ui::Event& event);
  void OnShowAll();
  std::intptr_t OnReload(std::intptr_t wparam, std::intptr_t lparam);
  // What belongs to the present mode: its current record id (of the run),
  // its id list, its filter's active flag and its listed dates.
  struct ModeData {
    std::uint32_t& current;
    std::vector<std::uint32_t>& ids;
    bool& filter_active;
    ListedDates& listed;
  };
  ModeData Data();

  // Commands (uebersicht_view_commands.cpp)
  void OnModeCommand(ui::Event& event);
  void OnNew() { NewEntry(mode_, false); }
  void OnNewIncome() { NewEntry(OverviewMode::kBookings, true); }
  void OnNewExpense() { NewEntry(OverviewMode::kBookings, false); }
  void OnNewPlannedIncome() { NewEntry(OverviewMode::kPlanned, true); }
  void OnNewPlannedExpense() { NewEntry(OverviewMode::kPlanned, false); }
  void OnNewTrip() { NewEntry(OverviewMode::kTrips, false); }
  void OnOpen() { OpenEntry(mode_); }
  void OnOpenOfMode(ui::Event& event);
  void OnDelete();
  void OnDeleteOfMode(ui::Event& event);
  void OnListKey(ui::Event& event);
  void OnFirst();
  void OnPrevious();
  void OnNext();
  void OnLast();
  void OnFilter() { RunFilter(mode_); }
  void OnFilterOfMode(ui::Event& event);
  void OnPrograms();
  void OnAttachments();
  void OnBudget(ui::Event& event);
  void OnTravelExpenses();
  void OnPostPlanned();
  void OnReminder();
  // Commands of one mode that work on the selected row.
  void EnableForRowOf(ui::CommandState& state, OverviewMode mode);
  void OnUpdateRowOfMode(ui::CommandState& state);
  void OnUpdatePlannedRow(ui::CommandState& state) {
    EnableForRowOf(state, OverviewMode::kPlanned);
  }
  void OnUpdateTripRow(ui::CommandState& state) { EnableForRowOf(state, OverviewMode::kTrips); }
  void OnUpdateFilterOfMode(ui::CommandState& state);
  void OnUpdateRowSelected(ui::CommandState& state);
  void OnUpdateSave(ui::CommandState& state) { state.Enable(false); }

  // Switches to `mode`, then runs its editor for a new record (`income`:
  // a booking or planned payment starts as an income); loads afterwards.
  void NewEntry(OverviewMode mode, bool income);
  // Switches to `mode`, then runs its editor on its current record, if any.
  void OpenEntry(OverviewMode mode);
  void RunEditor();
  void RunFilter(OverviewMode mode);
  // Deletes the record `id` of the present mode; false when nothing was deleted.
  bool DeleteRecord(std::uint32_t id);
  bool RowSelected() const { return grid_.SelectedRow() >= 0; }

  OverviewGrid grid_;
  OverviewMode mode_ = OverviewMode::kBookings;
  BookingsFilter bookings_filter_;
  BookingsFilter planned_filter_;
  TripsFilter trips_filter_;
  ListedDateMap dates_;             // each listed row's date, by record id
  bool landscape_columns_ = false;  // the columns in place are sized for landscape
};

}  // namespace bookings
