#pragma once
// The transfer dialog, dialog 163: books the counterpart of a transfer for
// the booking just posted (the session's current booking). The counter-
// booking is of the opposite kind: an income into the target account 1078
// for a posted expense (whose account is fixed as the source 1183), an
// expense from the source account for a posted income (its account fixed as
// the target). It takes the posted booking's amount and date, is not
// checked, and is listed and made current like every new booking.
//
// Both accounts alike give 61229; an incomplete form gives 32794 and focuses
// the name; either way nothing is written. "Comptabiliser" ends with OK once
// the counter-booking is written; "Fermer" ends with Cancel.

#include "device/bookings/booking_session.h"
#include "device/tables/lookup_combo.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialog.h"
#include "store/store_access.h"

namespace bookings {

class CTransferDlg : public ui::Dialog {
 public:
  // REQUIRES: the database behind `access` and the session outlive the dialog.
  CTransferDlg(ui::WindowSystem& system, store::StoreAccess access, BookingSession session);

 protected:
  bool OnInitDialog() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  // Reads the posted booking into the form and sets up the counter kind.
  void LoadPostedBooking();
  // Shows 61229 and answers true when both lists show the same account.
  bool SameAccounts();
  // The check of a posting; shows 32794 and answers false when it fails.
  bool CheckForm();
  void OnAccountChosen() { SameAccounts(); }
  void OnPostClicked();
  void OnCloseClicked() { EndDialog(ui::kIdCancel); }

  store::StoreAccess access_;
  BookingSession session_;
  tables::CLookupCombo source_list_;
  tables::CLookupCombo target_list_;
  tables::CLookupCombo object_list_;
  tables::CLookupCombo category_list_;
  bool counter_income_ = false;  // the counter-booking is an income
  sys::FileTime date_ = 0;       // the posted booking's date
};

}  // namespace bookings
