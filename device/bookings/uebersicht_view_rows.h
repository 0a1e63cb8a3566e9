#pragma once
// What the overview shows in each of its three modes: the record kind, the
// columns (heading, width on a portrait and on a landscape view, alignment)
// and each record's row. The texts a row takes from the lookup tables and the
// string table, and the date format, are read once per load into RowTexts,
// so a row costs no look-up of its own.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "device/bookings/bookings_filter.h"
#include "platform/sys/clock.h"
#include "platform/ui/list_view.h"
#include "store/budget_record.h"
#include "store/store_access.h"

namespace ui {
class WindowSystem;
}

namespace bookings {

enum class OverviewMode : std::uint8_t { kBookings, kPlanned, kTrips };

// Text colours of the rows (0x00BBGGRR): expenses red, the others black.
inline constexpr std::uint32_t kRedRow = 255;
inline constexpr std::uint32_t kBlackRow = 0;

struct OverviewColumn {
  int heading;  // string number
  int portrait_width;  // pixels
  int landscape_width;
  ui::Align align;
};

struct ModeLayout {
  store::Kind kind;
  std::span<const OverviewColumn> columns;
  int date_column;  // from 1; each load sorts by it
  bool dates_ascending;  // the direction of that sort
  bool select_last;  // a load selects the last row, else the first
};
const ModeLayout& LayoutOf(OverviewMode mode);

using EntryTexts = std::unordered_map<std::uint32_t, std::u16string>;

class RowTexts {
 public:
  // Reads the marks and, for bookings and planned payments, the entries of
  // the account, income type, expense type and object tables.
  RowTexts(store::StoreAccess& access, const ui::WindowSystem& system, OverviewMode mode);

  // The text of entry `id` of `table`; empty when it is not there.
  const std::u16string& Entry(const EntryTexts& table, std::uint32_t id) const;

  EntryTexts accounts, income_types, expense_types, objects;
  std::u16string income_mark, expense_mark, yes, no, private_mark, business_mark;
  sys::ShortDateFormat dates;

 private:
  std::u16string none_;
};

struct OverviewRow {
  std::vector<std::u16string> texts;  // one per column of the mode
  std::uint32_t colour = kBlackRow;
  sys::FileTime date = 0;  // the value of the date column
};

// REQUIRES: `record` is of the mode's kind.
OverviewRow RowOf(OverviewMode mode, const store::BudgetRecord& record, const RowTexts& texts);
// What the bookings filter tests of a booking or planned payment.
FilterSubject SubjectOf(OverviewMode mode, const store::BudgetRecord& record);

}  // namespace bookings
