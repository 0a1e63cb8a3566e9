#pragma once
// Drives a program the way its user would, one input at a time, on a
// headless window system; tests call it directly, scripts through RunScript
// (script_runner.h).
//
//   ui::Automation run(resources);
//   run.Start([](ui::WindowSystem& system) {
//     CAmountDlg dialog(system);
//     return dialog.DoModal();
//   });
//   EXPECT_EQ(run.Type(1030, u"12,5"), ui::Status::Ok());
//   EXPECT_EQ(run.Click(ui::kIdOk), ui::Status::Ok());
//   EXPECT_TRUE(run.ended());
//
// The program runs on its own user-interface thread (InputChannel): each step
// returns once the program waits for input again, in its main loop or in a
// nested modal loop the step opened. Between steps the test may read the
// model through system() directly.
//
// A step first checks that a user could do it (the top window has the
// control, enabled and visible; a message box is open for an answer ...) and
// otherwise fails with what it expected and what it found, changing nothing.
// A step that opened a message box in the middle (while typing, say) goes on
// once the box is answered, within that later step.
//
// Steps on a control tap it first, as a user does: the focus moves to it
// (kill-focus, then set-focus), and an edit the tap focused gets its caret
// after its text. Type then enters one character at a time at the caret,
// replacing a selection the program made; a line break typed into a one-line
// field is the Enter key. Header clicks and spins do not move the focus.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/automation/input_channel.h"
#include "platform/ui/automation/user_steps.h"
#include "platform/ui/status.h"
#include "platform/ui/window_system.h"

namespace ui {

class Automation {
 public:
  using Program = std::function<int(WindowSystem& system)>;
  // Makes the backend the window system shows through, given the channel its
  // WaitForInput must serve.
  using BackendFactory = std::function<std::unique_ptr<Backend>(InputChannel& channel)>;

  // A headless window system over `resources`. `limit`: how long a step may
  // wait for the program (zero: for ever). REQUIRES: `resources` outlives this.
  explicit Automation(const ResourceChain& resources, std::chrono::milliseconds limit = {},
                      BackendFactory backend = {});
  // Shuts the program down first.
  ~Automation();

  WindowSystem& system() { return *system_; }

  // Runs `program` until it first waits for input (or ends).
  Status Start(Program program);
  // Closes the program as its user closes the main window, then, once the
  // program has ended, runs it again from the start on the same thread and
  // window system. A prompt the closing raises stays open for the next steps;
  // the new start follows whichever step ends the program (a refused close
  // leaves it pending until then). Fails when a dialog or message box is
  // open over the main window.
  Status Restart();
  // Tells every loop that no input will come, so the program returns without
  // the user doing anything more; waits for that.
  Status Shutdown();
  bool ended() const { return channel_.ended(); }
  // A step or the shutdown waited longer than the limit: the program's thread
  // is still busy and cannot be joined; the process should end.
  bool stuck() const { return stuck_; }
  int exit_code() const { return channel_.exit_code(); }

