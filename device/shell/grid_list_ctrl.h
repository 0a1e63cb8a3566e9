#pragma once
// The program's sortable list over a list view: a leading empty column (16
// pixels, no data) before the data columns, and per row its texts (one per
// data column), a mark (0 none, 1 light grey, 2 dark grey background), a
// text colour and a key (the row's item data, usually an object id).
// Columns are numbered from 1 for the first data column.
//
// Sorting by a column moves every row with its texts, mark, colour and key; a
// click on a data column's heading sorts by it, case-insensitively, with the
// default compare. A compare function of the caller's gets the rows' keys, so
// it needs keys that are unique; the default compare does not. The direction
// is the program's one shared flag, set back to ascending whenever a list is
// built. Copy (57634) puts the selected row's texts, tab-separated, on the
// clipboard.

#include <cstdint>
#include <unordered_map>
#include <string>
#include <vector>

#include "platform/ui/control_hook.h"
#include "platform/ui/list_view.h"

namespace shell {

inline constexpr std::uint32_t kLightMarkColour = 0xC0C0C0;
inline constexpr std::uint32_t kDarkMarkColour = 0x7F7F7F;

class CGridListCtrl;

// What a compare function gets besides the two keys.
struct SortInfo {
  const CGridListCtrl* list;
  int column;
  bool case_insensitive;
  std::intptr_t context;
};
// <0 when the row of `first` comes before the row of `second`.
using GridCompare = int (*)(ui::ItemData first, ui::ItemData second, const SortInfo& info);

class CGridListCtrl : public ui::ControlHook {
 public:
  // REQUIRES: `ascending` (the shared direction flag) outlives the list.
  explicit CGridListCtrl(bool& ascending);

  // Attaches to the list view `id` of a dialog or view.
  bool AttachTo(ui::Window& parent, int id);

  // Remembers `count` data columns and puts the leading column before them.
  void SetColumnCount(int count);
  int column_count() const { return column_count_; }

  // Inserts a row at `position` (the row count appends) and returns its
  // index, -1 when the position is out of range. `mark` is clamped to 0..2.
  int InsertRow(int position, ui::ItemData key, std::vector<std::u16string> texts, int mark = 0,
                std::uint32_t colour = ui::kDefaultColour, bool select = false);
  // With `reselect`, or when the row was selected, selects the row now at
  // `position`, or the last row.
  bool DeleteRow(int position, bool reselect = false);
  void DeleteAllRows();
  int row_count() const { return static_cast<int>(rows_.size()); }

  int SelectedRow() const;          // -1 when none
  ui::ItemData SelectedKey() const;  // 0 when none
  void SelectRow(int row);
  ui::ItemData Key(int row) const;
  int Mark(int row) const;
  std::uint32_t Colour(int row) const;

  bool SetText(int row, int column, std::u16string_view text);
  std::u16string GetText(int row, int column) const;  // empty when absent
  void SetRowColour(int row, std::uint32_t colour);

  // Sorts by data column `column` (negative: the column last sorted by; 0:
  // nothing) with `compare`, or the default compare when null.
  void Sort(int column, bool case_insensitive, GridCompare compare = nullptr,
            std::intptr_t context = 0);
  int sorted_column() const { return sorted_column_; }
  bool ascending() const { return ascending_; }

  // The texts of the row with `key` while a sort runs; nullptr otherwise or
  // when no row has that key.
  const std::vector<std::u16string>* TextsOfKey(ui::ItemData key) const;
  // Compares the column's texts of both keys in the shared direction; -1 when
  // either row lacks them.
  static int DefaultCompare(ui::ItemData first, ui::ItemData second, const SortInfo& info);

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  struct RowInfo {
    std::vector<std::u16string> texts;
    int mark = 0;
    std::uint32_t colour = ui::kDefaultColour;
  };

  ui::ListView* list() const { return dynamic_cast<ui::ListView*>(control()); }
  bool IsRow(int row) const { return row >= 0 && row < row_count(); }
  void ShowRow(int row);
  void OnColumnClick(ui::Event& event);
  void OnCopy();
  void OnUpdateCopy(ui::CommandState& state);

  bool& ascending_;
  int column_count_ = 0;
  int sorted_column_ = -1;  // unset
  std::vector<RowInfo> rows_;
  std::unordered_map<ui::ItemData, RowInfo> sorting_;  // set aside while a sort runs
};

}  // namespace shell
