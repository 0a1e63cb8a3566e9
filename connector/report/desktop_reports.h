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
// The rows are the records as the selection walk read them (RowOf, given to
// the selection as its picked-record call), so a document holds exactly the
// records selected, without reading each again. With no row nothing happens.
// The rows are written under the progress display 1028 (maximum: their
// number); 1050 tells that the document is temporary before it is finished.
// A file that cannot be created or completed is told with 1030 and leaves
// no file behind.
#pragma once

#include <string>
#include <vector>

#include "connector/app/operation_ui.h"
#include "connector/remote_record.h"
#include "connector/report/report_texts.h"
#include "platform/sys/report_file_list.h"
#include "store/schema.h"

namespace connector::report {

// What the documents show of one booking or planned payment.
struct RecordRow {
  std::u16string name;
  rapi::CEOID object = 0;
  sys::FileTime date = 0;
  double amount = 0.0;  // negative for an expense
  std::u16string picture;  // bookings only
  std::u16string voice;
};

// REQUIRES: `record` is of `kind`, Booking or PlannedPayment.
RecordRow RowOf(const CRemoteRecord& record, store::Kind kind);

// What the page gives a report besides the rows.
struct ReportHead {
  std::u16string title;                  // the report's first cell (1089 or 1090)
  std::u16string period;                 // PeriodText
  std::vector<std::u16string> criteria;  // CriteriaLines
};

void WriteRecordsReport(OperationUi& ui, sys::ReportFileList& files,
                        const std::vector<RecordRow>& rows, const ReportHead& head,
                        EntryNames& objects);

// `rows`: bookings.
void WriteDocumentsList(OperationUi& ui, sys::ReportFileList& files,
                        const std::vector<RecordRow>& rows,
                        const std::vector<std::u16string>& criteria);

}  // namespace connector::report