  // Steps, as the script language names them.
  Status Command(int command) { return Perform(steps::Command(command)); }
  Status Click(int control) { return Perform(steps::Click(control)); }
  Status Type(int control, std::u16string text) {
    return Perform(steps::Type(control, std::move(text)));
  }
  Status Set(int control, std::u16string text) {
    return Perform(steps::Set(control, std::move(text)));
  }
  Status Select(int control, std::u16string text) {
    return Perform(steps::SelectText(control, std::move(text)));
  }
  Status SelectIndex(int control, int index) { return Perform(steps::SelectIndex(control, index)); }
  Status Date(int control, DateTime value) { return Perform(steps::PickDate(control, value)); }
  Status Focus(int control) { return Perform(steps::Focus(control)); }
  Status Row(int control, int row) { return Perform(steps::RowIndex(control, row)); }
  Status Row(int control, std::u16string text) {
    return Perform(steps::RowText(control, std::move(text)));
  }
  Status DoubleClick(int control, int row) { return Perform(steps::DoubleClick(control, row)); }
  Status Header(int control, int column) { return Perform(steps::Header(control, column)); }
  Status Key(int control, ui::Key key) { return Perform(steps::PressKey(control, key)); }
  Status Spin(int control, int steps) { return Perform(steps::Spin(control, steps)); }
  Status Tab(int index) { return Perform(steps::Tab(index)); }
  Status Page(int index) { return Perform(steps::Page(index)); }
  Status Choose(int command) { return Perform(steps::Choose(command)); }
  Status Answer(int answer) { return Perform(steps::Answer(answer)); }
  // nullopt cancels the dialog.
  Status File(std::optional<std::filesystem::path> path) {
    return Perform(steps::File(std::move(path)));
  }
  Status Close() { return Perform(steps::Close()); }
  Status Resize(int width, int height) { return Perform(steps::Resize(width, height)); }
  Status Screenshot(std::filesystem::path file) {
    return Perform(steps::Screenshot(std::move(file)));
  }

  // Expectations; they also hold after the program ended (no window is then open).
  Status ExpectDialog(int id) { return Inspect(steps::ExpectDialog(id)); }
  Status ExpectMessage(int string_id, std::optional<std::u16string> text = std::nullopt) {
    return Inspect(steps::ExpectMessage(string_id, std::move(text)));
  }
  Status ExpectNone() { return Inspect(steps::ExpectNone()); }
  Status ExpectCaption(std::u16string caption) {
    return Inspect(steps::ExpectCaption(std::move(caption)));
  }
  Status ExpectText(int control, std::u16string text) {
    return Inspect(steps::ExpectText(control, std::move(text)));
  }
  Status Expect(int control, steps::Condition condition) {
    return Inspect(steps::ExpectCondition(control, condition));
  }
  Status ExpectSelected(int control, std::u16string text) {
    return Inspect(steps::ExpectSelected(control, std::move(text)));
  }
  Status ExpectRows(int control, int rows) { return Inspect(steps::ExpectRows(control, rows)); }
  Status ExpectCell(int control, int row, int column, std::u16string text) {
    return Inspect(steps::ExpectCell(control, row, column, std::move(text)));
  }
  Status ExpectMenu(int command, steps::MenuState state) {
    return Inspect(steps::ExpectMenu(command, state));
  }
  // The program has ended with `exit_code`.
  Status ExpectExit(int exit_code);
  // Where ExpectFile looks for relative names; the current folder when unset.
  void SetFileRoot(std::filesystem::path root) { file_root_ = std::move(root); }
  // The file `name` exists (`present`) and, with `text`, its bytes, read as
  // UTF-8 when they are well-formed UTF-8 and as Windows-1252 otherwise,
  // contain `text`; or, not `present`, there is no such file.
  Status ExpectFile(const std::filesystem::path& name, std::optional<std::u16string> text,
                    bool present = true);
  // Prints the top window for a person (DumpTopWindow).
  std::string Dump();

  // Runs `step` on the user-interface thread (see steps::Step); every input
  // step above goes through here. Fails once the program has ended.
  Status Perform(steps::Step step);
  // The same for a step that only looks; once the program has ended it looks
  // on this thread.
  Status Inspect(steps::Step step);

 private:
  // What a step found when the program could not take it.
  Status NotRunning() const;
  // The program, run again as long as a restart asks for it.
  int RunProgram();
  // `status`, unless the program did not come back in time.
  Status Checked(InputChannel::Outcome outcome, Status status);

  const std::chrono::milliseconds limit_;
  InputChannel channel_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<WindowSystem> system_;
  Program program_;
  std::filesystem::path file_root_;
  bool started_ = false;
  bool stuck_ = false;
  // Set by the driver before the step that closes the program, read by the
  // program's thread once the program returned; the channel orders the two.
  bool restart_pending_ = false;
};

}  // namespace ui
