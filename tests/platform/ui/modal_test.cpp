// Modal loops: dialogs and message boxes nested in the main loop, posted and
// sent messages, quitting, and how a run ends.

#include <gmock/gmock.h>

#include "platform/ui/automation/window_dump.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/window_system.h"
#include "tests/platform/ui/frame_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Nests dialogs and message boxes inside the frame's main loop and checks what runs in which loop.
// StartWithDialog ties a frame command to a modal dialog; a step that opens one returns while it
// waits, so the test can look at the windows, answer them and then read the logs. Results travel
// outwards: a box's answer goes to the dialog's log, the dialog's result to the journal. Other
// tests cover quitting, failed and modeless dialogs, activation and the wait cursor.
class uiModal : public FrameTest {
 protected:
  // kNewCommand opens the entry dialog; `setup` prepares it. The frame writes
  // down the dialog's result.
  void StartWithDialog(std::function<void(RecordingDialog&)> setup) {
    StartProgram([this, setup](TestFrame& main) {
      // `setup` is captured by value because the command runs after StartWithDialog has returned.
      // `dialog` points at a local object, so it is cleared before that object goes.
      main.on_command[kNewCommand] = [this, setup, &main] {
        RecordingDialog shown(main.system());
        dialog = &shown;
        setup(shown);
        const int result = shown.DoModal();
        dialog = nullptr;
        journal.push_back("dialog result " + std::to_string(result));
      };
    });
  }
};

TEST_F(uiModal, MessageBoxInDialogInMainLoopDeliversThePostedMessageInItsOwnLoop) {
  StartWithDialog([](RecordingDialog& shown) {
    shown.on_command[kAskButton] = [&shown] {
      // Posted before the box opens but handled after "asking" is logged: the message waits in the
      // queue until the box's own loop takes it.
      shown.Post(kFirstMessage);
      shown.log.push_back("asking");
      const int answer = ui::ShowMessage(shown.system(), kQuestionString, ui::Buttons::kOkCancel,
                                         ui::Icon::kQuestion);
      shown.log.push_back("answer " + std::to_string(answer));
      // Send runs the handler before it returns, so "message 1138" is logged ahead of this entry.
      shown.log.push_back("send returned " + std::to_string(shown.Send(kSecondMessage)));
    };
  });
  ASSERT_EQ(run.Command(kNewCommand), ui::Status::Ok());
  ASSERT_EQ(run.ExpectDialog(kEntryDialog), ui::Status::Ok());
  // A modal dialog disables its owner while it is open; the message box does the same to the
  // dialog below.
  EXPECT_FALSE(frame->IsEnabled());
  dialog->TakeLog();

  ASSERT_EQ(run.Click(kAskButton), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMessage(kQuestionString, u"Really delete?"), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(),
              ElementsAre("kill-focus 10", "set-focus 25", "command 25", "asking", "message 1088"));
  EXPECT_FALSE(dialog->IsEnabled());
  EXPECT_THAT(run.Dump(), HasSubstr("message box 1027 \"Really delete?\" caption \"\"\n"
                                    "  icon question, buttons OK Cancel\n"));

  ASSERT_EQ(run.Answer(ui::kIdCancel), ui::Status::Ok());
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("answer 2", "message 1138", "send returned 0"));
  EXPECT_TRUE(dialog->IsEnabled());
  EXPECT_EQ(run.ExpectDialog(kEntryDialog), ui::Status::Ok());

  ASSERT_EQ(run.Click(ui::kIdOk), ui::Status::Ok());
  // The result is the id of the button that ended the dialog, 1 for OK, as Cancel gave the box's
  // answer 2 above.
  EXPECT_THAT(journal, ElementsAre("dialog result 1"));
  EXPECT_TRUE(frame->IsEnabled());
  EXPECT_EQ(run.ExpectNone(), ui::Status::Ok());

  ASSERT_EQ(run.Close(), ui::Status::Ok());
  EXPECT_EQ(run.ExpectExit(0), ui::Status::Ok());
}

TEST_F(uiModal, QuitEndsEveryNestedLoopAndLaterDialogsReturnAtOnce) {
  StartWithDialog([](RecordingDialog& shown) {
    shown.on_command[kAskButton] = [&shown] {
      ui::WindowSystem& system = shown.system();
      // Queued first, because ShowMessage blocks. The box's loop picks it up and the quit ends the
      // box, the dialog and the main loop in turn.
      system.PostFromAnyThread([&system] { system.Quit(18); });
      shown.log.push_back(
          "box " + std::to_string(ui::ShowMessage(system, kQuestionString, ui::Buttons::kOk)));
      RecordingDialog later(system);
      // After the quit this returns without waiting. If it opened, nobody would answer it and the
      // program could not reach its exit code.
      shown.log.push_back("later " + std::to_string(later.DoModal()));
    };
  });
  ASSERT_EQ(run.Command(kNewCommand), ui::Status::Ok());
  ui::Status clicked = run.Click(kAskButton);
  EXPECT_EQ(clicked, ui::Status::Ok());
  EXPECT_EQ(run.ExpectExit(18), ui::Status::Ok());
  // -1 marks a dialog ended by the quit, not by a button.
  EXPECT_THAT(journal, ElementsAre("dialog result -1"));
}

