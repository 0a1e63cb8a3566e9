#pragma once
// The list report: bookings, planned payments or travel expenses that a
// filter selected. Its head, title (1503, or 1513 for travel), the "Filtre"
// block (status, period, one row per criterion, then the total the caller
// passes) and the table header are written on creation; each Row follows in
// the order given; Finish closes the document (no sum line).

#include <string>
#include <vector>

#include "device/reports/report_writer.h"

namespace reports {

enum class ListKind : bool { kBookings, kTravel };

struct ListReportHead {
  std::u16string status;
  std::u16string period;
  std::vector<std::u16string> criteria;  // at least one
  double total = 0.0;                    // shown in the filter block
  ListKind kind = ListKind::kBookings;
};

class CListReport : public CReportWriter {
 public:
  CListReport(sys::ReportFileList& files, store::ReportDocument::TemplateSource templates,
              const ListReportHead& head);

  // One row: the date text, the name, the subject and the amount ("%.2f"),
  // which the running total adds.
  void Row(std::u16string_view date, std::u16string_view name, std::u16string_view subject,
           double amount);
};

}  // namespace reports
