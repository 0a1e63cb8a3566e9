// A drop-down list as the lookup fill sees it, kept in plain memory.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "connector/lookup_list.h"

namespace connector::testing {

// Items keep the order they were added in, duplicates included, and the selection is a position in
// that order, with -1 for none. ItemData and ItemText index without a check, so callers keep below
// ItemCount().
class FakeLookupList : public LookupList {
 public:
  explicit FakeLookupList(bool withAll) : withAll_(withAll) {}
  void Clear() override {
    items_.clear();
    // A position left over from before the clear would make SelectedData read past the end of the
    // emptied vector.
    selected_ = -1;
  }
  void AddItem(const std::string& text, std::uint32_t data) override { items_.push_back({text, data}); }
  // The first item with this data wins; without a match the earlier selection stays.
  bool SelectByData(std::uint32_t data) override {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].second == data) {
        selected_ = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }
  std::optional<std::uint32_t> SelectedData() const override {
    return selected_ < 0 ? std::nullopt : std::optional(items_[selected_].second);
  }
  bool MarkedWithAll() const override { return withAll_; }
  int ItemCount() const override { return static_cast<int>(items_.size()); }
  std::uint32_t ItemData(int index) const override { return items_[index].second; }
  std::string ItemText(int index) const override { return items_[index].first; }

  const std::vector<std::pair<std::string, std::uint32_t>>& items() const { return items_; }

 private:
  bool withAll_;
  std::vector<std::pair<std::string, std::uint32_t>> items_;
  int selected_ = -1;
};

}  // namespace connector::testing
