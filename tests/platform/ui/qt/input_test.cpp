// User input through real Qt events reaches the model once; changes made by
// code reach the widgets without coming back as notifications.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/tab_strip.h"
#include "tests/platform/ui/qt/counting_dialog.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace ui_qt_test {
namespace {

using Log = std::vector<std::string>;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chain_.Link(CountingModule());
    qt_ = std::make_unique<QtSystem>(chain_);
    dialog_ = std::make_unique<CountingDialog>(qt_->system);
    ASSERT_TRUE(dialog_->Create());
    ShownWidget(*qt_, *dialog_);
    dialog_->log.clear();
  }

  template <typename W>
  W* Widget(int id) {
    return qobject_cast<W*>(qt_->backend.WidgetOf(*dialog_->Item(id)));
  }

  ui::ResourceChain chain_;
  std::unique_ptr<QtSystem> qt_;
  std::unique_ptr<CountingDialog> dialog_;
};

TEST_F(InputTest, TypedTextAndClicksReachTheModelOnceEach) {
  auto* field = Widget<QLineEdit>(kEdit);
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field, "12,5");
  EXPECT_EQ(dialog_->ItemText(kEdit), u"12,5");
  EXPECT_EQ(dialog_->log, Log(4, "change 10"));

  dialog_->log.clear();
  QTest::mouseClick(Widget<QPushButton>(kPush), Qt::LeftButton);
  EXPECT_EQ(dialog_->log, Log{"command 12"});

  dialog_->log.clear();
  auto* check = Widget<QCheckBox>(kCheck);
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
  EXPECT_EQ(dialog_->log, Log{"command 11"});
  EXPECT_TRUE(dialog_->IsChecked(kCheck));
  EXPECT_TRUE(Widget<QCheckBox>(kCheck)->isChecked());

  dialog_->log.clear();
  QTest::keyClick(Widget<QComboBox>(kCombo), Qt::Key_Down);
  EXPECT_EQ(dialog_->log, (Log{"dropdown 13", "selchange 13", "closeup 13"}));
  EXPECT_EQ(dialog_->ItemAs<ui::ComboBox>(kCombo)->selection(),
            Widget<QComboBox>(kCombo)->currentIndex());
}

TEST_F(InputTest, ChangesByCodeShowWithoutEchoingBack) {
  dialog_->SetItemText(kEdit, u"xyz");  // an edit set from code notifies once, itself
  EXPECT_EQ(dialog_->log, Log{"change 10"});
  EXPECT_EQ(Widget<QLineEdit>(kEdit)->text(), "xyz");

  dialog_->log.clear();
  dialog_->Check(kCheck, true);
  dialog_->ItemAs<ui::ComboBox>(kCombo)->SetSelection(2);
  auto* tabs = dialog_->ItemAs<ui::TabStrip>(kTabs);
  for (const char16_t* title : {u"Aperçu", u"Tables", u"Rapports"}) tabs->InsertTab(-1, title);
  tabs->SetSelection(1);
  EXPECT_EQ(dialog_->log, Log{});
  EXPECT_TRUE(Widget<QCheckBox>(kCheck)->isChecked());
  EXPECT_EQ(Widget<QComboBox>(kCombo)->currentIndex(), 2);
  EXPECT_EQ(Widget<QTabBar>(kTabs)->count(), 3);
  EXPECT_EQ(Widget<QTabBar>(kTabs)->currentIndex(), 1);

  // The user's choice of another tab, by contrast, is announced.
  QTabBar* bar = Widget<QTabBar>(kTabs);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  EXPECT_EQ(dialog_->log, (Log{"selchanging 14", "selchange 14"}));
  EXPECT_EQ(tabs->selection(), 2);
}

TEST_F(InputTest, AControlOfAnUnknownKindShowsAsAnEmptyFrame) {
  auto* frame = Widget<QFrame>(kStranger);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->frameShape(), QFrame::Box);
  EXPECT_TRUE(frame->isVisibleTo(frame->window()));
}

}  // namespace
}  // namespace ui_qt_test