TEST_F(uiModal, ShutdownEndsAProgramWaitingInAModalDialog) {
  StartWithDialog([](RecordingDialog&) {});
  ASSERT_EQ(run.Command(kNewCommand), ui::Status::Ok());
  ASSERT_EQ(run.Shutdown(), ui::Status::Ok());
  EXPECT_TRUE(run.ended());
  EXPECT_THAT(journal, ElementsAre("dialog result -1"));
  // Steps on an ended program fail and name its exit code, while ExpectNone still succeeds.
  EXPECT_EQ(run.Click(ui::kIdOk),
            ui::Status::Failed("a running program", "it ended with exit code 0"));
  EXPECT_EQ(run.ExpectNone(), ui::Status::Ok());
}

TEST_F(uiModal, DialogsWithoutSoundTemplateDoNotOpen) {
  StartProgram();
  for (int id : {kMissingDialog, kFaultyDialog}) {
    int result = 0;
    Code([&] {
      RecordingDialog missing(frame->system(), id);
      result = missing.DoModal();
    });
    EXPECT_EQ(result, -1) << "dialog " << id;
    // A dialog that fails to open must leave the frame on top and enabled, or the program would no
    // longer take input.
    EXPECT_EQ(frame->system().TopWindow(), frame);
    EXPECT_TRUE(frame->IsEnabled());
  }
}

TEST_F(uiModal, EndDialogInInitDialogNeverShows) {
  StartProgram([](TestFrame& main) {
    main.on_command[kNewCommand] = [&main] {
      RecordingDialog shown(main.system());
      shown.on_init = [&shown] {
        // Ending the dialog while it initialises makes DoModal return 42 directly; no step has to
        // answer it.
        shown.EndDialog(42);
        return true;
      };
      main.SetText(u"result " + std::u16string(shown.DoModal() == 42 ? u"42" : u"other"));
    };
  });
  ASSERT_EQ(run.Command(kNewCommand), ui::Status::Ok());
  EXPECT_EQ(run.ExpectCaption(u"result 42"), ui::Status::Ok());
}

TEST_F(uiModal, ModelessDialogIsTheTopWindowUntilItEnds) {
  StartProgram();
  std::unique_ptr<RecordingDialog> progress;
  Code([&] {
    progress = std::make_unique<RecordingDialog>(frame->system());
    ASSERT_TRUE(progress->Create());
    progress->Post(kFirstMessage);
    // A modeless dialog has no loop of its own, so the posted message is pumped here to arrive
    // before the check.
    frame->system().PumpWaitingMessages();
  });
  EXPECT_EQ(progress->log.back(), "message 1088");
  EXPECT_EQ(run.ExpectDialog(kEntryDialog), ui::Status::Ok());
  // Unlike a modal dialog, this one leaves the frame enabled.
  EXPECT_TRUE(frame->IsEnabled());
  ASSERT_EQ(run.Click(ui::kIdCancel), ui::Status::Ok());
  EXPECT_FALSE(progress->IsCreated());
  EXPECT_EQ(run.ExpectNone(), ui::Status::Ok());
  // Cancel ended the window but not the object, which the test owns and frees through Code, the
  // way it was made.
  Code([&] { progress.reset(); });
}

TEST_F(uiModal, ActivationFollowsTheTopWindow) {
  std::vector<std::string> activations;
  StartProgram([&](TestFrame& main) {
    main.on_activate = [&](bool active) { activations.push_back(active ? "on" : "off"); };
    main.on_command[kNewCommand] = [&main] {
      ui::ShowMessageText(main.system(), 0, u"Hello", u"Caption", ui::Buttons::kOk);
    };
  });
  ASSERT_EQ(run.Command(kNewCommand), ui::Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), ui::Status::Ok());
  Code([&] {
    frame->system().Deactivate();
    frame->system().BringToFront(*frame);
    frame->system().BringToFront(*frame);
  });
  // The first "on" comes from the start of the program, "off" and "on" from the box opening and
  // closing, the last pair from Deactivate and the first BringToFront. The second BringToFront
  // changes nothing and reports nothing.
  EXPECT_THAT(activations, ElementsAre("on", "off", "on", "off", "on"));
}

TEST_F(uiModal, WaitCursorsNest) {
  StartProgram();
  Code([&] {
    ui::WaitCursor outer(frame->system());
    { ui::WaitCursor inner(frame->system()); }
    // The inner cursor has ended, but the outer one still holds the wait state.
    EXPECT_TRUE(frame->system().wait_cursor());
    EXPECT_THAT(ui::DumpTopWindow(frame->system()), HasSubstr("(wait cursor)"));
  });
  EXPECT_FALSE(frame->system().wait_cursor());
}

}  // namespace
}  // namespace ui_test
