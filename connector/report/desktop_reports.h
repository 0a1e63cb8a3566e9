// The report of the selected bookings or planned payments (with their sum)
// and the documents list of the selected bookings (their picture and voice
// message paths). Each writes one RtfReport into the folder of the run's
// report list and hands it to the desktop's opener:
//
//   report:    title 1085, the criteria table (title, period, one row per
//              criteria line), header 1086, one row per record (name, object,
//              date, amount, an expense negated), "Somme : " and the total;
//   documents: title 1054, "Critère" and one line per criterion, header
//              1056, two rows per booking (date, name, amount; picture and
//              voice message), no total.
//
// With nothing selected nothing happens. The records are read again as they
// are now (SelectedRecords): one deleted since the selection is left out.
// The rows are written under the progress display 1028 (maximum: the
// selection's size); 1050 tells that the document is temporary before it is
// finished. A file that cannot be created or completed is told with 1030 and
// leaves no file behind; a device that fails in the middle is told with 1071
// and no document is made.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "connector/app/operation_ui.h"
#include "connector/ce_db_database.h"
#include "connector/report/report_texts.h"
#include "platform/sys/report_file_list.h"
#include "store/schema.h"

namespace connector::report {

// What the page gives a report besides the records.
struct ReportHead {
  std::u16string title;                // the report's first cell (1089 or 1090)
  std::u16string period;               // PeriodText
  std::vector<std::u16string> criteria;  // CriteriaLines
};

// REQUIRES: `kind` is Booking or PlannedPayment.
void WriteRecordsReport(CCeDBDatabase& db, OperationUi& ui, sys::ReportFileList& files,
                        store::Kind kind, std::span<const rapi::CEOID> selected,
                        const ReportHead& head, EntryNames& objects);

// `selected`: bookings.
void WriteDocumentsList(CCeDBDatabase& db, OperationUi& ui, sys::ReportFileList& files,
                        std::span<const rapi::CEOID> selected,
                        const std::vector<std::u16string>& criteria);

}  // namespace connector::report
