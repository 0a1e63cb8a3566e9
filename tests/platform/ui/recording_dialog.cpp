/*
 * Provides a dialog that logs the events it gets as text and lets a test supply its reactions. The
 * message map leads commands, notifications and two messages to three handlers. Each handler adds
 * the text from Describe to the log before it calls the test's callback, so an event raised inside
 * a callback is logged after the one that caused it. A test reads the log with TakeLog, which also
 * empties it.
 */
#include "tests/platform/ui/recording_dialog.h"

namespace ui_test {
namespace {

// There is no default case, so a compiler that checks switches can point out a new enumerator; a
// value without a name gives "?".
std::string CodeName(ui::Notify code) {
  switch (code) {
    case ui::Notify::kClicked:
      return "clicked";
    case ui::Notify::kChange:
      return "change";
    case ui::Notify::kEditChange:
      return "edit-change";
    case ui::Notify::kSetFocus:
      return "set-focus";
    case ui::Notify::kKillFocus:
      return "kill-focus";
    case ui::Notify::kSelChange:
      return "sel-change";
    case ui::Notify::kSelChanging:
      return "sel-changing";
    case ui::Notify::kDropDown:
      return "drop-down";
    case ui::Notify::kCloseUp:
      return "close-up";
    case ui::Notify::kDblClick:
      return "dbl-click";
    case ui::Notify::kItemChanged:
      return "item-changed";
    case ui::Notify::kColumnClick:
      return "column-click";
    case ui::Notify::kKeyDown:
      return "key-down";
    case ui::Notify::kDateChange:
      return "date-change";
    case ui::Notify::kDeltaPos:
      return "delta-pos";
  }
  return "?";
}

}  // namespace

// Commands, updates and messages are finished in the first switch. Only notifications go on to the
// second, which adds the fields that belong to their code: item 2 of control 10 going from state 0
// to 1 reads "item-changed 10 #2 0->1".
std::string Describe(const ui::Event& event) {
  switch (event.kind) {
    case ui::EventKind::kCommand:
      return "command " + std::to_string(event.id);
    case ui::EventKind::kUpdate:
      return "update " + std::to_string(event.id);
    case ui::EventKind::kMessage:
      return "message " + std::to_string(event.message);
    case ui::EventKind::kNotify:
      break;
  }
  std::string text = CodeName(event.code) + " " + std::to_string(event.id);
  switch (event.code) {
    case ui::Notify::kItemChanged:
      return text + " #" + std::to_string(event.index) + " " + std::to_string(event.old_state) +
             "->" + std::to_string(event.new_state);
    case ui::Notify::kColumnClick:
      return text + " column " + std::to_string(event.column);
    case ui::Notify::kKeyDown:
      return text + " key " + std::to_string(static_cast<int>(event.key));
    case ui::Notify::kDblClick:
    case ui::Notify::kSelChanging:
      return text + " #" + std::to_string(event.index);
    case ui::Notify::kDeltaPos:
      // Only the sign of the delta is kept: index 3 with a delta of 5 on control 20 reads
      // "delta-pos 20 3+1". A delta of zero is written as "-1".
      return text + " " + std::to_string(event.index) + (event.delta > 0 ? "+1" : "-1");
    default:
      return text;
  }
}

RecordingDialog::RecordingDialog(ui::WindowSystem& system, int template_id)
    : ui::Dialog(system, template_id) {}

// Swapping with an empty vector leaves the log empty, so the next call returns only what was
// logged in between.
std::vector<std::string> RecordingDialog::TakeLog() {
  std::vector<std::string> taken;
  taken.swap(log);
  return taken;
}

// There are no entries for updates or for kClicked, so those never reach the log through this map.
// A further message number needs its own entry, as only two are listed.
const ui::MessageMap* RecordingDialog::GetMessageMap() const {
  using N = ui::Notify;
  constexpr int kAny = ui::kAnyControl;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommandRange<&RecordingDialog::OnAnyCommand>(0, 0xFFFF),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kChange, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kEditChange, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kSetFocus, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kKillFocus, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kSelChange, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kSelChanging, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kDropDown, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kCloseUp, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kDblClick, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kItemChanged, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kColumnClick, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kKeyDown, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kDateChange, kAny),
      ui::OnNotify<&RecordingDialog::OnAnyNotify>(N::kDeltaPos, kAny),
      ui::OnMessage<&RecordingDialog::OnAnyMessage>(kFirstMessage),
      ui::OnMessage<&RecordingDialog::OnAnyMessage>(kSecondMessage),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

// Without a callback the answer is true; the base class's OnInitDialog is not called in either
// case.
bool RecordingDialog::OnInitDialog() { return on_init ? on_init() : true; }

// A callback registered for an id replaces the built-in reaction: with one for kIdOk, OnOK runs
// only if the callback calls it. Other ids without a callback are just logged.
void RecordingDialog::OnAnyCommand(ui::Event& event) {
  log.push_back(Describe(event));
  auto handler = on_command.find(event.id);
  if (handler != on_command.end()) {
    handler->second();
  } else if (event.id == ui::kIdOk) {
    OnOK();
  } else if (event.id == ui::kIdCancel) {
    OnCancel();
  }
}

// The callback gets the event itself and may change it; the logged line keeps the values from
// before.
void RecordingDialog::OnAnyNotify(ui::Event& event) {
  log.push_back(Describe(event));
  if (on_notify) on_notify(event);
}

// The callback receives only the message number, not the event.
void RecordingDialog::OnAnyMessage(ui::Event& event) {
  log.push_back(Describe(event));
  if (on_message) on_message(event.message);
}

}  // namespace ui_test
