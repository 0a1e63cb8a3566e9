/*
 * Writes the selected trips as one table, a row per call, below a head that already states the
 * overall total. The constructor emits everything above the first row, so Row may be called at
 * once, any number of times or not at all. The base class's Finish ends the document.
 */
#include "device/reports/trip_list_report.h"

#include "resources/resource_ids.h"

namespace reports {

CTripListReport::CTripListReport(sys::ReportFileList& files,
                                 store::ReportDocument::TemplateSource templates,
                                 std::u16string_view status, std::u16string_view period,
                                 double total)
    : CReportWriter(files, std::move(templates)) {
  store::ReportDocument& out = document();
  out.Template(res::IDS_RTF_TRIP_LIST_TITLE);
  out.Template(res::IDS_RTF_EMPTY_PARAGRAPH);
  out.Template(res::IDS_RTF_FILTER_TITLE);
  out.Template(res::IDS_RTF_TRIP_FILTER_HEADER);
  out.Template(res::IDS_RTF_FILTER_ROW);
  out.Text(status);
  out.Template(res::IDS_RTF_CELL);
  out.Text(period);
  out.Template(res::IDS_RTF_ROW_END);
  out.Template(res::IDS_RTF_EMPTY_PARAGRAPH);
  out.Template(res::IDS_RTF_TOTAL);
  // This figure is printed before any row exists, so it cannot come from the running total and the
  // caller must work it out beforehand.
  out.Amount(total);
  out.Template(res::IDS_RTF_EMPTY_PARAGRAPH);
  out.Template(res::IDS_RTF_EMPTY_PARAGRAPH);
  out.Template(res::IDS_RTF_KM_HEADER);
}

void CTripListReport::Row(std::u16string_view name, std::u16string_view departure,
                          std::u16string_view arrival, double amount) {
  store::ReportDocument& out = document();
  out.Template(res::IDS_RTF_LIST_ROW);
  out.Text(name);
  out.Template(res::IDS_RTF_CELL);
  out.Text(departure);
  out.Template(res::IDS_RTF_CELL);
  out.Text(arrival);
  out.Template(res::IDS_RTF_CELL);
  out.Amount(amount);
  out.Template(res::IDS_RTF_ROW_END);
  AddToTotal(amount);
}

}  // namespace reports
