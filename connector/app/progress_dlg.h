#pragma once
// CProgressDlg: the modeless progress dialog (132) every long operation of
// the connector shows: its text (1002), a bar (1003) and the counter (1004)
// "( position \ maximum )". Without show-progress the bar and counter are
// hidden (operations without a count). Text and range may be set before
// Create; the counter starts at the minimum. Nothing can be cancelled: the
// operation calls Pump after each step so the windows stay drawn. The
// dialog goes when the object does.

#include <string>

#include "platform/ui/dialog.h"

namespace connector {

class CProgressDlg : public ui::Dialog {
 public:
  explicit CProgressDlg(ui::WindowSystem& system);

  // REQUIRES: before Create.
  void SetShowProgress(bool on) { show_progress_ = on; }
  void SetText(std::u16string text);
  // Sets the range and moves to the minimum (clamped into the range).
  void SetRange(int minimum, int maximum);
  void SetPosition(int position);
  // Delivers every waiting message and lets the windows draw what changed.
  void Pump();

  int position() const { return position_; }
  int maximum() const { return maximum_; }
  // "( 3 \ 10 )".
  static std::u16string CounterText(int position, int maximum);

 protected:
  bool OnInitDialog() override;

 private:
  void ShowPosition();

  std::u16string text_;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  bool show_progress_ = true;
};

}  // namespace connector
