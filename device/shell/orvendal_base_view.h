#pragma once
// The base of the booking views: record navigation over the run's
// BookingIdList, new bookings through the booking editor, and deleting the
// current booking. Each command but "new expense" and "new income" first asks
// SaveIfModified and does nothing when it says no. A move that finds no id
// (empty list, at either end, current id not listed) does nothing; otherwise
// the new id becomes current and ShowCurrentRecord runs.

#include <cstdint>

#include "device/shell/form_view_ex.h"

namespace shell {

class COrvendalBaseView : public CFormViewEx {
 public:
  COrvendalBaseView(ShellContext& context, int row);

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnFirst();
  void OnPrevious();
  void OnNext();
  void OnLast();
  void OnNewRecord();
  void OnNewExpense();
  void OnNewIncome();
  void OnDelete();
  void OnUpdateDelete(ui::CommandState& state);

  // Saves first, then makes the id at `offset` from the current one (or,
  // with `from_end`, the first or last id) current.
  void MoveTo(int offset, bool from_end);
  void NewBooking(bool income);
};

}  // namespace shell
