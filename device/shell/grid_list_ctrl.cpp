/*
 * Runs a list view as a grid whose rows carry texts, a mark and a colour. The control holds the
 * item keys while rows_ holds the rest at the same index, so insertions, deletions and sorts have
 * to change both alike. Texts are numbered from column 1, since column 0 is a narrow one without
 * data. Sorting moves the row data into a map by sort key, lets the control reorder its items and
 * then rebuilds rows_ to match.
 */
#include "device/shell/grid_list_ctrl.h"

#include <algorithm>

#include "platform/ui/text_compare.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace shell {
namespace {

constexpr int kLeadingColumnWidth = 16;

// Marks other than 1 and 2 give the default background.
std::uint32_t MarkBackground(int mark) {
  return mark == 1 ? kLightMarkColour : mark == 2 ? kDarkMarkColour : ui::kDefaultColour;
}

}  // namespace

// The order starts ascending whatever the flag held before.
CGridListCtrl::CGridListCtrl(bool& ascending) : ascending_(ascending) { ascending_ = true; }

bool CGridListCtrl::AttachTo(ui::Window& parent, int id) {
  return Attach(parent.ItemAs<ui::ListView>(id));
}

void CGridListCtrl::SetColumnCount(int count) {
  column_count_ = count;
  if (ui::ListView* view = list()) {
    view->InsertColumn(0, ui::ListView::Column{.heading = u"", .width = kLeadingColumnWidth, .carries_data = false});
  }
}

int CGridListCtrl::InsertRow(int position, ui::ItemData key, std::vector<std::u16string> texts,
                             int mark, std::uint32_t colour, bool select) {
  ui::ListView* view = list();
  if (!view || position < 0 || position > row_count()) return -1;
  const int row = view->InsertRow(position, u"", key);
  if (row < 0) return -1;
  // The index the control returned is used, not the requested one, to keep both sides in step. A
  // mark outside 0 to 2 is clamped: 5 is stored as 2, and -1 as 0.
  rows_.insert(rows_.begin() + row,
               RowInfo{std::move(texts), std::clamp(mark, 0, 2), colour});
  ShowRow(row);
  if (select) SelectRow(row);
  return row;
}

bool CGridListCtrl::DeleteRow(int position, bool reselect) {
  ui::ListView* view = list();
  if (!view || !IsRow(position)) return false;
  // Read before the deletion, after which the index would mean another row.
  const bool was_selected = view->selected_row() == position;
  view->DeleteRow(position);
  rows_.erase(rows_.begin() + position);
  // The row that moves up takes the selection, or else the new last one: deleting row 4 of rows 0
  // to 4 selects row 3.
  if ((reselect || was_selected) && row_count() > 0) SelectRow(std::min(position, row_count() - 1));
  return true;
}

void CGridListCtrl::DeleteAllRows() {
  if (ui::ListView* view = list()) view->DeleteAllRows();
  rows_.clear();
}

int CGridListCtrl::SelectedRow() const {
  const ui::ListView* view = list();
  return view ? view->selected_row() : -1;
}

ui::ItemData CGridListCtrl::SelectedKey() const { return Key(SelectedRow()); }

void CGridListCtrl::SelectRow(int row) {
  if (ui::ListView* view = list(); view && IsRow(row)) view->SelectRow(row);
}

ui::ItemData CGridListCtrl::Key(int row) const {
  const ui::ListView* view = list();
  return view && IsRow(row) ? view->data(row) : 0;
}

int CGridListCtrl::Mark(int row) const { return IsRow(row) ? rows_[row].mark : 0; }

std::uint32_t CGridListCtrl::Colour(int row) const {
  return IsRow(row) ? rows_[row].colour : ui::kDefaultColour;
}

bool CGridListCtrl::SetText(int row, int column, std::u16string_view text) {
  if (!IsRow(row) || column < 1) return false;
  std::vector<std::u16string>& texts = rows_[row].texts;
  // Missing cells are filled with empty texts: setting column 4 in a row of two texts grows it to
  // four and writes index 3.
  if (column > static_cast<int>(texts.size())) texts.resize(column);
  texts[column - 1] = text;
  if (ui::ListView* view = list()) view->SetCellText(row, column, text);
  return true;
}

std::u16string CGridListCtrl::GetText(int row, int column) const {
  if (!IsRow(row) || column < 1 || column > static_cast<int>(rows_[row].texts.size())) return {};
  return rows_[row].texts[column - 1];
}

void CGridListCtrl::SetRowColour(int row, std::uint32_t colour) {
  if (!IsRow(row) || rows_[row].colour == colour) return;
  rows_[row].colour = colour;
  ShowRow(row);
}

