#pragma once
// CDialog1: the sheet's first page (129, "Rapports, exportation"). It
// connects to the device (Connect, 10029: once connected the button stays
// disabled and the page's lists are loaded; a failed connection or load
// ends the program), chooses the record type (bookings, planned payments,
// trips; each shows its own controls) and holds the selection criteria and
// the buttons of the archive, restore, delete, documents, report and export
// operations, each of which first checks the connection (32884). Closing the
// window asks 32883 first.
//
// Archive (10019), restore from archive (10020) and delete (10023) read the
// selection afresh from the controls, run under the wait cursor with the
// page disabled (enabled again on every path) and refill the trip list
// after acting on trips; restoring a trip ends the program. Export (10017,
// bookings and planned payments) writes the selection to a QIF file.
//
// Report (10018) writes the travel report of the selected trip, or the
// report of the selected bookings or planned payments; Documents (10024)
// the documents list of the selected bookings (nothing in the other modes).
// Both run with the page disabled (enabled again on every path).

#include <memory>

#include "connector/app/combo_lookup_list.h"
#include "connector/archive/selection.h"
#include "connector/report/report_texts.h"
#include "platform/ui/property_page.h"

namespace connector {

class CConnectorApp;

class CDialog1 : public ui::PropertyPage {
 public:
  enum class RecordType { kBookings, kPlannedPayments, kTrips };

  // REQUIRES: `app` outlives the page.
  explicit CDialog1(CConnectorApp& app);
  ~CDialog1() override;

  RecordType record_type() const;
  // The page's lookup lists, once the page exists (else null).
  LookupList* expense_types() const { return expense_types_.get(); }
  LookupList* income_types() const { return income_types_.get(); }
  LookupList* accounts() const { return accounts_.get(); }
  LookupList* objects() const { return objects_.get(); }

 protected:
  bool OnInitDialog() override;
  void OnClose() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  // Shows, hides, enables and disables the controls `type` uses.
  void ApplyLayout(RecordType type);
  void OnRecordType();
  void OnConnect();
  // Fills the lists; false when the device could not be read.
  bool LoadLists();
  void OnArchive();
  void OnRestoreArchive();
  void OnDelete();
  void OnExport();
  void OnReport();
  void OnDocuments();

  // The criteria as the controls show them now.
  archive::SelectionCriteria Criteria() const;
  archive::Deductibility deductibility() const;
  rapi::CEOID SelectedTrip() const;
  // What list `id` shows: its selected item's data and text.
  report::ListChoice Choice(int id) const;
  // The selection of the record type shown (for trips: the selected trip's
  // travel expenses), each picked record also handed to `picked`; false,
  // told, when the device could not be walked.
  bool Select(OperationUi& ui, std::vector<rapi::CEOID>& selected,
              const archive::PickedRecord& picked = {});
  void RefillTrips();

  CConnectorApp& app_;
  // The page's lists as lookup lists, once the page exists.
  std::unique_ptr<ComboLookupList> expense_types_;
  std::unique_ptr<ComboLookupList> income_types_;
  std::unique_ptr<ComboLookupList> accounts_;
  std::unique_ptr<ComboLookupList> objects_;
  std::unique_ptr<ComboLookupList> trips_;
};

}  // namespace connector
