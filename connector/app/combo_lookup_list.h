#pragma once
// A drop-down list of the window model as a LookupList: item texts pass
// between the device's ANSI and the window's UTF-16; a sorted combo box
// keeps its items sorted itself.

#include "connector/lookup_list.h"
#include "platform/ui/combo_box.h"

namespace connector {

class ComboLookupList : public LookupList {
 public:
  // REQUIRES: `combo` outlives this object.
  ComboLookupList(ui::ComboBox& combo, bool with_all) : combo_(combo), with_all_(with_all) {}

  void Clear() override { combo_.ResetContent(); }
  void AddItem(const std::string& text, std::uint32_t data) override;
  bool SelectByData(std::uint32_t data) override;
  std::optional<std::uint32_t> SelectedData() const override;
  bool MarkedWithAll() const override { return with_all_; }
  int ItemCount() const override { return combo_.count(); }
  std::uint32_t ItemData(int index) const override { return combo_.data(index); }
  std::string ItemText(int index) const override;

 private:
  ui::ComboBox& combo_;
  bool with_all_;
};

}  // namespace connector
