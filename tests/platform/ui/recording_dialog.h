#pragma once
// Test helpers: a dialog that writes down, in order, every notification,
// command and message it receives, and runs the handlers a test gives it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "tests/platform/ui/sample_resources.h"

namespace ui_test {

// Private message numbers the tests post and send.
inline constexpr std::uint32_t kFirstMessage = 1088;
inline constexpr std::uint32_t kSecondMessage = 1138;

// "change 10", "item-changed 21 #2 0->3", "command 1", "message 1088" ...
std::string Describe(const ui::Event& event);

class RecordingDialog : public ui::Dialog {
 public:
  explicit RecordingDialog(ui::WindowSystem& system, int template_id = kEntryDialog);

  std::vector<std::string> log;
  // Replaces the default for command `id` (OK and Cancel end the dialog).
  std::map<int, std::function<void()>> on_command;
  // Runs after a notification was written down.
  std::function<void(ui::Event&)> on_notify;
  // Runs for kFirstMessage and kSecondMessage after they were written down.
  std::function<void(std::uint32_t message)> on_message;
  // Runs in OnInitDialog; its result decides the first focus (default true).
  std::function<bool()> on_init;

  // The log so far, emptied.
  std::vector<std::string> TakeLog();

 protected:
  const ui::MessageMap* GetMessageMap() const override;
  bool OnInitDialog() override;

 private:
  void OnAnyCommand(ui::Event& event);
  void OnAnyNotify(ui::Event& event);
  void OnAnyMessage(ui::Event& event);
};

}  // namespace ui_test