void CGridListCtrl::ShowRow(int row) {
  ui::ListView* view = list();
  if (!view) return;
  const RowInfo& info = rows_[row];
  for (int column = 1; column <= static_cast<int>(info.texts.size()); ++column) {
    view->SetCellText(row, column, info.texts[column - 1]);
  }
  view->SetColours(row, info.colour, MarkBackground(info.mark));
}

void CGridListCtrl::Sort(int column, bool case_insensitive, GridCompare compare,
                         std::intptr_t context) {
  ui::ListView* view = list();
  if (!view || column == 0) return;
  // A negative column repeats the sort on the last column used; column 0 holds no texts and was
  // turned away above.
  if (column < 0) column = sorted_column_;
  if (column < 0) return;
  sorted_column_ = column;
  view->SetRedraw(false);
  // The default compare needs only the texts: the rows then sort under their
  // positions instead of their keys, so rows sharing a key keep their own texts.
  const bool by_position = compare == nullptr;
  std::vector<ui::ItemData> keys;
  sorting_.reserve(rows_.size());
  for (int row = 0; row < row_count(); ++row) {
    ui::ItemData sort_key = view->data(row);
    if (by_position) {
      keys.push_back(sort_key);
      sort_key = static_cast<ui::ItemData>(row);
      view->SetData(row, sort_key);
    }
    // Under a caller's compare the key alone identifies the row, so keys must then be distinct.
    sorting_[sort_key] = std::move(rows_[row]);
  }
  const SortInfo info{this, column, case_insensitive, context};
  const GridCompare order = compare ? compare : &DefaultCompare;
  view->Sort([&](ui::ItemData a, ui::ItemData b) { return order(a, b, info); });
  for (int row = 0; row < row_count(); ++row) {
    const ui::ItemData sort_key = view->data(row);
    auto found = sorting_.find(sort_key);
    rows_[row] = found == sorting_.end() ? RowInfo{} : std::move(found->second);
    // The sort key is the row's old position, so it indexes the saved keys: if old row 2 now comes
    // first, row 0 gets keys[2] back.
    if (by_position) view->SetData(row, keys[static_cast<std::size_t>(sort_key)]);
    ShowRow(row);
  }
  // Emptied so that TextsOfKey finds nothing once the sort is over.
  sorting_.clear();
  view->SetRedraw(true);
}

// Lets a compare reach the texts while a sort runs, when the entries of rows_ have been moved out;
// null for an unknown key.
const std::vector<std::u16string>* CGridListCtrl::TextsOfKey(ui::ItemData key) const {
  auto found = sorting_.find(key);
  return found == sorting_.end() ? nullptr : &found->second.texts;
}

int CGridListCtrl::DefaultCompare(ui::ItemData first, ui::ItemData second,
                                  const SortInfo& info) {
  const std::vector<std::u16string>* a = info.list->TextsOfKey(first);
  const std::vector<std::u16string>* b = info.list->TextsOfKey(second);
  // Column 2 needs at least two texts in both rows and reads index 1.
  const auto size = static_cast<std::size_t>(info.column);
  if (!a || !b || a->size() < size || b->size() < size) return -1;
  const std::u16string& left = (*a)[size - 1];
  const std::u16string& right = (*b)[size - 1];
  const bool ascending = info.list->ascending();
  // Descending order swaps the operands, not the result: "a" against "b" gives -1 when ascending
  // and 1 when descending.
  const std::u16string& x = ascending ? left : right;
  const std::u16string& y = ascending ? right : left;
  if (info.case_insensitive) return ui::CompareTextNoCase(x, y);
  return x.compare(y) < 0 ? -1 : x == y ? 0 : 1;
}

const ui::MessageMap* CGridListCtrl::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnReflect<&CGridListCtrl::OnColumnClick>(ui::Notify::kColumnClick),
      ui::OnCommand<&CGridListCtrl::OnCopy>(res::ID_EDIT_COPY),
      ui::OnUpdate<&CGridListCtrl::OnUpdateCopy>(res::ID_EDIT_COPY),
  };
  static const ui::MessageMap kMap{kEntries, nullptr};
  return &kMap;
}

void CGridListCtrl::OnColumnClick(ui::Event& event) {
  Sort(event.column, true);
}

// Answers the question CanRunEditCommand puts to a focused list, so copy is offered only with a
// row selected.
void CGridListCtrl::OnUpdateCopy(ui::CommandState& state) { state.Enable(SelectedRow() >= 0); }

void CGridListCtrl::OnCopy() {
  const int row = SelectedRow();
  if (row < 0) return;
  std::u16string text;
  // Cells "a" and "b" build "a", tab, "b", tab; the last tab is then removed, leaving one tab
  // between neighbouring cells.
  for (const std::u16string& cell : rows_[row].texts) text += cell + u'\t';
  if (!text.empty()) text.pop_back();
  control()->system().SetClipboard(std::move(text));
}

}  // namespace shell
