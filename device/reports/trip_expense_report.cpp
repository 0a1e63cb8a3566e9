/*
 * Builds one trip's expense report as RTF template pieces with values placed between them. The
 * constructor writes the title and trip head, the row methods append to the same document, and
 * each amount they print also goes into the writer's running total. Pieces appear in call order,
 * and Finish prints the total as it then stands, so rows must come before it.
 */
#include "device/reports/trip_expense_report.h"

#include "resources/resource_ids.h"

namespace reports {

CTripExpenseReport::CTripExpenseReport(sys::ReportFileList& files,
                                       store::ReportDocument::TemplateSource templates,
                                       const TripReportHead& head)
    : CReportWriter(files, std::move(templates)) {
  store::ReportDocument& out = document();
  out.Template(res::IDS_RTF_TRAVEL_TITLE);
  out.Template(res::IDS_RTF_TRIP_HEADER);
  out.Template(res::IDS_RTF_FILTER_ROW);
  out.Text(head.name);
  out.Template(res::IDS_RTF_CELL);
  out.Text(head.purpose);
  out.Template(res::IDS_RTF_CELL);
  out.Text(head.filter);
  out.Template(res::IDS_RTF_ROW_END);
  // Empty notes get no row at all rather than a blank one. The head row has to be ended first,
  // because the notes form a table row of their own.
  if (!head.notes.empty()) NotesRow(head.notes);
}

void CTripExpenseReport::NotesRow(std::u16string_view notes) {
  store::ReportDocument& out = document();
  out.Template(res::IDS_RTF_NOTES_ROW);
  out.Text(notes);
  out.Template(res::IDS_RTF_ROW_END);
}

void CTripExpenseReport::DaysRow(std::u16string_view departure, std::u16string_view arrival,
                                 std::int64_t days, double rate) {
  store::ReportDocument& out = document();
  // The same product goes into the cell and the total: 3 days at 50.0 gives 150.0 for both.
  const double amount = static_cast<double>(days) * rate;
  out.Template(res::IDS_RTF_DAYS_HEADER);
  out.Template(res::IDS_RTF_DAYS_KM_ROW);
  out.Text(departure);
  out.Template(res::IDS_RTF_CELL);
  out.Text(arrival);
  out.Template(res::IDS_RTF_CELL);
  out.Count(days);
  out.Template(res::IDS_RTF_CELL);
  out.Amount(rate);
  out.Template(res::IDS_RTF_CELL);
  out.Amount(amount);
  out.Template(res::IDS_RTF_ROW_END);
  AddToTotal(amount);
}

void CTripExpenseReport::KilometreRow(double departure_km, double arrival_km, std::int64_t km,
                                      double rate) {
  store::ReportDocument& out = document();
  // The km passed in is what counts; it is not compared with the two odometer readings.
  const double amount = static_cast<double>(km) * rate;
  out.Template(res::IDS_RTF_KM_HEADER);
  out.Template(res::IDS_RTF_DAYS_KM_ROW);
  out.Whole(departure_km);
  out.Template(res::IDS_RTF_CELL);
  out.Whole(arrival_km);
  out.Template(res::IDS_RTF_CELL);
  out.Count(km);
  out.Template(res::IDS_RTF_CELL);
  out.Amount(rate);
  out.Template(res::IDS_RTF_CELL);
  out.Amount(amount);
  out.Template(res::IDS_RTF_ROW_END);
  AddToTotal(amount);
}

void CTripExpenseReport::ExpenseRow(std::u16string_view date, std::u16string_view type,
                                    std::u16string_view subject, double amount,
                                    std::u16string_view notes) {
  store::ReportDocument& out = document();
  // The header is written once, just before the first expense, so a trip without expenses shows
  // none.
  if (first_expense_) out.Template(res::IDS_RTF_EXPENSES_HEADER);
  first_expense_ = false;
  out.Template(res::IDS_RTF_EXPENSE_ROW);
  out.Text(date);
  out.Template(res::IDS_RTF_CELL);
  out.Text(type);
  out.Template(res::IDS_RTF_CELL);
  out.Text(subject);
  out.Template(res::IDS_RTF_CELL);
  out.Amount(amount);
  out.Template(res::IDS_RTF_ROW_END);
  if (!notes.empty()) NotesRow(notes);
  AddToTotal(amount);
}

bool CTripExpenseReport::Finish() {
  store::ReportDocument& out = document();
  out.Template(res::IDS_RTF_EMPTY_PARAGRAPH);
  out.Template(res::IDS_RTF_SUM);
  // With a days amount of 150.0, a kilometre amount of 60.0 and one expense of 40.0 this prints
  // 250.0. It has to precede the base Finish, which ends the document.
  out.Amount(total());
  return CReportWriter::Finish();
}

}  // namespace reports
