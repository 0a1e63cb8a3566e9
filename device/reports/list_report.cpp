/*
 * Writes a report as a fixed sequence of templates with texts and amounts set between them. The
 * constructor puts out everything above the first row, so the head must be complete when the
 * object is created; Row then appends one line per call, and the base class ends the document. The
 * order of the calls is the layout.
 */
#include "device/reports/list_report.h"

#include "resources/resource_ids.h"

namespace reports {

CListReport::CListReport(sys::ReportFileList& files,
                         store::ReportDocument::TemplateSource templates,
                         const ListReportHead& head)
    : CReportWriter(files, std::move(templates)) {
  store::ReportDocument& out = document();
  const bool travel = head.kind == ListKind::kTravel;
  out.Template(travel ? res::IDS_RTF_TRAVEL_TITLE : res::IDS_RTF_LIST_TITLE);
  out.Template(res::IDS_RTF_EMPTY_PARAGRAPH);
  out.Template(res::IDS_RTF_FILTER_TITLE);
  out.Template(travel ? res::IDS_RTF_TRIP_HEADER : res::IDS_RTF_FILTER_HEADER);
  // Status and period go into the first row only; later rows get a blank in both cells. Three
  // criteria thus give three rows, and with none the status and period would not appear at all.
  for (std::size_t i = 0; i < head.criteria.size(); ++i) {
    out.Template(res::IDS_RTF_FILTER_ROW);
    out.Text(i == 0 ? std::u16string_view(head.status) : u" ");
    out.Template(res::IDS_RTF_CELL);
    out.Text(i == 0 ? std::u16string_view(head.period) : u" ");
    out.Template(res::IDS_RTF_CELL);
    out.Text(head.criteria[i]);
    out.Template(res::IDS_RTF_ROW_END);
  }
  out.Template(res::IDS_RTF_TOTAL);
  // Comes from the caller, since no row has been written yet and the running total is still 0.
  out.Amount(head.total);
  out.Template(res::IDS_RTF_EMPTY_PARAGRAPH);
  out.Template(res::IDS_RTF_EMPTY_PARAGRAPH);
  out.Template(res::IDS_RTF_LIST_HEADER);
}

void CListReport::Row(std::u16string_view date, std::u16string_view name,
                      std::u16string_view subject, double amount) {
  store::ReportDocument& out = document();
  out.Template(res::IDS_RTF_LIST_ROW);
  out.Text(date);
  out.Template(res::IDS_RTF_CELL);
  out.Text(name);
  out.Template(res::IDS_RTF_CELL);
  out.Text(subject);
  // A cell template goes between two values, not after the last one, which the row end closes.
  out.Template(res::IDS_RTF_CELL);
  out.Amount(amount);
  out.Template(res::IDS_RTF_ROW_END);
  AddToTotal(amount);
}

}  // namespace reports
