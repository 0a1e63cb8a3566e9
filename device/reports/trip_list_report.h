#pragma once
// The trip list report: the trips the trips filter selected. Head, title
// "Report des Voyages", the "Filtre" block (status and period, then the
// total the caller passes) and the table header are written on creation;
// each Row follows; Finish closes the document (no sum line).

#include <string>

#include "device/reports/report_writer.h"

namespace reports {

class CTripListReport : public CReportWriter {
 public:
  CTripListReport(sys::ReportFileList& files, store::ReportDocument::TemplateSource templates,
                  std::u16string_view status, std::u16string_view period, double total);

  // One trip: name, departure and return date texts, its expenses ("%.2f"),
  // which the running total adds.
  void Row(std::u16string_view name, std::u16string_view departure, std::u16string_view arrival,
           double amount);
};

}  // namespace reports
