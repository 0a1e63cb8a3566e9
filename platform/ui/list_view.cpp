/*
 * Holds a table of columns and rows and reports changes to the backend and, for state bits and
 * user input, to the parent. A row may store fewer texts than there are columns, so column edits
 * touch just the rows that reach that far and CellText reads the rest as empty. SetState and
 * SelectRow both change bits through ChangeState, which sends one notification per row that really
 * changes. User input ends in the same calls as code.
 */
#include "platform/ui/list_view.h"

#include <algorithm>

#include "platform/ui/style.h"

namespace ui {

ListView::ListView(WindowSystem& system) : Control(system, ControlKind::kListView) {}

bool ListView::IsSingleSelection() const { return (style() & style::kSingleSelection) != 0; }

int ListView::InsertColumn(int index, Column column) {
  if (index == -1) index = static_cast<int>(columns_.size());
  if (index < 0 || index > static_cast<int>(columns_.size())) return -1;
  columns_.insert(columns_.begin() + index, std::move(column));
  for (Row& row : rows_) {
    // Shifts the texts at and after the new column. A row with one text gets an empty one before
    // it for index 0, but is left alone for index 1, where a missing text already reads as empty.
    if (index < static_cast<int>(row.texts.size()))
      row.texts.insert(row.texts.begin() + index, u"");
  }
  NotifyChange(Change::kColumns);
  return index;
}

bool ListView::DeleteColumn(int index) {
  if (index < 0 || index >= static_cast<int>(columns_.size())) return false;
  columns_.erase(columns_.begin() + index);
  for (Row& row : rows_) {
    if (index < static_cast<int>(row.texts.size())) row.texts.erase(row.texts.begin() + index);
  }
  NotifyChange(Change::kColumns);
  return true;
}

bool ListView::SetColumnWidth(int index, int width) {
  if (index < 0 || index >= static_cast<int>(columns_.size())) return false;
  columns_[index].width = width;
  NotifyChange(Change::kColumns);
  return true;
}

int ListView::DataColumn(int number) const {
  int data_columns = 0;
  for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
    // The count rises only at columns that carry data. With a leading column without data and two
    // data columns, number 0 gives index 0 and number 2 gives index 2.
    const bool wanted = number == 0 ? !columns_[i].carries_data
                                    : columns_[i].carries_data && ++data_columns == number;
    if (wanted) return i;
  }
  return -1;
}

int ListView::InsertRow(int index, std::u16string_view first_text, ItemData data) {
  if (index == -1) index = row_count();
  if (index < 0 || index > row_count()) return -1;
  Row row;
  // The row starts with a single text, however many columns there are; SetCellText adds the others
  // when they are needed.
  row.texts.emplace_back(first_text);
  row.data = data;
  rows_.insert(rows_.begin() + index, std::move(row));
  NotifyChange(Change::kItemAdded, index);
  return index;
}

bool ListView::DeleteRow(int index) {
  if (!IsRow(index)) return false;
  rows_.erase(rows_.begin() + index);
  NotifyChange(Change::kItemRemoved, index);
  return true;
}

void ListView::DeleteAllRows() {
  rows_.clear();
  NotifyChange(Change::kItemsReset);
}

bool ListView::SetCellText(int row, int column, std::u16string_view text) {
  if (!IsRow(row) || column < 0 || column >= static_cast<int>(columns_.size())) return false;
  std::vector<std::u16string>& texts = rows_[row].texts;
  // Fills the gap with empty texts: setting column 3 of a row with one text makes four, of which 1
  // and 2 are empty.
  if (column >= static_cast<int>(texts.size())) texts.resize(column + 1);
  texts[column] = text;
  NotifyChange(Change::kItemChanged, row);
  return true;
}

std::u16string ListView::CellText(int row, int column) const {
  // The limit is the row's own texts, not the columns, because a short row is normal.
  if (!IsRow(row) || column < 0 || column >= static_cast<int>(rows_[row].texts.size())) return {};
  return rows_[row].texts[column];
}

ItemData ListView::data(int row) const { return IsRow(row) ? rows_[row].data : 0; }

bool ListView::SetData(int row, ItemData data) {
  if (!IsRow(row)) return false;
  rows_[row].data = data;
  return true;
}

