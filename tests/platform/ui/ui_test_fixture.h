#pragma once
// A test fixture that runs a program on the sample resources through
// automation, with the entry dialog at hand.

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/automation/automation.h"
#include "platform/ui/resource_chain.h"
#include "tests/platform/ui/recording_dialog.h"
#include "tests/platform/ui/sample_resources.h"

namespace ui_test {

class UiTest : public ::testing::Test {
 protected:
  UiTest() { resources.Link(SampleModule()); }

  // Starts a program that shows a RecordingDialog of `template_id` modally;
  // `setup` runs on it first. The program returns the dialog's result.
  void OpenDialog(std::function<void(RecordingDialog&)> setup = {},
                  int template_id = kEntryDialog) {
    const ui::Status started = run.Start([this, setup, template_id](ui::WindowSystem& system) {
      RecordingDialog shown(system, template_id);
      dialog = &shown;
      if (setup) setup(shown);
      const int result = shown.DoModal();
      dialog = nullptr;
      return result;
    });
    ASSERT_EQ(started, ui::Status::Ok());
    ASSERT_NE(dialog, nullptr);
    dialog->TakeLog();
  }

  // Runs `code` on the user-interface thread, as the program's own code.
  void Code(std::function<void()> code) {
    const ui::Status status = run.Perform([code](ui::WindowSystem&, ui::Status& verdict) {
      verdict = ui::Status::Ok();
      code();
    });
    ASSERT_EQ(status, ui::Status::Ok());
  }

  template <typename T>
  T& Control(int id) {
    T* control = dialog->ItemAs<T>(id);
    EXPECT_NE(control, nullptr) << "control " << id;
    return *control;
  }

  ui::ResourceChain resources;
  ui::Automation run{resources};
  RecordingDialog* dialog = nullptr;
};

}  // namespace ui_test
