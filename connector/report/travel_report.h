// The expense report of one trip: the trip (name, purpose, which of its
// expenses the report holds, its notes when it has any), the days row, the
// kilometre row, then the selected travel expenses, each with its notes row
// when it has notes, and "Somme : " with the total of the rows.
//
// Allowances and expense amounts are texts, read with store::ParseAmount
// ("0,52" is 0.52). With no trip, or a trip gone, nothing happens. The
// expenses are those the selection walk read (ExpenseRowOf, given to the
// selection as its picked-record call). Progress 1028, notice 1050 and the
// file failure (1030) as for the other reports (desktop_reports.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "connector/app/operation_ui.h"
#include "connector/archive/selection.h"
#include "connector/ce_db_database.h"
#include "connector/remote_record.h"
#include "connector/report/report_texts.h"
#include "platform/sys/report_file_list.h"

namespace connector::report {

// Days from departure to return: 0 when the return lies before the
// departure, else the whole days elapsed between the two moments plus 1
// (18:00 to 08:00 two days later: 2).
std::int64_t TripDays(sys::FileTime departure, sys::FileTime arrival);
// The return reading less the departure one; 0 when the return reading is
// the lower (an odometer left untyped at return takes no kilometres off),
// as the handheld counts them.
std::int64_t TripKilometres(std::int32_t departure, std::int32_t arrival);

// What the report shows of one travel expense.
struct ExpenseRow {
  sys::FileTime date = 0;
  rapi::CEOID type = 0;
  rapi::CEOID object = 0;
  double amount = 0.0;
  std::u16string notes;
};

// REQUIRES: `record` is a `TravelExpense`.
ExpenseRow ExpenseRowOf(const CRemoteRecord& record);

struct TravelReportRequest {
  rapi::CEOID trip = 0;
  archive::Deductibility deductibility = archive::Deductibility::kAll;
  std::vector<ExpenseRow> expenses;  // the trip's selected travel expenses
};

// The trip is read from `db` by its object id.
void WriteTravelReport(CCeDBDatabase& db, OperationUi& ui, sys::ReportFileList& files,
                       const TravelReportRequest& request, EntryNames& expenseTypes,
                       EntryNames& objects);

}  // namespace connector::report
