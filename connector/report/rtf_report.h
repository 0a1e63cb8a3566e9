// RtfReport: one document of the desktop's reports and documents list, on
// the shared report document (store/report_document.h): the connector's RTF
// strings are its templates, written as they stand; every name, note, date,
// criterion and amount is data, escaped. It keeps the running total.
//
// Creating it creates the temporary file in the folder of the run's report
// list and writes the head (1051). Finish writes the end (1053) and, when
// the document is complete, gives it its name "Quorvix<n>.rtf", adds it to
// the list (deleted at program end) and asks the desktop's opener to show
// it. A document dropped unfinished leaves no file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "connector/app/connector_ids.h"
#include "connector/app/operation_ui.h"
#include "store/report_document.h"

namespace connector::report {

class RtfReport {
 public:
  // REQUIRES: `files` and `ui` outlive the report.
  RtfReport(sys::ReportFileList& files, OperationUi& ui);

  // False when the file could not be created: nothing will be written.
  bool IsOpen() const { return document_.IsOpen(); }

  // The connector's string `id`, as it stands.
  void Template(int id) { document_.Template(id); }
  // String `id` with its "%1" standing for `text`.
  void Template(int id, std::u16string_view text) { document_.Template(id, text); }
  // A table row: string `start`, the cells separated by "\cell " (1062),
  // then "\cell\row" (1063).
  void Row(int start, std::initializer_list<std::u16string_view> cells);

  void AddToTotal(double amount) { total_ += amount; }
  double total() const { return total_; }
  // The sum line: an empty paragraph (1119), string `label`, the total.
  void Sum(int label);

  // Writes the end; false when the document could not be completed and
  // named (no file left) or the opener could not be asked.
  bool Finish();

 private:
  store::ReportDocument document_;
  double total_ = 0.0;
};

// True when `report` has its file; else tells the user (1030).
bool ReportStarted(OperationUi& ui, const RtfReport& report);
// Tells that the document is temporary (1050), then finishes it; 1030 when
// that failed.
void FinishReport(OperationUi& ui, RtfReport& report);

// Calls `writeRow` for each of `rows` under the progress display 1028
// (maximum: their number), stepping after each.
template <class Row, class WriteRow>
void WriteRows(OperationUi& ui, const std::vector<Row>& rows, WriteRow writeRow) {
  ui.BeginProgress(ui.Text(ids::IDS_MAKING_LIST), static_cast<int>(rows.size()));
  int position = 0;
  for (const Row& row : rows) {
    writeRow(row);
    ui.Step(++position);
  }
  ui.EndProgress();
}

// An amount as the documents show it: two decimals, a point under any
// locale, never "-0.00".
std::u16string AmountText(double value);

}  // namespace connector::report
