#pragma once
// The limit warning, dialog 173: "La limite a été dépassée pour les
// catégories affichées." over the sorted list 1001 of the entries over their
// limit, "Loisirs (10.00)". For a trip's warning the label 1211 "Voyage" and
// the read-only edit 1202 show the trip's name (the edit stays empty for a
// trip without one); otherwise both are hidden. OK closes.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace bookings {

class CLimitWarningDlg : public ui::Dialog {
 public:
  // `trip_name` is given for a trip's warning only.
  CLimitWarningDlg(ui::WindowSystem& system, std::vector<std::u16string> lines,
                   std::optional<std::u16string> trip_name);

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<std::u16string> lines_;
  std::optional<std::u16string> trip_name_;
};

}  // namespace bookings
