// A frame's command bar drawn as a tool bar: a click on a button runs its
// command once; command update disables the button.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <array>

#include "platform/ui/frame.h"
#include "platform/ui/message_map.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace ui_qt_test {
namespace {

constexpr int kBitmap = 7;
constexpr int kCommand = 500;

// Two 16 by 16 squares make 512 pixels, the same count as the 32 by 16 declared in kBitmaps; the
// sizes have to change together.
constexpr std::array<std::uint32_t, 2 * 16 * 16> kPixels = [] {
  std::array<std::uint32_t, 2 * 16 * 16> pixels{};
  for (std::uint32_t& pixel : pixels) pixel = 0xFF3060A0;
  return pixels;
}();
constexpr ui::BitmapTemplate kBitmaps[] = {{kBitmap, 32, 16, kPixels}};
constexpr ui::ResourceModule kModule{.name = "bar", .bitmaps = kBitmaps};

class CountingFrame : public ui::Frame {
 public:
  using ui::Frame::Frame;
  int runs = 0;
  bool allowed = true;

 protected:
  const ui::MessageMap* GetMessageMap() const override {
    static constexpr ui::MessageEntry kEntries[] = {
        ui::OnCommand<&CountingFrame::OnRun>(kCommand),
        ui::OnUpdate<&CountingFrame::OnUpdateRun>(kCommand),
    };
    static const ui::MessageMap kMap{kEntries};
    return &kMap;
  }

 private:
  void OnRun() { ++runs; }
  // `allowed` is read only when an update is asked for, so setting it changes nothing on screen
  // until UpdateCommandBar runs.
  void OnUpdateRun(ui::CommandState& state) { state.Enable(allowed); }
};

TEST(QtCommandBar, AButtonRunsItsCommandOnceAndFollowsCommandUpdate) {
  ui::ResourceChain chain;
  chain.Link(kModule);
  QtSystem qt(chain);
  CountingFrame frame(qt.system);
  ASSERT_TRUE(frame.Create(u"Bar", 0, 0, 200, 120));
  // The empty entry becomes the separator at action 0, which puts the command at action 1.
  constexpr ui::CommandBarButton kButtons[] = {{}, {kCommand, 1}};
  ASSERT_TRUE(frame.AddCommandBarButtons(kBitmap, kButtons));
  frame.Show(true);
  QWidget* widget = ShownWidget(qt, frame);
  auto* bar = widget->findChild<QToolBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_TRUE(bar->actions()[0]->isSeparator());
  QAction* action = bar->actions()[1];
  EXPECT_FALSE(action->icon().isNull());
  // An action is no widget and cannot be clicked, so the test looks up the button that the tool
  // bar made for it.
  auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
  ASSERT_NE(button, nullptr);

  QTest::mouseClick(button, Qt::LeftButton);
  // Events still queued are handled before counting, so a second run of the command that arrived
  // late would show up too.
  QApplication::processEvents();
  EXPECT_EQ(frame.runs, 1);

  frame.allowed = false;
  frame.UpdateCommandBar();
  EXPECT_FALSE(action->isEnabled());
  // The click on the disabled button must leave the count from the first click at 1.
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(frame.runs, 1);
}

}  // namespace
}  // namespace ui_qt_test
