// The texts the page puts into a report besides the records: the criteria
// lines of the lists, the period, dates as the user's short date, and the
// names of lookup entries from the page's lists.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "connector/app/operation_ui.h"
#include "connector/ce_db_database.h"
#include "connector/lookup_list.h"
#include "platform/sys/clock.h"

namespace connector::report {

// What one list of the page shows: the selected item's data and text.
struct ListChoice {
  std::uint32_t data = 0;  // kAllItemData for "<Tout>", 0 for "-" (or no selection)
  std::u16string text;
};

// Which document the criteria head, and so the rules for "-".
enum class CriteriaFor { kBookingsReport, kPlannedReport, kDocumentsList };

// The criteria lines: "Tous les comptes" or "Compte = <account>", then the
// income and expense types likewise ("Tous les types ..." or "<label> =
// <type>"); the planned payments report names the expense type before the
// income type. A type on "-" adds no line in a report, and "<label> = -" in
// the documents list.
std::vector<std::u16string> CriteriaLines(OperationUi& ui, CriteriaFor document,
                                          const ListChoice& account, const ListChoice& expenseType,
                                          const ListChoice& incomeType);

// "<from> au <to>" in the user's short date.
std::u16string PeriodText(OperationUi& ui, const sys::ShortDateFormat& dates, sys::FileTime from,
                          sys::FileTime to);

// The short date text of `time`'s day.
std::u16string DateText(const sys::ShortDateFormat& dates, sys::FileTime time);

// The names of one of the page's lists by item data, as EntryNameById finds
// them (the first item with that data; empty when none), each looked up once.
class EntryNames {
 public:
  // `list` may be null: every name is then empty. REQUIRES: `list` outlives this.
  explicit EntryNames(const LookupList* list) : list_(list) {}
  const std::u16string& operator()(rapi::CEOID oid);

 private:
  const LookupList* list_;
  std::unordered_map<rapi::CEOID, std::u16string> names_;
};

}  // namespace connector::report
