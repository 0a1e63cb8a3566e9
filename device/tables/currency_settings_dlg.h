#pragma once
// The currency settings, dialog 153: the base currency (1105), the factor of
// one currency (1110, 1111) and the replacement currency with its period
// (1106, 1108, 1109, 1107).
//
// Opening on a database without settings creates the record and says so
// (32849; 32847 when it cannot be made, the lists then open unselected). The
// factor shown is saved for the base of 1105 whenever 1110 is dropped down
// and on OK; such saves stay even when the dialog then ends with "Quitter".
// OK also writes the settings record (1029 when it cannot be read).

#include <cstdint>
#include <map>

#include "device/tables/lookup_combo.h"
#include "platform/ui/dialog.h"
#include "store/store_access.h"

namespace tables {

class CCurrencySettingsDlg : public ui::Dialog {
 public:
  // REQUIRES: the database behind `access` outlives the dialog.
  CCurrencySettingsDlg(ui::WindowSystem& system, store::StoreAccess access);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  // Selects the settings' values; false when the record cannot be read.
  void ShowSettings();
  void EnableReplacement();
  // Shows the factor of the currency in 1110 (read-only for the base itself).
  void ShowFactor();
  // Stores the text of 1111 as the factor of the currency in 1110 for the base in 1105.
  void SaveShownFactor();
  void LoadFactorMap();

  void OnBaseChanged();
  void OnCurrencyDropDown();
  void OnReplacementClicked();
  void OnFactorChanged();

  store::StoreAccess access_;
  CLookupCombo base_list_;
  CLookupCombo currency_list_;
  CLookupCombo replacement_list_;
  store::CEOID base_ = 0;
  std::map<std::uint32_t, double> factors_;
};

}  // namespace tables
