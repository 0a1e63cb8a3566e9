#pragma once
// What a long operation of the connector shows its user: one progress
// display at a time, message boxes by string number and the unresolved-value
// message. The operations speak only to this, so that they run the same with
// windows (WindowOperationUi: the progress dialog and message boxes) and
// without (tests, benchmarks).

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ui/message_box.h"

namespace connector {

class OperationUi {
 public:
  virtual ~OperationUi() = default;

  // Opens the progress display with `text`, the range 0 to `maximum` and the
  // position 0; without `counted` it shows the text alone. One at a time: a
  // display still open is closed first.
  virtual void BeginProgress(std::u16string text, int maximum, bool counted = true) = 0;
  virtual void SetProgressText(std::u16string text) = 0;
  // Sets the range and moves to its minimum.
  virtual void SetProgressRange(int minimum, int maximum) = 0;
  // Moves to `position`, then lets the windows draw (every step ends here).
  virtual void Step(int position) = 0;
  virtual void EndProgress() = 0;

  // The connector's string `string_id`.
  virtual std::u16string Text(int string_id) = 0;
  // A message box from string `string_id`, %1... filled from `args`; the
  // button pressed.
  virtual int Message(int string_id, ui::Buttons buttons, ui::Icon icon,
                      std::initializer_list<std::u16string_view> args = {}) = 0;
  // The unresolved-value message for `field` of `record`, unless the user
  // asked for no more of them in this run.
  virtual void UnresolvedValue(std::u16string field, std::u16string record) = 0;
};

}  // namespace connector
