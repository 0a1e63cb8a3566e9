#pragma once
// The table of views: which view each tab shows, in tab order. A row's index
// names its view class (message 1137 carries it). The program's first view is
// row 0's. Rows are built by a factory, so the program can put each feature's
// own view class in its row (Orvendal's table: default_view_table.h).

#include <memory>
#include <span>
#include <vector>

namespace ui {
class WindowSystem;
}

namespace shell {

class CFormViewEx;
struct ShellContext;

// Makes the view of row `row` (not yet created as a window).
using ViewFactory = std::unique_ptr<CFormViewEx> (*)(ShellContext& context, int row);

struct ViewEntry {
  int title;      // string number of the tab title
  int form;       // form template
  ViewFactory create;
};

struct ViewTable {
  std::vector<ViewEntry> rows;

  int size() const { return static_cast<int>(rows.size()); }
  // Row `row`'s view; nullptr for a row out of range.
  std::unique_ptr<CFormViewEx> CreateView(ShellContext& context, int row) const;
};

// Indices of the rows, in tab order.
enum ViewRow : int {
  kOverviewRow = 0,    // CUebersichtView, narrow form 135
  kBookingRow = 1,     // CEinAusView, 138
  kPlannedRow = 2,     // CZahlungView, 139
  kTablesRow = 3,      // CTabellenView, 131
  kMultimediaRow = 4,  // CMultimediaView, 132
  kTripsRow = 5,       // CReiseausgabenView, 154
  kReportsRow = 6,     // CBerichteView, 133
};

}  // namespace shell
