#pragma once
// The filter and report dialog of the current trip's travel expenses (180),
// on the run's travel expense filter, which it changes as the user goes.
//
// 1216 shows the trip's name; the account list has "<Tout>", the category
// list "<Tout>" (no "<aucune>"), each showing the filter's value (32831 for
// an empty table); the radios show its choice ("Tout" at first). A change
// goes into the filter and the totals of the expenses that pass are counted
// again: 1168 all, 1214 the deductible ones, 1215 the rest.
//
// "Afficher aperçu" (1167) ends with OK; "Afficher rapport" (1171) writes
// the travel list report of exactly the expenses counted and stays open.

#include "device/shell/program_state.h"
#include "device/tables/lookup_combo.h"
#include "platform/ui/dialog.h"

namespace shell {
struct ShellContext;
}

namespace reports {

class CTravelExpenseFilterDlg : public ui::Dialog {
 public:
  // REQUIRES: `context` and `filter` outlive the dialog.
  CTravelExpenseFilterDlg(shell::ShellContext& context, shell::TravelExpenseFilter& filter);

 protected:
  bool OnInitDialog() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void ShowTotals();
  void OnChanged();
  void OnReport();

  shell::ShellContext& context_;
  shell::TravelExpenseFilter& filter_;
  tables::CLookupCombo accounts_{true};
  tables::CLookupCombo types_{true};
};

}  // namespace reports
