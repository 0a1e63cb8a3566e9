#pragma once
// A fixture that runs the test frame program (test_frame.h) under automation.

#include "tests/platform/ui/test_frame.h"
#include "tests/platform/ui/ui_test_fixture.h"

namespace ui_test {

class FrameTest : public UiTest {
 protected:
  // The program writes to the journal until it has ended.
  ~FrameTest() override { run.Shutdown(); }

  // Starts the program; `setup` runs on the frame before it is created.
  void StartProgram(std::function<void(TestFrame&)> setup = {}) {
    const ui::Status started = run.Start([this, setup](ui::WindowSystem& system) {
      TestApplication application(journal);
      TestDocument document(journal);
      TestFrame main(system, journal);
      system.SetApplication(&application);
      frame = &main;
      if (setup) setup(main);
      const int exit_code = RunTestProgram(system, main, document, journal);
      frame = nullptr;
      system.SetApplication(nullptr);
      return exit_code;
    });
    ASSERT_EQ(started, ui::Status::Ok());
    journal.clear();
  }

  Journal journal;
  TestFrame* frame = nullptr;
};

}  // namespace ui_test
