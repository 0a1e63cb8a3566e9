#include "connector/report/desktop_reports.h"

#include <algorithm>

#include "connector/app/connector_ids.h"
#include "connector/report/rtf_report.h"
#include "connector/report/selected_records.h"

namespace connector::report {

namespace {

using namespace ids;

// Where a kind keeps what a report row shows.
struct RowProperties {
  store::PropertyId name, object, date, amount;
};
constexpr RowProperties kBookingRow{store::booking::Name, store::booking::ObjectId,
                                    store::booking::Date, store::booking::Amount};
constexpr RowProperties kPlannedRow{store::planned_payment::Name, store::planned_payment::ObjectId,
                                    store::planned_payment::DueDate,
                                    store::planned_payment::Amount};

// The amount of a booking or planned payment as a report counts it: an
// expense negative.
double SignedAmount(const CRemoteRecord& record, store::PropertyId amount) {
  const double value = record.GetDouble(amount);
  return record.GetUInt16(store::booking::IsExpense) != 0 ? -value : value;
}

// Writes the rows of every selected record still there under the progress
// display; false (told) when the device failed.
template <class WriteRow>
bool WriteRows(CCeDBDatabase& db, OperationUi& ui, store::Kind kind,
               std::span<const rapi::CEOID> selected, WriteRow writeRow) {
  ui.BeginProgress(ui.Text(IDS_MAKING_LIST), static_cast<int>(selected.size()));
  SelectedRecords records(db, kind, selected);
  for (int position = 1; !records.Done(); ++position) {
    if (const CRemoteRecord* record = records.Next()) writeRow(*record);
    ui.Step(position);
  }
  ui.EndProgress();
  if (records.error() == 0) return true;
  ui.Message(IDS_DEVICE_ACCESS_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
  return false;
}

}  // namespace

void WriteRecordsReport(CCeDBDatabase& db, OperationUi& ui, sys::ReportFileList& files,
                        store::Kind kind, std::span<const rapi::CEOID> selected,
                        const ReportHead& head, EntryNames& objects) {
  if (selected.empty()) return;
  RtfReport report(files, ui);
  if (!ReportStarted(ui, report)) return;
  report.Template(IDS_RTF_REPORT_TITLE);
  report.Template(IDS_RTF_EMPTY_PARAGRAPH);
  report.Template(IDS_RTF_CRITERIA_TITLE);
  const std::size_t lines = std::max<std::size_t>(head.criteria.size(), 1);
  for (std::size_t i = 0; i < lines; ++i) {
    std::u16string_view line;
    if (i < head.criteria.size()) line = head.criteria[i];
    if (i == 0) report.Row(IDS_RTF_CRITERIA_ROW, {head.title, head.period, line});
    else report.Row(IDS_RTF_CRITERIA_ROW, {u" ", u" ", line});
  }
  report.Template(IDS_RTF_EMPTY_PARAGRAPH);
  report.Template(IDS_RTF_REPORT_HEADER);

  const RowProperties& row = kind == store::Kind::PlannedPayment ? kPlannedRow : kBookingRow;
  const sys::ShortDateFormat dates;
  const bool written = WriteRows(db, ui, kind, selected, [&](const CRemoteRecord& record) {
    const double amount = SignedAmount(record, row.amount);
    report.Row(IDS_RTF_REPORT_ROW,
               {record.GetText(row.name), objects(record.GetUInt32(row.object)),
                DateText(dates, record.GetFileTime(row.date)), AmountText(amount)});
    report.AddToTotal(amount);
  });
  if (!written) return;
  report.Sum(IDS_RTF_SUM);
  FinishReport(ui, report);
}

void WriteDocumentsList(CCeDBDatabase& db, OperationUi& ui, sys::ReportFileList& files,
                        std::span<const rapi::CEOID> selected,
                        const std::vector<std::u16string>& criteria) {
  if (selected.empty()) return;
  RtfReport report(files, ui);
  if (!ReportStarted(ui, report)) return;
  report.Template(IDS_RTF_DOCUMENTS_TITLE);
  report.Template(IDS_RTF_EMPTY_PARAGRAPH);
  report.Template(IDS_RTF_CRITERIA_TITLE);
  for (const std::u16string& line : criteria) report.Template(IDS_RTF_CRITERION, line);
  report.Template(IDS_RTF_EMPTY_PARAGRAPH);
  report.Template(IDS_RTF_DOCUMENTS_HEADER);

  namespace field = store::booking;
  const sys::ShortDateFormat dates;
  const bool written =
      WriteRows(db, ui, store::Kind::Booking, selected, [&](const CRemoteRecord& record) {
        report.Row(IDS_RTF_DOCUMENT_ROW,
                   {DateText(dates, record.GetFileTime(field::Date)), record.GetText(field::Name),
                    AmountText(SignedAmount(record, field::Amount))});
        report.Row(IDS_RTF_ATTACHMENT_ROW,
                   {record.GetText(field::PicturePath), record.GetText(field::VoicePath)});
      });
  if (written) FinishReport(ui, report);
}

}  // namespace connector::report
