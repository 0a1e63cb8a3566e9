#pragma once
// The trip dialog, 167: creates a trip (the run's NewRecordMode set) or
// edits the current trip.
//
// It opens with the purposes of all trips in 1128 (each text once, in store
// order) and the allowance, reason and transport lists filled from their
// tables; a trip stores the text chosen in these lists, not a reference, and
// loading selects the entry of exactly that text (none when none matches).
// Every field keeps a change mark; saving writes the marked fields only.
//
// "OK" (1124, also Enter) refuses a name or purpose that is empty or
// "[Nouvelle saisie]" (32805). A new trip is written whole at once and
// becomes current (1025, the dialog stays, when it cannot be created); an
// edit without a current trip gives 61209 and stays. A trip gone before the
// write gives 1029, writes nothing and closes. "Fermer" closes writing
// nothing. Dates are written as their days at midnight, odometer readings
// as the numbers they hold (travel/odometer.h).

#include <string>

#include "device/tables/lookup_combo.h"
#include "platform/ui/dialog.h"
#include "store/budget_record.h"

namespace shell {
struct ShellContext;
}

namespace travel {

// One mark per stored field of a trip.
struct TripMarks {
  bool name = false, purpose = false, reason = false, transport = false, departure_date = false,
       arrival_date = false, departure_time = false, arrival_time = false, departure_km = false,
       arrival_km = false, subsistence = false, mileage = false, lodging = false, advance = false,
       is_private = false, notes = false;
  bool Any() const;
};

class CTripDlg : public ui::Dialog {
 public:
  // REQUIRES: `context` outlives the dialog.
  explicit CTripDlg(shell::ShellContext& context);

 protected:
  bool OnInitDialog() override;
  void OnOK() override { Save(); }
  const ui::MessageMap* GetMessageMap() const override;

 private:
  bool IsNew() const { return new_trip_; }
  void FillPurposes();
  void LoadCurrentTrip();
  void FocusName();
  // Writes the marked fields into `trip`.
  void WriteMarked(store::BudgetRecord& trip);
  void Save();
  void SaveNew();
  void SaveEdit();

  void OnAdvanceChanged();
  void OnAdvanceLeft();
  void OnNotesClicked();
  void OnCloseClicked() { EndDialog(ui::kIdCancel); }
  // Every other field: its notification marks it.
  void MarkName() { Mark(marks_.name); }
  void MarkPurpose() { Mark(marks_.purpose); }
  void MarkReason() { Mark(marks_.reason); }
  void MarkTransport() { Mark(marks_.transport); }
  void MarkDepartureDate() { Mark(marks_.departure_date); }
  void MarkArrivalDate() { Mark(marks_.arrival_date); }
  void MarkDepartureTime() { Mark(marks_.departure_time); }
  void MarkArrivalTime() { Mark(marks_.arrival_time); }
  void MarkDepartureKm() { Mark(marks_.departure_km); }
  void MarkArrivalKm() { Mark(marks_.arrival_km); }
  void MarkSubsistence() { Mark(marks_.subsistence); }
  void MarkMileage() { Mark(marks_.mileage); }
  void MarkLodging() { Mark(marks_.lodging); }
  void MarkPrivate() { Mark(marks_.is_private); }
  void Mark(bool& mark) {
    if (!filling_) mark = true;
  }

  shell::ShellContext& context_;
  bool new_trip_;
  // The mileage, subsistence, lodging, transport and reason lists.
  static constexpr int kListCount = 5;
  tables::CLookupCombo lists_[kListCount];
  TripMarks marks_;
  bool filling_ = false;  // code is filling the form: its changes mark nothing
  std::u16string notes_;
};

}  // namespace travel
