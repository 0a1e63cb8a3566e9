#pragma once
// The booking editor, dialog 136: enters a new income or expense, edits the
// session's current booking, or posts a booking prefilled by its caller.
//
// "Comptabiliser" (or OK) checks the form (32794), then writes the booking in
// two saves: a new one is created first (1025 when that fails, nothing else
// changes), appended to the session's list and made current. Every posting
// sets the session's DataChanged. A new entry stays open for the next
// booking; an edit and a prefilled posting end the dialog with OK. An edit
// without changes is refused (61204); a booking deleted meanwhile gives 1029.
// "Fermer" ends with Cancel, dropping what was not posted.
//
// "Répartir" books the amount as parts on several accounts (CSplitDlg): one
// new booking per part, with the form's texts, date, category and object; an
// edited booking is replaced by its parts, and the editor goes on with an
// empty form for a new entry. "Transférer" (a new entry only) posts the
// booking, books its counterpart (CTransferDlg) and ends with OK.
//
// Amounts are typed in the currency of 1105 and kept in the base currency,
// shown in 1153 whenever another currency is selected.

#include <optional>

#include "device/bookings/booking_session.h"
#include "device/bookings/booking_writer.h"
#include "device/bookings/currency_amount.h"
#include "device/bookings/lookup_lists.h"
#include "device/bookings/split_dlg.h"
#include "device/tables/lookup_combo.h"
#include "platform/ui/dialog.h"
#include "resources/resource_ids.h"
#include "store/store_access.h"

namespace bookings {

class CBookingDlg : public ui::Dialog {
 public:
  // REQUIRES: the database behind `access` and the session outlive the dialog.
  CBookingDlg(ui::WindowSystem& system, store::StoreAccess access, BookingSession session,
              BookingMode mode, std::optional<BookingPrefill> prefill = std::nullopt);

  // Whether a booking was posted during the run.
  bool posted() const { return posted_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  // The edit fields that hold booking texts.
  static constexpr int kTextEdits[] = {res::booking::IDC_DOCUMENT_NUMBER, res::booking::IDC_AMOUNT,
                                       res::booking::IDC_FOLDER, res::booking::IDC_LOCATION};

  bool IsNewEntry() const { return mode_ != BookingMode::kEdit; }
  bool IncomeTicked() const;

  // The empty form for a new entry, change marks cleared.
  void PrepareForm();
  // 1028 with the type table of the ticked kind, which it then holds.
  LookupFill CategoryFill();
  void LoadCurrentBooking();
  // Empties the form and locks it: the booking cannot be read.
  void LockForm();
  void ApplyPrefill(const BookingPrefill& prefill);
  void FocusName();
  // The form check of a posting; shows 32794 and answers false when it fails.
  bool CheckForm();
  // The kind and lists as the form shows them.
  BookingLists FormLists() const;
  BookingTexts FormTexts();
  // Posts the form; true when the booking was written.
  bool Post();
  // One booking per part; an edited booking is replaced once a part is written.
  void BookSplitParts(const std::vector<SplitPart>& parts, BookingTexts texts);

  void OnKindClicked();
  void OnNameChanged();
  void OnDateChanged();
  void OnAmountChanged();
  void OnAmountLeft();
  void OnCurrencyChanged();
  void OnCloseClicked();
  void OnPostClicked() { Post(); }
  void OnSplitClicked();
  void OnTransferClicked();
  // Opens the notes dialog on the kept notes; an edit there marks them changed.
  void OnNotesClicked();
  std::intptr_t OnReloadData(std::intptr_t, std::intptr_t);
  void MarkFolder() { marks_.folder = true; }
  void MarkLocation() { marks_.location = true; }
  void MarkDocumentNumber() { marks_.document_number = true; }
  void MarkChecked() { marks_.checked = true; }
  void MarkAccount() { marks_.account = true; }
  void MarkCategory() { marks_.category = true; }
  void MarkObject() { marks_.object = true; }

  store::StoreAccess access_;
  BookingSession session_;
  BookingMode mode_;
  std::optional<BookingPrefill> prefill_;
  tables::CLookupCombo currency_list_;
  tables::CLookupCombo category_list_;
  tables::CLookupCombo account_list_;
  tables::CLookupCombo object_list_;
  CurrencyAmount amount_{*this, access_, currency_list_, res::booking::IDC_AMOUNT,
                         res::booking::IDC_BASE_AMOUNT};
  BookingMarks marks_;
  bool category_income_ = false;  // which type table 1028 holds
  bool filling_ = false;  // code is filling the form: its changes mark nothing
  std::u16string notes_;
  bool posted_ = false;
};

}  // namespace bookings
