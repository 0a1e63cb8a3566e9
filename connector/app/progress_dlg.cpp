/*
 * Keeps the text, range and position in members and copies them to the controls only while the
 * window exists; OnInitDialog copies whatever was set before that. The setters change values
 * without pumping, so the operation calls Pump to have them drawn.
 */
#include "connector/app/progress_dlg.h"

#include "connector/app/connector_ids.h"
#include "platform/sys/text.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/window_system.h"

namespace connector {

CProgressDlg::CProgressDlg(ui::WindowSystem& system) : ui::Dialog(system, ids::IDD_PROGRESS) {}

std::u16string CProgressDlg::CounterText(int position, int maximum) {
  return sys::FromUtf8("( " + std::to_string(position) + " \\ " + std::to_string(maximum) + " )");
}

bool CProgressDlg::OnInitDialog() {
  SetItemText(ids::IDC_PROGRESS_TEXT, text_);
  // show_progress_ is read only here, so a change after Create would not show.
  ShowItem(ids::IDC_PROGRESS_BAR, show_progress_);
  ShowItem(ids::IDC_PROGRESS_COUNTER, show_progress_);
  if (auto* bar = ItemAs<ui::ProgressBar>(ids::IDC_PROGRESS_BAR)) bar->SetRange(minimum_, maximum_);
  ShowPosition();
  return false;
}

void CProgressDlg::SetText(std::u16string text) {
  text_ = std::move(text);
  if (IsCreated()) SetItemText(ids::IDC_PROGRESS_TEXT, text_);
}

void CProgressDlg::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = minimum;
  if (!IsCreated()) return;
  if (auto* bar = ItemAs<ui::ProgressBar>(ids::IDC_PROGRESS_BAR)) bar->SetRange(minimum_, maximum_);
  ShowPosition();
}

void CProgressDlg::SetPosition(int position) {
  position_ = position;
  if (IsCreated()) ShowPosition();
}

void CProgressDlg::ShowPosition() {
  if (auto* bar = ItemAs<ui::ProgressBar>(ids::IDC_PROGRESS_BAR)) bar->SetPosition(position_);
  SetItemText(ids::IDC_PROGRESS_COUNTER, CounterText(position_, maximum_));
}

void CProgressDlg::Pump() {
  // Waiting messages go first, so that what their handlers change is part of the same repaint.
  system().PumpWaitingMessages();
  system().backend().Repaint();
}

}  // namespace connector
