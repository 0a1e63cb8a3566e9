// What filling a lookup list needs of a drop-down list: items with a text
// (ANSI) and a 32-bit item data, one selected item, and a mark telling
// whether the list carries the "all" item. The program wires it to its
// combo boxes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace connector {

// The item data of the "all" item ("<Tout>"): every bit set.
inline constexpr std::uint32_t kAllItemData = 0xFFFFFFFF;

class LookupList {
 public:
  virtual ~LookupList() = default;
  virtual void Clear() = 0;
  virtual void AddItem(const std::string& text, std::uint32_t data) = 0;
  // Selects the first item with this data; false (selection unchanged) when
  // there is none.
  virtual bool SelectByData(std::uint32_t data) = 0;
  // The selected item's data; nullopt when nothing is selected.
  virtual std::optional<std::uint32_t> SelectedData() const = 0;
  virtual bool MarkedWithAll() const = 0;
  virtual int ItemCount() const = 0;
  virtual std::uint32_t ItemData(int index) const = 0;
  virtual std::string ItemText(int index) const = 0;
};

}  // namespace connector
