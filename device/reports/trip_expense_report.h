#pragma once
// The expense report of one trip: the trip (name, purpose, which expenses
// the report holds, its notes when it has any), the days row, the
// kilometre row, then the expenses, each with its notes row when it has
// notes. Finish writes the sum line (every amount written, "Somme : ")
// before the end.
//
// REQUIRES: DaysRow, then KilometreRow, then the expense rows, then Finish.

#include <cstdint>
#include <string>

#include "device/reports/report_writer.h"

namespace reports {

struct TripReportHead {
  std::u16string filter;  // "Toutes les dépenses" or one of its two narrower texts
  std::u16string name;
  std::u16string purpose;
  std::u16string notes;
};

class CTripExpenseReport : public CReportWriter {
 public:
  CTripExpenseReport(sys::ReportFileList& files, store::ReportDocument::TemplateSource templates,
                     const TripReportHead& head);

  // Days × rate is written and added to the total.
  void DaysRow(std::u16string_view departure, std::u16string_view arrival, std::int64_t days,
               double rate);
  // Odometer readings "%.0f"; km × rate is written and added to the total.
  void KilometreRow(double departure_km, double arrival_km, std::int64_t km, double rate);
  // The expenses title and header come before the first expense row.
  void ExpenseRow(std::u16string_view date, std::u16string_view type,
                  std::u16string_view subject, double amount, std::u16string_view notes);

  bool Finish() override;

 private:
  void NotesRow(std::u16string_view notes);

  bool first_expense_ = true;
};

}  // namespace reports
