#pragma once
// The split dialog, dialog 161: divides a booking's total (base currency)
// over several accounts. "Ajouter" takes the account of 1175 and the amount
// of 1141 as a part, one row of the list 1174 (item data = account id); the
// remainder 1178 is what the parts leave of the total and bounds the next
// amount (61233 above it, and the remainder is put back). "Retirer" drops
// the selected part. "Fermer" (and OK) first takes a non-zero amount still
// in 1141 as the last part, then ends with OK when the list holds parts and
// with Cancel when it is empty. Nothing is written here: the caller books
// the parts.

#include <vector>

#include "device/shell/grid_list_ctrl.h"
#include "device/tables/lookup_combo.h"
#include "platform/ui/dialog.h"
#include "store/store_access.h"

namespace bookings {

struct SplitPart {
  store::CEOID account = 0;
  double amount = 0.0;  // base currency
};

class CSplitDlg : public ui::Dialog {
 public:
  // REQUIRES: the database behind `access` outlives the dialog.
  CSplitDlg(ui::WindowSystem& system, store::StoreAccess access, double total, bool expense);

  // The parts, in list order, once the run ended with OK; empty otherwise.
  const std::vector<SplitPart>& parts() const { return parts_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnAmountChanged();
  void OnAmountLeft();
  void OnAddClicked() { AddPart(); }
  void OnRemoveClicked();
  void OnPartChanged(ui::Event& event);

  // Appends the account of 1175 with the amount of 1141; nothing without an account.
  void AddPart();
  // The remainder into 1178 and 1141 (whose rule then sets what may be added).
  void ShowRemainder(double remainder);
  // Focuses 1141 with its whole text selected.
  void FocusAmount();
  // The parts as the rows show them.
  std::vector<SplitPart> RowParts() const;

  store::StoreAccess access_;
  double total_;
  bool expense_;
  tables::CLookupCombo account_list_;
  bool ascending_ = true;  // the sort direction of the part list
  shell::CGridListCtrl part_list_{ascending_};
  std::vector<SplitPart> parts_;
};

}  // namespace bookings
