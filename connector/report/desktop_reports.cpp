/*
 * Flattens bookings or planned payments into RecordRow values and writes such rows as one RTF
 * document. Both writers keep the same order: leave on an empty list, open the report, stop if it
 * has no file, write the heading templates, write the rows under the progress display, then
 * finish. The records report also adds each row to the report's running total, so its sum line has
 * to come after the rows.
 */
#include "connector/report/desktop_reports.h"

#include <algorithm>

#include "connector/app/connector_ids.h"
#include "connector/report/rtf_report.h"

namespace connector::report {

using namespace ids;

RecordRow RowOf(const CRemoteRecord& record, store::Kind kind) {
  namespace booking = store::booking;
  namespace planned = store::planned_payment;
  const bool isPlanned = kind == store::Kind::PlannedPayment;
  RecordRow row;
  row.name = record.GetText(isPlanned ? planned::Name : booking::Name);
  row.object = record.GetUInt32(isPlanned ? planned::ObjectId : booking::ObjectId);
  row.date = record.GetFileTime(isPlanned ? planned::DueDate : booking::Date);
  row.amount = record.GetDouble(isPlanned ? planned::Amount : booking::Amount);
  // The flag decides the sign, so an amount of 12.5 with the flag set becomes -12.5 and the
  // report's sum nets expenses against income.
  if (record.GetUInt16(booking::IsExpense) != 0) row.amount = -row.amount;
  if (!isPlanned) {
    row.picture = record.GetText(booking::PicturePath);
    row.voice = record.GetText(booking::VoicePath);
  }
  return row;
}

void WriteRecordsReport(OperationUi& ui, sys::ReportFileList& files,
                        const std::vector<RecordRow>& rows, const ReportHead& head,
                        EntryNames& objects) {
  if (rows.empty()) return;
  RtfReport report(files, ui);
  if (!ReportStarted(ui, report)) return;
  report.Template(IDS_RTF_REPORT_TITLE);
  report.Template(IDS_RTF_EMPTY_PARAGRAPH);
  report.Template(IDS_RTF_CRITERIA_TITLE);
  // At least one row is written even without criteria, because the title and period stand only in
  // the first row. With three criteria, rows two and three carry a blank in those two cells.
  const std::size_t lines = std::max<std::size_t>(head.criteria.size(), 1);
  for (std::size_t i = 0; i < lines; ++i) {
    std::u16string_view line;
    if (i < head.criteria.size()) line = head.criteria[i];
    if (i == 0) report.Row(IDS_RTF_CRITERIA_ROW, {head.title, head.period, line});
    else report.Row(IDS_RTF_CRITERIA_ROW, {u" ", u" ", line});
  }
  report.Template(IDS_RTF_EMPTY_PARAGRAPH);
  report.Template(IDS_RTF_REPORT_HEADER);

  const sys::ShortDateFormat dates;
  WriteRows(ui, rows, [&](const RecordRow& row) {
    // The cells are views, partly into temporary strings; these live until the Row call returns,
    // so the views must not be kept beyond it.
    report.Row(IDS_RTF_REPORT_ROW, {row.name, objects(row.object), DateText(dates, row.date),
                                    AmountText(row.amount)});
    // The total takes the unrounded amount, not the two-decimal text shown in the row.
    report.AddToTotal(row.amount);
  });
  report.Sum(IDS_RTF_SUM);
  FinishReport(ui, report);
}

void WriteDocumentsList(OperationUi& ui, sys::ReportFileList& files,
                        const std::vector<RecordRow>& rows,
                        const std::vector<std::u16string>& criteria) {
  if (rows.empty()) return;
  RtfReport report(files, ui);
  if (!ReportStarted(ui, report)) return;
  report.Template(IDS_RTF_DOCUMENTS_TITLE);
  report.Template(IDS_RTF_EMPTY_PARAGRAPH);
  report.Template(IDS_RTF_CRITERIA_TITLE);
  for (const std::u16string& line : criteria) report.Template(IDS_RTF_CRITERION, line);
  report.Template(IDS_RTF_EMPTY_PARAGRAPH);
  report.Template(IDS_RTF_DOCUMENTS_HEADER);

  const sys::ShortDateFormat dates;
  WriteRows(ui, rows, [&](const RecordRow& row) {
    report.Row(IDS_RTF_DOCUMENT_ROW,
               {DateText(dates, row.date), row.name, AmountText(row.amount)});
    report.Row(IDS_RTF_ATTACHMENT_ROW, {row.picture, row.voice});
  });
  FinishReport(ui, report);
}

}  // namespace connector::report
