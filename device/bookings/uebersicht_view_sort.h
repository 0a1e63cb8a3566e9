#pragma once
// How the overview sorts its list by a column: the mode's date column by the
// dates of the last load, a right-aligned column (the amounts) by the numbers
// its texts hold (ParseAmount of the signed text), any other column by its
// text without regard to case. The direction is the program's shared flag;
// each row keeps its key, texts and colour.

#include <unordered_map>

#include "device/bookings/uebersicht_view_rows.h"
#include "device/shell/grid_list_ctrl.h"

namespace bookings {

// The date of each listed row, by the row's key.
using ListedDateMap = std::unordered_map<ui::ItemData, sys::FileTime>;

// A compare for CGridListCtrl::Sort: the rows' dates in the ListedDateMap
// given as the sort's context, in the shared direction. The travel expense
// list sorts by it too.
int CompareListedDates(ui::ItemData first, ui::ItemData second, const shell::SortInfo& info);

// Sorts `list`, showing `mode`'s columns, by data column `column` (from 1;
// 0 does nothing). REQUIRES: `dates` holds every row's key.
void SortOverview(shell::CGridListCtrl& list, OverviewMode mode, int column,
                  const ListedDateMap& dates);

}  // namespace bookings
