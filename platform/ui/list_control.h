#pragma once
// What combo boxes and list boxes share: a list of items, each a text with
// item data, kept in order or sorted (CompareTextNoCase), with at most one
// selected. Changes made here by code send no notification.

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class ListControl : public Control {
 public:
  struct Item {
    std::u16string text;
    ItemData data = 0;
  };

  ListControl(WindowSystem& system, ControlKind kind);

  bool IsSorted() const;
  const std::vector<Item>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }

  // Adds at the sorted place, or at the end; returns the new item's index.
  int AddString(std::u16string_view text);
  // Inserts before `index` (-1: at the end); -1 when `index` is out of range.
  int InsertString(int index, std::u16string_view text);
  bool DeleteString(int index);
  void ResetContent();
  // Empty for an index out of range.
  std::u16string ItemString(int index) const;
  // 0 for an index out of range.
  ItemData data(int index) const;
  bool SetData(int index, ItemData data);
  // The first item after `after` whose text equals `text` but for case; -1 if none.
  int FindExact(std::u16string_view text, int after = -1) const;

  int selection() const { return selection_; }
  // Selects `index`; -1 selects nothing. False for an index out of range.
  virtual bool SetSelection(int index);

 protected:
  void OnCreated(const ControlTemplate& control) override;
  bool IsValid(int index) const { return index >= 0 && index < count(); }

 private:
  std::vector<Item> items_;
  int selection_ = -1;
};

}  // namespace ui
