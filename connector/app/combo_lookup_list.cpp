/*
 * Fills and reads a combo box for a lookup list, keeping each item's number as its item data.
 */
#include "connector/app/combo_lookup_list.h"

#include "platform/sys/text.h"

namespace connector {

void ComboLookupList::AddItem(const std::string& text, std::uint32_t data) {
  // AddString answers the index where the text landed, which in a sorted box need not be the last.
  combo_.SetData(combo_.AddString(sys::FromAnsi(text)), data);
}

bool ComboLookupList::SelectByData(std::uint32_t data) {
  // With duplicate numbers the first item wins.
  for (int i = 0; i < combo_.count(); ++i) {
    if (combo_.data(i) == data) return combo_.SetSelection(i);
  }
  return false;
}

std::optional<std::uint32_t> ComboLookupList::SelectedData() const {
  if (combo_.selection() < 0) return std::nullopt;
  return combo_.data(combo_.selection());
}

std::string ComboLookupList::ItemText(int index) const {
  return sys::ToAnsi(combo_.ItemString(index));
}

}  // namespace connector
