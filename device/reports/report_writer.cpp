/*
 * Frames a report document: the constructor writes the head before a derived constructor adds its
 * own part, and Finish writes the end before it closes the document. ReportStarted and
 * FinishReport wrap the two points where creating or closing can fail and tell the user.
 */
#include "device/reports/report_writer.h"

#include "platform/ui/message_box.h"
#include "resources/resource_ids.h"

namespace reports {

CReportWriter::CReportWriter(sys::ReportFileList& files,
                             store::ReportDocument::TemplateSource templates)
    : document_(files, std::move(templates)) {
  document_.Template(res::IDS_RTF_HEAD);
}

bool CReportWriter::Finish() {
  document_.Template(res::IDS_RTF_END);
  return document_.Finish();
}

bool ReportStarted(ui::WindowSystem& system, const CReportWriter& writer) {
  if (writer.IsOpen()) return true;
  ui::ShowMessage(system, res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
  return false;
}

void FinishReport(ui::WindowSystem& system, CReportWriter& writer) {
  ui::ShowMessage(system, res::IDS_REPORT_IS_TEMPORARY, ui::Buttons::kOk,
                  ui::Icon::kInformation);
  // Finish is virtual, so a derived writer's version runs here.
  if (!writer.Finish()) {
    ui::ShowMessage(system, res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
  }
}

}  // namespace reports
