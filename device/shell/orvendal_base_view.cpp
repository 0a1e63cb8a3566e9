/*
 * Gives the booking views their record commands: stepping through the bookings, creating one and
 * deleting one. The commands share the program state, where booking_id_list gives the order and
 * current_booking_id the position, with 0 for no booking. A handler changes that state first and
 * then calls ShowCurrentRecord, which brings the view in line with it. Moving and deleting first
 * ask SaveIfModified and stop when it refuses.
 */
#include "device/shell/orvendal_base_view.h"

#include <algorithm>

#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/shell/shell_operations.h"
#include "platform/ui/message_box.h"
#include "resources/resource_ids.h"
#include "store/record_ops.h"

namespace shell {
namespace {

// The position of `id` in `ids`; -1 when it is not there.
int IndexOf(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

}  // namespace

COrvendalBaseView::COrvendalBaseView(ShellContext& context, int row) : CFormViewEx(context, row) {}

const ui::MessageMap* COrvendalBaseView::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&COrvendalBaseView::OnFirst>(res::ID_RECORD_FIRST),
      ui::OnCommand<&COrvendalBaseView::OnPrevious>(res::ID_RECORD_PREVIOUS),
      ui::OnCommand<&COrvendalBaseView::OnNext>(res::ID_RECORD_NEXT),
      ui::OnCommand<&COrvendalBaseView::OnLast>(res::ID_RECORD_LAST),
      ui::OnCommand<&COrvendalBaseView::OnNewRecord>(res::ID_RECORD_NEW),
      ui::OnCommand<&COrvendalBaseView::OnNewExpense>(res::ID_NEW_EXPENSE),
      ui::OnCommand<&COrvendalBaseView::OnNewIncome>(res::ID_NEW_INCOME),
      ui::OnCommand<&COrvendalBaseView::OnDelete>(res::ID_DELETE_ENTRY),
      ui::OnUpdate<&COrvendalBaseView::OnUpdateDelete>(res::ID_DELETE_ENTRY),
  };
  // The base class's map is chained, so its commands and messages still reach the views derived
  // from this class.
  static const ui::MessageMap kMap{kEntries, CFormViewEx::GetMessageMap()};
  return &kMap;
}

void COrvendalBaseView::OnFirst() { MoveTo(0, true); }
void COrvendalBaseView::OnPrevious() { MoveTo(-1, false); }
void COrvendalBaseView::OnNext() { MoveTo(1, false); }
void COrvendalBaseView::OnLast() { MoveTo(1, true); }

// With from_end, offset 0 means the first record and any other value the last; without it, offset
// is a step from the current one. With ids 7, 9, 12 and 9 current, a step of 1 goes from index 1
// to 2 and shows 12. A further step gives 3, which is out of range, so the view stays on 12 and
// does not wrap round.
void COrvendalBaseView::MoveTo(int offset, bool from_end) {
  if (!SaveIfModified()) return;
  ProgramState& state = context().state;
  const std::vector<std::uint32_t>& ids = state.booking_id_list;
  if (ids.empty()) return;
  int target = 0;
  if (from_end) {
    target = offset == 0 ? 0 : static_cast<int>(ids.size()) - 1;
  } else {
    const int current = IndexOf(ids, state.current_booking_id);
    // IndexOf gives -1 for a booking outside the list; without this return, a step of 1 would land
    // on index 0 and show the first record.
    if (current < 0) return;
    target = current + offset;
  }
  if (target < 0 || target >= static_cast<int>(ids.size())) return;
  state.current_booking_id = ids[target];
  ShowCurrentRecord();
}

// Starts an expense, as OnNewExpense does.
void COrvendalBaseView::OnNewRecord() {
  if (!SaveIfModified()) return;
  NewBooking(false);
}

void COrvendalBaseView::OnNewExpense() { NewBooking(false); }
void COrvendalBaseView::OnNewIncome() { NewBooking(true); }

// The editor is handed only the shared context, so the kind and the new-record mode must be in the
// state before it runs.
void COrvendalBaseView::NewBooking(bool income) {
  ShellContext& shared = context();
  shared.state.booking_is_income = income;
  shared.state.new_record_mode = true;
  shared.operations.RunBookingEditor(shared);
  ShowCurrentRecord();
}

void COrvendalBaseView::OnUpdateDelete(ui::CommandState& state) {
  state.Enable(context().state.current_booking_id != 0);
}

void COrvendalBaseView::OnDelete() {
  if (!SaveIfModified()) return;
  ProgramState& state = context().state;
  // Copied after saving and before the position changes, because the id is still needed for the
  // final delete.
  const std::uint32_t deleted = state.current_booking_id;
  if (deleted == 0) return;
  if (ui::ShowMessage(system(), res::IDS_CONFIRM_DELETE, ui::Buttons::kOkCancel,
                      ui::Icon::kQuestion) != ui::kIdOk) {
    return;
  }
  std::vector<std::uint32_t>& ids = state.booking_id_list;
  const int index = IndexOf(ids, deleted);
  std::uint32_t next = 0;
  // The following booking is preferred, then the preceding one. With ids 7, 9, 12, deleting 9
  // moves to 12 and deleting 12 moves to 9. A sole booking, or one not in the list, leaves 0.
  if (index >= 0 && index + 1 < static_cast<int>(ids.size())) {
    next = ids[index + 1];
  } else if (index > 0) {
    next = ids[index - 1];
  }
  // The neighbour becomes current before the erase, so the view is already showing another record
  // when the old one goes.
  state.current_booking_id = next;
  ShowCurrentRecord();
  // An index of -1 would form an iterator before the start of the list.
  if (index >= 0) ids.erase(ids.begin() + index);
  // The change flag is set only when the store reports the delete as done.
  if (store::DeleteRecordOfKind(context().database, store::Kind::Booking, deleted)) {
    state.data_changed = true;
  }
}

}  // namespace shell
