#pragma once
// The "Données de base" tab, form 138: the current booking's fields, read
// only, and its notes, which the user may edit. Without a current booking, or
// when it cannot be read, every field is empty and the notes are disabled.
//
// Typed notes are written into the booking shown (read afresh, Notes
// replaced) when the notes field loses the focus, when the view is asked to
// save (before navigation, tab changes, closing) and before another booking is
// shown. When that booking is gone, message 1029 tells the user and the view
// shows the current booking again; the typed notes are then dropped.

#include <cstdint>

#include "device/shell/orvendal_base_view.h"

namespace bookings {

class CEinAusView : public shell::COrvendalBaseView {
 public:
  // REQUIRES: `context` outlives the view; `row` is a row of context.views.
  CEinAusView(shell::ShellContext& context, int row);

  void OnInitialUpdate() override;
  // Writes pending notes; always true, since a failed write is reported and
  // leaves nothing pending.
  bool SaveIfModified() override;
  // Writes pending notes, then shows the booking CurrentBookingId names.
  void ShowCurrentRecord() override;

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnNotesChanged() { notes_changed_ = true; }
  void OnNotesLeft();

  // Fills every field from the current booking (or empties them).
  void ShowBooking();
  // Writes the notes field into the booking shown when it was typed in since;
  // false after telling the user (message 1029) that it could not be written.
  bool StorePendingNotes();

  std::uint32_t shown_booking_ = 0;  // the booking the fields show; 0 = none
  bool notes_changed_ = false;
};

}  // namespace bookings
