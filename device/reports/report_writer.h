#pragma once
// The base of the handheld's three report layouts: one report document
// (store/report_document.h) and the running total every amount row adds to.
// Creating a writer creates the document and writes its head (1500);
// Finish writes its end (1501), names the file, adds it to the run's
// reports and opens it. A writer lives for one report.
//
// Callers check IsOpen() after creating (ReportStarted tells the user when
// not) and finish through FinishReport, which shows 32828 first.

#include <string>
#include <string_view>

#include "store/report_document.h"

namespace ui {
class WindowSystem;
}

namespace reports {

class CReportWriter {
 public:
  // REQUIRES: `files` outlives the writer.
  CReportWriter(sys::ReportFileList& files, store::ReportDocument::TemplateSource templates);
  virtual ~CReportWriter() = default;
  CReportWriter(const CReportWriter&) = delete;
  CReportWriter& operator=(const CReportWriter&) = delete;

  // False when the file could not be created.
  bool IsOpen() const { return document_.IsOpen(); }
  // The sum of the amounts of the rows written so far.
  double total() const { return total_; }

  // Ends the document and opens it; false (no file left) on any failure.
  virtual bool Finish();

 protected:
  store::ReportDocument& document() { return document_; }
  void AddToTotal(double amount) { total_ += amount; }

 private:
  store::ReportDocument document_;
  double total_ = 0.0;
};

// True when `writer` created its file; else tells the user (1029).
bool ReportStarted(ui::WindowSystem& system, const CReportWriter& writer);
// Tells that the report is temporary (32828), then finishes it; 1029 when
// that failed.
void FinishReport(ui::WindowSystem& system, CReportWriter& writer);

}  // namespace reports
