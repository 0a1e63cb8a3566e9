/*
 * Chooses how a column is compared and hands the sort to the list. The compares get only row keys:
 * dates are found through the map passed as the sort's context, amounts by parsing the list's own
 * texts. Both turn their result by the list's shared direction.
 */
#include "device/bookings/uebersicht_view_sort.h"

#include "store/amount_text.h"

namespace bookings {
namespace {

// `order` (first against second) turned by the shared direction.
int Directed(const shell::SortInfo& info, int order) {
  return info.list->ascending() ? order : -order;
}

int CompareAmounts(ui::ItemData first, ui::ItemData second, const shell::SortInfo& info) {
  const std::vector<std::u16string>* a = info.list->TextsOfKey(first);
  const std::vector<std::u16string>* b = info.list->TextsOfKey(second);
  const auto size = static_cast<std::size_t>(info.column);
  // Columns count from 1: column 2 needs at least two texts and reads index 1. The check keeps a
  // short row from being read past its end.
  if (!a || !b || a->size() < size || b->size() < size) return -1;
  const double left = store::ParseAmount((*a)[size - 1]);
  const double right = store::ParseAmount((*b)[size - 1]);
  return Directed(info, left < right ? -1 : left > right ? 1 : 0);
}

}  // namespace

int CompareListedDates(ui::ItemData first, ui::ItemData second, const shell::SortInfo& info) {
  // The context carries the map's address as an integer, so the map must stay alive and in place
  // during the sort.
  const auto& dates = *reinterpret_cast<const ListedDateMap*>(info.context);
  const auto a = dates.find(first);
  const auto b = dates.find(second);
  if (a == dates.end() || b == dates.end()) return -1;
  return Directed(info, sys::CompareFileTime(a->second, b->second));
}

void SortOverview(shell::CGridListCtrl& list, OverviewMode mode, int column,
                  const ListedDateMap& dates) {
  const ModeLayout& layout = LayoutOf(mode);
  if (column < 1 || column > static_cast<int>(layout.columns.size())) return;
  shell::GridCompare compare = nullptr;  // by text, case-insensitive
  // Tested before the alignment, so a date column is compared by date however it is aligned.
  if (column == layout.date_column) {
    compare = &CompareListedDates;
  } else if (layout.columns[column - 1].align == ui::Align::kRight) {
    compare = &CompareAmounts;
  }
  list.Sort(column, true, compare, reinterpret_cast<std::intptr_t>(&dates));
}

}  // namespace bookings
