// Screenshots, and running a program with the Qt backend: off-screen, from a
// script, and refused without a display. Runs that make their own Qt
// application do so in a child process of their own.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/qt_run.h"
#include "tests/platform/ui/qt/counting_dialog.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace ui_qt_test {
namespace {

std::filesystem::path TempFile(const std::string& name) {
  // The same in the child process a run is checked in.
  return std::filesystem::temp_directory_path() / ("talvero_qt_test_" + name);
}

// The dialog lives on this function's stack until DoModal returns, and its result becomes the
// program's.
int OpenDialog(ui::WindowSystem& system) {
  CountingDialog dialog(system);
  return dialog.DoModal();
}

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In this style the child process starts the test binary afresh and runs the test again up to
    // its EXPECT_EXIT. The child therefore inherits no Qt application, and it repeats SetUp and
    // any file writing that comes before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    chain_.Link(CountingModule());
  }
  ui::ResourceChain chain_;
};

TEST_F(RunTest, ScreenshotOfTheFrontWindowIsAPngOfItsSize) {
  QtSystem qt(chain_);
  CountingDialog dialog(qt.system);
  ASSERT_TRUE(dialog.Create());
  QWidget* widget = ShownWidget(qt, dialog);
  const auto file = TempFile("front.png");
  std::string error;
  ASSERT_TRUE(qt.backend.SaveScreenshot(file, &error)) << error;
  const QImage image(QString::fromStdString(file.string()));
  EXPECT_EQ(image.size(), widget->size());
  // The comparison is exact: a single permission for the group or for others fails it.
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "a picture of the window is its owner's alone";
  std::filesystem::remove(file);
}

TEST_F(RunTest, ProgramRunsOffScreenForAScreenshotAndEnds) {
  const auto file = TempFile("run.png");
  // std::exit turns the returned value into the child's exit code, and the empty pattern accepts
  // whatever is written to the error stream.
  EXPECT_EXIT(std::exit(ui::qt::RunWithQt(chain_, OpenDialog, {.screenshot = file}, std::cerr)),
              ::testing::ExitedWithCode(0), "");
  // The child wrote the picture; the parent reads it back through the same fixed path.
  EXPECT_FALSE(QImage(QString::fromStdString(file.string())).isNull());
  std::filesystem::remove(file);
}

TEST_F(RunTest, ScriptScreenshotStepDrawsWithTheQtBackend) {
  const auto file = TempFile("script.png");
  const auto script = TempFile("steps.txt");
  // The stream is a temporary that closes at the end of this statement, so the script is complete
  // on disk before it is run.
  std::ofstream(script) << "type 10 \"42\"\nscreenshot \"" << file.string()
                        << "\"\nexpect text 10 \"42\"\n";
  EXPECT_EXIT(std::exit(ui::qt::RunScriptWithQt(script, chain_, OpenDialog, std::cout, std::cerr)),
              ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(QImage(QString::fromStdString(file.string())).isNull());
  std::filesystem::remove(file);
  std::filesystem::remove(script);
}

TEST_F(RunTest, WithoutADisplayItSaysSoInOneLineAndFails) {
  // The body runs only in the child, so the variables are removed there and the parent keeps its
  // environment.
  auto run = [this] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(name);
    std::exit(ui::qt::RunWithQt(chain_, OpenDialog, {.name = "Orvendal", .screenshot = std::nullopt}, std::cerr));
  };
  // The pattern allows one line and nothing after it: text up to the first line break, then the
  // end.
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(ui::qt::kNoDisplay),
              "^Orvendal: no display to show windows on[^\n]*\n$");
}

}  // namespace
}  // namespace ui_qt_test
