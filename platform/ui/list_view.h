#pragma once
// List view in the report layout: columns with heading, width and alignment;
// rows with one text per column, item data, state bits and colours.
//
// Every change of a row's state bits sends kItemChanged (index, old_state,
// new_state), made by code or by the user. Header clicks (kColumnClick),
// double clicks (kDblClick) and keys (kKeyDown) come from the user only.
//
// A column may carry no data: the leading empty column a program puts before
// its data columns. Automation numbers the data columns from 1 and calls the
// first column without data column 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

inline constexpr std::uint32_t kItemSelected = 1u << 0;
inline constexpr std::uint32_t kItemFocused = 1u << 1;

// Colours are 0x00BBGGRR (red is 0x0000FF); kDefaultColour leaves the choice
// to the backend.
inline constexpr std::uint32_t kDefaultColour = 0xFF000000;

enum class Align : std::uint8_t { kLeft, kCenter, kRight };

class ListView : public Control {
 public:
  struct Column {
    std::u16string heading;
    int width = 0;  // pixels
    Align align = Align::kLeft;
    bool carries_data = true;
  };
  struct Row {
    std::vector<std::u16string> texts;  // one per column; missing ones are empty
    ItemData data = 0;
    std::uint32_t state = 0;
    std::uint32_t text_colour = kDefaultColour;
    std::uint32_t background = kDefaultColour;
  };

  explicit ListView(WindowSystem& system);

  bool IsSingleSelection() const;

  // Columns. InsertColumn returns the new column's index (-1 for a bad index;
  // -1 as `index` appends).
  int InsertColumn(int index, Column column);
  bool DeleteColumn(int index);
  bool SetColumnWidth(int index, int width);
  const std::vector<Column>& columns() const { return columns_; }
  // The index of data column `number` (from 1), or of the first column
  // without data for 0; -1 when there is none.
  int DataColumn(int number) const;

  // Rows. InsertRow returns the new row's index (-1 for a bad index; -1 as
  // `index` appends); it starts with no state bits.
  int InsertRow(int index, std::u16string_view first_text, ItemData data = 0);
  bool DeleteRow(int index);
  void DeleteAllRows();
  const std::vector<Row>& rows() const { return rows_; }
  int row_count() const { return static_cast<int>(rows_.size()); }
  bool SetCellText(int row, int column, std::u16string_view text);
  // Empty for a row or column out of range.
  std::u16string CellText(int row, int column) const;
  ItemData data(int row) const;
  bool SetData(int row, ItemData data);
  // The first row with this item data; -1 if none.
  int FindData(ItemData data) const;
  bool SetColours(int row, std::uint32_t text_colour, std::uint32_t background);

  std::uint32_t state(int row) const;
  // Sets the bits of `mask` to those of `state`; sends kItemChanged for each
  // row whose bits change. Selecting in a single-selection list first clears
  // the selection of the other rows.
  bool SetState(int row, std::uint32_t state, std::uint32_t mask);
  // The first selected row; -1 when none.
  int selected_row() const;
  // Makes `row` the selected and focused row and clears the others; -1 clears all.
  void SelectRow(int row);

  // Orders the rows by `compare`(data of a, data of b) < 0, keeping equal rows
  // in their order; texts, states and colours move with their rows.
  void Sort(const std::function<int(ItemData, ItemData)>& compare);
  // Suspends drawing while false; a backend redraws when it is set again.
  void SetRedraw(bool on);
  bool redraw() const { return redraw_; }

  // Input.
  void UserClickRow(int row);
  void UserDoubleClick(int row);
  void UserClickHeader(int column);
  // kKeyDown, then Up and Down move the selection.
  void UserKey(Key key);

 private:
  bool IsRow(int row) const { return row >= 0 && row < row_count(); }
  // Sets `row`'s bits and sends kItemChanged when they changed.
  void ChangeState(int row, std::uint32_t state);

  std::vector<Column> columns_;
  std::vector<Row> rows_;
  bool redraw_ = true;
};

}  // namespace ui