// Item data need not be unique, and 0 also matches rows that were never given any.
int ListView::FindData(ItemData data) const {
  for (int i = 0; i < row_count(); ++i) {
    if (rows_[i].data == data) return i;
  }
  return -1;
}

bool ListView::SetColours(int row, std::uint32_t text_colour, std::uint32_t background) {
  if (!IsRow(row)) return false;
  rows_[row].text_colour = text_colour;
  rows_[row].background = background;
  NotifyChange(Change::kItemChanged, row);
  return true;
}

std::uint32_t ListView::state(int row) const { return IsRow(row) ? rows_[row].state : 0; }

bool ListView::SetState(int row, std::uint32_t state, std::uint32_t mask) {
  if (!IsRow(row)) return false;
  // Applies only when the call really sets the selected bit; clearing it or changing just the
  // focus leaves other rows alone.
  if ((state & mask & kItemSelected) && IsSingleSelection()) {
    for (int other = 0; other < row_count(); ++other) {
      // The other rows are cleared first, so the parent hears of the lost selection before the new
      // one. Their focus bit stays.
      if (other != row) ChangeState(other, rows_[other].state & ~kItemSelected);
    }
  }
  // Bits outside the mask are kept: a row with bits 1 given state 2 and mask 2 ends with 3, and
  // with mask 3 it ends with 2.
  ChangeState(row, (rows_[row].state & ~mask) | (state & mask));
  return true;
}

int ListView::selected_row() const {
  for (int i = 0; i < row_count(); ++i) {
    if (rows_[i].state & kItemSelected) return i;
  }
  return -1;
}

// Clears both bits in the other rows even when the list allows several selected rows. Both bits
// change in one step, so a row sends at most one notification.
void ListView::SelectRow(int row) {
  constexpr std::uint32_t kBoth = kItemSelected | kItemFocused;
  for (int other = 0; other < row_count(); ++other) {
    if (other != row) ChangeState(other, rows_[other].state & ~kBoth);
  }
  if (IsRow(row)) ChangeState(row, rows_[row].state | kBoth);
}

void ListView::Sort(const std::function<int(ItemData, ItemData)>& compare) {
  // `compare` sees item data only, so an order by cell text must look the text up through that
  // data. It must order consistently, as std::stable_sort requires.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [&](const Row& a, const Row& b) { return compare(a.data, b.data) < 0; });
  // State bits move with their rows, so no kItemChanged is sent, but row indices kept from before
  // may now mean other rows.
  NotifyChange(Change::kItemsReset);
}

void ListView::SetRedraw(bool on) {
  // A flag, not a counter: one call with true ends the suspension however many calls with false
  // came before.
  if (redraw_ == on) return;
  redraw_ = on;
  if (on) NotifyChange(Change::kRedraw);
}

void ListView::UserClickRow(int row) { SelectRow(row); }

void ListView::UserDoubleClick(int row) {
  // Selects first, so the handler of the double click finds the row selected already.
  UserClickRow(row);
  Event event = MakeNotification(Notify::kDblClick);
  event.index = row;
  NotifyParent(event);
}

void ListView::UserClickHeader(int column) {
  Event event = MakeNotification(Notify::kColumnClick);
  event.column = column;
  NotifyParent(event);
}

void ListView::UserKey(Key key) {
  Event event = MakeNotification(Notify::kKeyDown);
  event.key = key;
  // Sent for every key and before the selection moves. The selection is read afterwards, so a
  // change made by the handler is where the step starts.
  NotifyParent(event);
  const int step = ArrowStep(key);
  const int current = selected_row();
  // With nothing selected, Up and Down both go to row 0. Past either end the target is no row and
  // the selection stays.
  const int target = current < 0 ? 0 : current + step;
  if (step != 0 && IsRow(target)) SelectRow(target);
}

// `row` must be valid, as it is not checked here.
void ListView::ChangeState(int row, std::uint32_t state) {
  const std::uint32_t old_state = rows_[row].state;
  if (old_state == state) return;
  // Stored before anyone is told, so handlers that ask for the state read the new bits; the old
  // ones travel in the event.
  rows_[row].state = state;
  NotifyChange(Change::kItemChanged, row);
  Event event = MakeNotification(Notify::kItemChanged);
  event.index = row;
  event.old_state = old_state;
  event.new_state = state;
  NotifyParent(event);
}

}  // namespace ui
