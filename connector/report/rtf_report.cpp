/*
 * Puts the fixed RTF strings and the escaped data into the shared report document in the order a
 * table needs, and wraps opening and finishing with the messages for the user. The constructor
 * writes the head, so rows can follow at once, and Finish must come last because it writes the
 * end.
 */
#include "connector/report/rtf_report.h"

#include "connector/app/connector_ids.h"

namespace connector::report {

RtfReport::RtfReport(sys::ReportFileList& files, OperationUi& ui)
    : document_(files, [&ui](int id) { return ui.Text(id); }) {
  document_.Template(ids::IDS_RTF_HEAD);
}

void RtfReport::Row(int start, std::initializer_list<std::u16string_view> cells) {
  document_.Template(start);
  bool first = true;
  for (std::u16string_view cell : cells) {
    // The separator goes before each cell but the first: three cells get two separators, and the
    // row end closes the third.
    if (!first) document_.Template(ids::IDS_RTF_CELL);
    first = false;
    document_.Text(cell);
  }
  document_.Template(ids::IDS_RTF_ROW_END);
}

void RtfReport::Sum(int label) {
  document_.Template(ids::IDS_RTF_EMPTY_PARAGRAPH);
  document_.Template(label);
  // The total is printed as it stands now; amounts added later do not appear.
  document_.Text(AmountText(total_));
}

bool RtfReport::Finish() {
  document_.Template(ids::IDS_RTF_END);
  return document_.Finish();
}

bool ReportStarted(OperationUi& ui, const RtfReport& report) {
  if (report.IsOpen()) return true;
  ui.Message(ids::IDS_FILE_NOT_OPENED, ui::Buttons::kOk, ui::Icon::kExclamation);
  return false;
}

void FinishReport(OperationUi& ui, RtfReport& report) {
  ui.Message(ids::IDS_LIST_IS_TEMPORARY, ui::Buttons::kOk, ui::Icon::kInformation);
  if (!report.Finish()) ui.Message(ids::IDS_FILE_NOT_OPENED, ui::Buttons::kOk, ui::Icon::kExclamation);
}

std::u16string AmountText(double value) { return store::ReportAmountText(value); }

}  // namespace connector::report
